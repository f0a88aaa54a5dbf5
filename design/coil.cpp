#include "design/coil.h"

#include <cmath>
#include <limits>

namespace pitank::design {

namespace {
using Extended = long double;

constexpr Extended milliamperes_per_ampere = 1000;
constexpr Extended turns_addend = 0.44L;
constexpr Extended turns_factor = 10;
constexpr Extended wire_factor = 0.27L;  // mm per square root of a watt
constexpr Extended wire_frequency = 2;   // MHz
constexpr double mm_per_cm = 10;

// The greatest size whose millimetres a double holds, as a formula gives it.
constexpr double greatest_size = std::numeric_limits<double>::max() / mm_per_cm;
}  // namespace

double supplied_power(const Entries& e)
{
    return static_cast<double>(static_cast<Extended>(e.anode_voltage) *
                               (e.anode_current / milliamperes_per_ampere));
}

Refusal check_sizes(const CoilSizes& s)
{
    const double d = s.former_diameter, l = s.winding_length;
    if (!(d > 0)) return {Reason::not_positive, Quantity::former_diameter, d, 0};
    if (!(l >= 0)) return {Reason::negative, Quantity::winding_length, l, 0};
    if (!std::isfinite(d * mm_per_cm))
        return {Reason::too_large, Quantity::former_diameter, d, greatest_size};
    if (!std::isfinite(l * mm_per_cm))
        return {Reason::too_large, Quantity::winding_length, l, greatest_size};
    return {};
}

bool sizes_valid(const CoilSizes& s)
{
    return passed(check_sizes(s));
}

CoilOutcome design_coil(double inductance, double power, double frequency, const CoilSizes& s)
{
    CoilOutcome out{check_sizes(s), {power, 0, 0}};
    if (!out.designed()) return out;
    const Extended l = s.winding_length, d = s.former_diameter;
    const Extended turns = std::sqrt((l / d + turns_addend) * inductance / d) * turns_factor;
    const Extended wire = (std::sqrt(static_cast<Extended>(power)) * wire_factor) *
                          std::exp(-std::sqrt(wire_frequency / frequency));
    const auto stored_turns = static_cast<double>(turns);
    const auto stored_wire = static_cast<double>(wire);
    // A coil of no turns or of infinite figures is no coil to wind.
    if (!std::isfinite(stored_turns) || !(stored_turns > 0)) {
        out.refusal = out_of_range(Quantity::turns, stored_turns);
        return out;
    }
    if (!std::isfinite(stored_wire)) {
        out.refusal = out_of_range(Quantity::wire_diameter, stored_wire);
        return out;
    }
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
