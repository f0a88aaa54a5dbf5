#include "design/held_inductor.h"

#include <cmath>
#include <limits>

#include "design/network.h"

namespace pitank::design {

namespace {
// Siemens at megahertz give picofarads with this factor: C = 10^6 B / (2 pi f).
constexpr double pf_at_mhz = 1'000'000;

bool positive_finite(double x)
{
    return std::isfinite(x) && x > 0;
}

bool values_valid(double frequency, Complex load, double inductance, double r_a)
{
    return positive_finite(frequency) && positive_finite(load.real()) &&
           std::isfinite(load.imag()) && positive_finite(inductance) && positive_finite(r_a);
}

double capacitance(double susceptance, double frequency)
{
    return susceptance * pf_at_mhz / (two_pi * frequency);
}

// The pair of the sign: B' = (1 + sign s) / X_L, B_C1 = (1 + sign t) / X_L,
// less the load's own susceptance at the load's node.
std::optional<CapacitorPair> pair_of(double sign, double s, double t, double x_l, Complex y,
                                     double frequency)
{
    const double c1 = capacitance((1 + sign * t) / x_l, frequency);
    const double c2 = capacitance((1 + sign * s) / x_l - y.imag(), frequency);
    if (!(positive_finite(c1) && positive_finite(c2))) return std::nullopt;
    return CapacitorPair{c1, c2};
}
}  // namespace

MatchPairs held_inductor_pairs(double frequency, Complex load, double inductance, double r_a)
{
    if (!values_valid(frequency, load, inductance, r_a)) return {};
    const Complex y = over(1, load);
    const double g = y.real(), x_l = inductance * (frequency * two_pi);
    const double s_squared = g * (r_a - x_l * x_l * g);
    if (!(s_squared >= 0)) return {};
    const double s = std::sqrt(s_squared), t = s / (g * r_a);
    if (s == 0) return {pair_of(1, 0, 0, x_l, y, frequency), std::nullopt};
    return {pair_of(1, s, t, x_l, y, frequency), pair_of(-1, s, t, x_l, y, frequency)};
}

double largest_matching_inductance(double frequency, Complex load, double r_a)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!values_valid(frequency, load, 1, r_a)) return nan;
    const Complex y = over(1, load);
    const double g = y.real(), b = y.imag();
    const double x_meet = std::sqrt(r_a / g);
    double x_l = x_meet;
    // The higher-Q pair's B' = (1 + s) / X_L falls as the coil grows, to
    // 1 / X_L where the pairs meet: a load whose own susceptance is larger
    // leaves C2 at zero first, where (1 + s) / X_L = B, the larger root of
    // |Y|^2 X_L^2 - 2 B X_L + 1 - G R_a = 0.
    if (b * x_meet >= 1) {
        const double y_squared = squared_magnitude(y);
        const double root = std::sqrt(std::fmax(0.0, g * (y_squared * r_a - g)));
        x_l = (b + root) / y_squared;
    }
    return x_l / (frequency * two_pi);
}

std::optional<int> chosen_pair(const HeldCoil& coil, const MatchPairs& pairs)
{
    std::optional<int> chosen;
    for (int k = 0; k < 2; ++k) {
        if (!pairs[k]) continue;
        if (!chosen) {
            chosen = k;
            if (!coil.near_c2) break;
            continue;
        }
        const double near = *coil.near_c2;
        if (std::fabs(pairs[k]->c2 - near) < std::fabs(pairs[*chosen]->c2 - near)) chosen = k;
    }
    return chosen;
}

Complex load_at_c2(const HeldCoil& coil, double frequency, Complex load)
{
    if (coil.output_inductance == 0) return load;
    return {load.real(), load.imag() + coil.output_inductance * (frequency * two_pi)};
}

Parts held_parts(const HeldCoil& coil, const CapacitorPair& pair)
{
    Parts parts{shunt_capacitor(pair.c1), series_inductor(coil.inductance),
                shunt_capacitor(pair.c2)};
    if (coil.output_inductance != 0) parts.push_back(series_inductor(coil.output_inductance));
    return parts;
}

HeldMatch match_held_coil(const HeldCoil& coil, double frequency, Complex load_beyond)
{
    const Complex load = load_at_c2(coil, frequency, load_beyond);
    const double r_a = coil.anode_load_resistance;
    HeldMatch m{HeldStatus::invalid, {0, 0}, largest_matching_inductance(frequency, load, r_a)};
    if (!values_valid(frequency, load, coil.inductance, r_a)) return m;
    const MatchPairs pairs = held_inductor_pairs(frequency, load, coil.inductance, r_a);
    const std::optional<int> k = chosen_pair(coil, pairs);
    m.status = k ? HeldStatus::matched : HeldStatus::unmatched;
    if (k) m.pair = *pairs[*k];
    return m;
}

}  // namespace pitank::design
