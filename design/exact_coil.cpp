#include "design/exact_coil.h"

#include <cmath>
#include <numbers>

namespace pitank::design {

namespace {
constexpr double pi = std::numbers::pi;
// mu_0 * pi / 4 in uH per cm, the factor of D^2 N^2 K_N / l.
constexpr double sheet_factor = pi * pi * 1e-3;
// The mean converges quadratically; a few more steps than double needs.
constexpr int agm_steps = 40;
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
    const double d = s.former_diameter, l = s.winding_length;
    return sheet_factor * d * d * turns * turns * nagaoka_coefficient(d / l) / l;
}

ExactTurns exact_turns(double inductance, const CoilSizes& s)
{
    const double d = s.former_diameter, l = s.winding_length;
    if (!(d > 0) || !(l >= 0) || !std::isfinite(d) || !std::isfinite(l))
        return {ExactCoilStatus::bad_sizes, 0};
    if (l == 0) return {ExactCoilStatus::no_winding_length, 0};
    const double per_turn_squared = current_sheet_inductance(1, s);
    const double turns = std::sqrt(inductance / per_turn_squared);
    if (!std::isfinite(turns) || !(turns > 0)) return {ExactCoilStatus::bad_sizes, 0};
    return {ExactCoilStatus::designed, turns};
}

}  // namespace pitank::design
