#include "design/q_methods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace pitank::design {

namespace {
constexpr std::array<std::pair<std::string_view, double>, 3> class_factors{{
    {"AB", 1.5},
    {"B", 1.57},
    {"C", 2},
}};

// The parts from the sections' Q's: R_v the virtual resistance between the
// sections, X_C1 = R_a / Q1, X_C2 = R_L / Q2, X_L = (Q1 + Q2) * R_v.
bool solve_total_parts(const Match& m, Network& n, Refusal& r)
{
    const double r_a = n.anode_load_resistance, r_l = m.load_resistance;
    const double q1 = input_section_q(m.loaded_q, n.resistance_ratio);
    const double r_v = r_a / (1 + q1 * q1);
    // Q2^2 = R_L / R_v - 1 = ((1 - m) + Q1^2) / m, summed so that a ratio
    // near 1 and a small Q lose no digits.
    const double ratio = n.resistance_ratio;
    const double q2 = std::sqrt(((1 - ratio) + q1 * q1) / ratio);
    return store_normal(n.c1_reactance, r_a / q1, r, Quantity::reactance, c1_name) &&
           store_normal(n.c2_reactance, r_l / q2, r, Quantity::reactance, c2_name) &&
           store_normal(n.inductive_reactance, (q1 + q2) * r_v, r, Quantity::reactance, l_name) &&
           store_parts(n, m.frequency, r);
}
}  // namespace

std::optional<double> class_factor(std::string_view operating_class)
{
    for (const auto& [name, k] : class_factors)
        if (name == operating_class) return k;
    return std::nullopt;
}

NetworkOutcome match_total(const Match& m)
{
    NetworkOutcome out{};
    Network& n = out.network;
    Refusal& r = out.refusal;
    n.anode_load_resistance = m.anode_load_resistance;
    if (!store_normal(n.resistance_ratio, n.anode_load_resistance / m.load_resistance, r,
                      Quantity::resistance_ratio))
        return out;
    if (!std::isfinite(m.loaded_q)) {
        r = {Reason::too_large, Quantity::loaded_q, m.loaded_q, std::numeric_limits<double>::max()};
        return out;
    }
    // At the least Q one section's Q is zero and its capacitor vanishes.
    const double least = least_q(QMethod::total, n.resistance_ratio);
    if (!(m.loaded_q > least)) {
        r = {Reason::ratio_too_large, Quantity::loaded_q, m.loaded_q, least};
        return out;
    }
    solve_total_parts(m, n, r);
    return out;
}

NetworkOutcome match_network(const Match& match, QMethod method)
{
    return method == QMethod::total ? match_total(match) : match_classic(match);
}

NetworkOutcome design_network(const Entries& entries, const NetworkChoice& choice)
{
    const MatchOutcome start = match_for(entries, choice.factor_k);
    if (!passed(start.refusal)) return {start.refusal, {}};
    return match_network(start.match, choice.q_method);
}

double least_q(QMethod method, double m)
{
    if (method == QMethod::classic) return least_loaded_q(m);
    // Q1 + Q2 grows with Q1; its least is where one section's Q is zero:
    // Q2 = 0 when R_a > R_L, Q1 = 0 when R_a < R_L.
    const double larger = m >= 1 ? m : 1 / m;
    return std::sqrt(larger - 1);
}

double input_section_q(double q, double m)
{
    // (Q - Q1)^2 = (1 + Q1^2) / m - 1 is a quadratic in Q1; its smaller root,
    // written so that it neither cancels nor divides by zero at m = 1.
    const double r = 1 / m;
    const double root = std::sqrt(std::max(0.0, r * q * q - (1 - r) * (1 - r)));
    return (q * q + (1 - r)) / (q + root);
}

}  // namespace pitank::design
