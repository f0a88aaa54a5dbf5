#include "design/coil_q.h"

#include <cmath>
#include <numbers>

#include "design/network.h"
#include "design/proximity_factor.h"

namespace pitank::design {

namespace {
constexpr double pi = std::numbers::pi;
constexpr double mu_0 = 4 * pi * 1e-7;  // H/m
constexpr double hz_per_mhz = 1e6;
constexpr double m_per_um = 1e-6, m_per_mm = 1e-3, m_per_cm = 1e-2;

// The area (m^2) that carries the current in a round wire of the diameter
// (m) at the skin depth (m).
double conducting_area(double wire, double depth)
{
    if (depth >= wire / 2) return pi * wire * wire / 4;
    return pi * depth * (wire - depth);
}
}  // namespace

double skin_depth(double frequency)
{
    return std::sqrt(copper_resistivity / (pi * frequency * hz_per_mhz * mu_0)) / m_per_um;
}

double q0_ceiling(double former_diameter, double frequency)
{
    return 100 * (former_diameter / 2) * std::sqrt(frequency);
}

CoilQ estimate_coil_q(double inductance, double frequency, const WoundCoil& coil)
{
    const CoilSizes& s = coil.sizes;
    CoilQ q{};
    q.skin_depth = skin_depth(frequency);
    const double pitch_mm = s.winding_length * 10 / coil.turns;
    q.proximity =
        proximity_factor(s.winding_length / s.former_diameter, pitch_mm / coil.wire_diameter);
    const double wire_length = coil.turns * pi * s.former_diameter * m_per_cm;
    const double area = conducting_area(coil.wire_diameter * m_per_mm, q.skin_depth * m_per_um);
    q.resistance = q.proximity * copper_resistivity * wire_length / area;
    q.estimate = inductance * (frequency * two_pi) / q.resistance;
    q.ceiling = q0_ceiling(s.former_diameter, frequency);
    return q;
}

}  // namespace pitank::design
