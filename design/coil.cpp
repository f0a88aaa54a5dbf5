#include "design/coil.h"

#include <cmath>

namespace pitank::design {

namespace {
using Extended = long double;

constexpr Extended milliamperes_per_ampere = 1000;
constexpr Extended turns_addend = 0.44L;
constexpr Extended turns_factor = 10;
constexpr Extended wire_factor = 0.27L;  // mm per square root of a watt
constexpr Extended wire_frequency = 2;   // MHz
constexpr double mm_per_cm = 10;
}  // namespace

double supplied_power(const Entries& e)
{
    return static_cast<double>(static_cast<Extended>(e.anode_voltage) *
                               (e.anode_current / milliamperes_per_ampere));
}

bool sizes_valid(const CoilSizes& s)
{
    const double d = s.former_diameter, l = s.winding_length;
    return d > 0 && l >= 0 && std::isfinite(d * mm_per_cm) && std::isfinite(l * mm_per_cm);
}

CoilOutcome design_coil(const Entries& e, const Network& n, const CoilSizes& s)
{
    CoilOutcome out{CoilStatus::bad_sizes, {supplied_power(e), 0, 0}};
    if (!sizes_valid(s)) return out;
    const Extended l = s.winding_length, d = s.former_diameter;
    const Extended turns = std::sqrt((l / d + turns_addend) * n.inductance / d) * turns_factor;
    const Extended wire = (std::sqrt(static_cast<Extended>(out.coil.input_power)) * wire_factor) *
                          std::exp(-std::sqrt(wire_frequency / e.frequency));
    const auto stored_turns = static_cast<double>(turns);
    const auto stored_wire = static_cast<double>(wire);
    // A coil of no turns or of infinite figures is no coil to wind.
    if (!std::isfinite(stored_turns) || !std::isfinite(stored_wire) || !(stored_turns > 0))
        return out;
    out.status = CoilStatus::designed;
    out.coil.turns = stored_turns;
    out.coil.wire_diameter = stored_wire;
    return out;
}

bool wire_fits(const Coil& coil, const CoilSizes& sizes)
{
    const double pitch = sizes.winding_length * mm_per_cm / coil.turns;
    return !(pitch < coil.wire_diameter);
}

}  // namespace pitank::design
