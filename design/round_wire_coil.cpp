#include "design/round_wire_coil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/decibels.h"
#include "design/exact_coil.h"

namespace pitank::design {

namespace {
// mu_0 in uH per cm.
constexpr double mu_0 = 4 * std::numbers::pi * 1e-3;
constexpr double mm_per_cm = 10;
// A turn's own inductance is above 0 only while 8 a / rho is above e^2.
constexpr double e_squared = std::numbers::e * std::numbers::e;

// The inductance of n whole turns of the wire's radius on the sizes.
double whole_turns(int n, const CoilSizes& s, double wire_radius)
{
    const double a = s.former_diameter / 2, pitch = s.winding_length / n;
    // The turns are evenly spaced, so the pairs k pitches apart number n - k.
    double mutual = 0;
    for (int k = 1; k < n; ++k) mutual += (n - k) * coaxial_mutual_inductance(a, k * pitch);
    return n * turn_self_inductance(a, wire_radius) + 2 * mutual;
}
}  // namespace

double turn_self_inductance(double a, double rho)
{
    return mu_0 * a * (natural_log(8 * a / rho) - 2);
}

double coaxial_mutual_inductance(double a, double distance)
{
    // Maxwell's mu_0 sqrt(ab) ((2/k - k) K(k) - 2/k E(k)) after Landen's
    // transformation: 2 mu_0 a / sqrt(k1) (K(k1) - E(k1)), with
    // k1 = (1 - k') / (1 + k') written without the cancellation of 1 - k'.
    const double reach = std::sqrt(4 * a * a + distance * distance) + distance;
    const double k1 = 4 * a * a / (reach * reach);
    return 2 * mu_0 * a / std::sqrt(k1) * complete_elliptic_integrals(k1).difference;
}

double round_wire_inductance(int turns, const CoilSizes& s, double wire_diameter)
{
    return whole_turns(turns, s, wire_diameter / mm_per_cm / 2);
}

RoundWireTurns round_wire_turns(double inductance, const CoilSizes& s, double wire_diameter)
{
    const double d = s.former_diameter;
    // The sizes the current sheet takes: the turns need a length to stand on.
    const ExactTurns sheet = exact_turns(inductance, s);
    if (!sheet.designed()) return {sheet.refusal, 0};
    if (!(wire_diameter > 0))
        return {{Reason::not_positive, Quantity::wire_diameter, wire_diameter, 0}, 0};
    const double thickest = 8 * d * mm_per_cm / e_squared;
    if (!(wire_diameter < thickest) || !std::isfinite(wire_diameter))
        return {{Reason::too_large, Quantity::wire_diameter, wire_diameter, thickest}, 0};
    const double rho = wire_diameter / mm_per_cm / 2;
    // The inductance grows with every turn added: each adds its own and
    // brings every pair closer. Doubling brackets the turns, halving finds
    // the two whole numbers around them.
    int low = 0, high = 1;
    double at_low = 0, at_high = whole_turns(1, s, rho);
    while (at_high < inductance) {
        if (high >= greatest_round_wire_turns)
            return {out_of_range(Quantity::turns, static_cast<double>(high) * 2), 0};
        low = high;
        at_low = at_high;
        high = std::min(2 * high, greatest_round_wire_turns);
        at_high = whole_turns(high, s, rho);
    }
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        const double at_middle = whole_turns(middle, s, rho);
        (at_middle < inductance ? low : high) = middle;
        (at_middle < inductance ? at_low : at_high) = at_middle;
    }
    const double turns = low + (inductance - at_low) / (at_high - at_low);
    if (!std::isfinite(turns) || !(turns > 0)) return {out_of_range(Quantity::turns, turns), 0};
    return {{}, turns};
}

}  // namespace pitank::design
