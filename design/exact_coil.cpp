#include "design/exact_coil.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace pitank::design {

namespace {
constexpr double pi = std::numbers::pi;
// mu_0 * pi / 4 in uH per cm, the factor of D^2 N^2 K_N / l.
constexpr double sheet_factor = pi * pi * 1e-3;
// The mean converges quadratically; a few more steps than double needs.
constexpr int agm_steps = 40;
constexpr double max = std::numeric_limits<double>::max();

// A figure on the way to the turns that leaves them finite and above 0.
bool usable(double x)
{
    return std::isfinite(x) && x > 0;
}

// pi^2 D^2 N^2 K_N / l * 1e-3 with K_N already known.
double sheet_inductance(double turns, const CoilSizes& s, double k_n)
{
    const double d = s.former_diameter, l = s.winding_length;
    return sheet_factor * d * d * turns * turns * k_n / l;
}
}  // namespace

EllipticIntegrals complete_elliptic_integrals(double k)
{
    // a_n, b_n converge to AGM(1, k'); K = pi / (2 AGM), and
    // K - E = K * sum of 2^(n-1) c_n^2 with c_0 = k.
    double a = 1, b = std::sqrt((1 - k) * (1 + k));
    double c = k, weight = 0.5, sum = weight * c * c;
    for (int step = 0; step < agm_steps && c != 0; ++step) {
        const double next_a = (a + b) / 2;
        c = (a - b) / 2;
        b = std::sqrt(a * b);
        a = next_a;
        weight *= 2;
        sum += weight * c * c;
    }
    const double first = pi / (2 * a);
    return {first, first * (1 - sum), first * sum};
}

double nagaoka_coefficient(double x)
{
    // The modulus k = D / sqrt(D^2 + l^2) and its complement k' = l / ...
    const double hypot = std::sqrt(1 + x * x);
    const double k = x / hypot, k_prime = 1 / hypot;
    const EllipticIntegrals ke = complete_elliptic_integrals(k);
    const double bracket = (k_prime * k_prime / (k * k)) * ke.difference + ke.second - k;
    return 4 / (3 * pi * k_prime) * bracket;
}

double current_sheet_inductance(double turns, const CoilSizes& s)
{
    return sheet_inductance(turns, s, nagaoka_coefficient(s.former_diameter / s.winding_length));
}

ExactTurns exact_turns(double inductance, const CoilSizes& s)
{
    const double d = s.former_diameter, l = s.winding_length;
    if (!(d > 0)) return {{Reason::not_positive, Quantity::former_diameter, d, 0}, 0};
    if (!(l >= 0)) return {{Reason::negative, Quantity::winding_length, l, 0}, 0};
    if (!std::isfinite(d)) return {{Reason::too_large, Quantity::former_diameter, d, max}, 0};
    if (!std::isfinite(l)) return {{Reason::too_large, Quantity::winding_length, l, max}, 0};
    if (l == 0) return {{Reason::not_positive, Quantity::winding_length, l, 0}, 0};
    // Each step is checked for what would leave the turns infinite, zero or
    // none, so that the refusal names the step where the coil stopped.
    const double k_n = nagaoka_coefficient(d / l);
    if (!usable(k_n)) return {out_of_range(Quantity::nagaoka_coefficient, k_n), 0};
    const double per_turn_squared = sheet_inductance(1, s, k_n);
    if (!usable(per_turn_squared))
        return {out_of_range(Quantity::inductance_per_turn, per_turn_squared), 0};
    const double turns = std::sqrt(inductance / per_turn_squared);
    if (!usable(turns)) return {out_of_range(Quantity::turns, turns), 0};
    return {{}, turns};
}

}  // namespace pitank::design
