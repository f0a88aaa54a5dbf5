#include "design/q_methods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace pitank::design {

namespace {
constexpr std::array<std::pair<std::string_view, double>, 3> class_factors{{
    {"AB", 1.5},
    {"B", 1.57},
    {"C", 2},
}};

bool factor_valid(double k)
{
    return std::isfinite(k) && k > 0;
}

// The entries with the anode voltage scaled so that the classic R_a,
// anode_load, comes out as V / (K * I): the classic arithmetic stays one
// code, and K = 2 leaves the voltage bit for bit as entered.
Entries with_factor(const Entries& e, double k)
{
    Entries scaled = e;
    scaled.anode_voltage = e.anode_voltage * (classic_factor / k);
    return scaled;
}

// The parts from the sections' Q's: R_v the virtual resistance between the
// sections, X_C1 = R_a / Q1, X_C2 = R_L / Q2, X_L = (Q1 + Q2) * R_v.
bool solve_total_parts(const Entries& e, Network& n)
{
    const double r_a = n.anode_load_resistance, r_l = e.load_resistance, f = e.frequency;
    const double q1 = input_section_q(e.loaded_q, n.resistance_ratio);
    const double r_v = r_a / (1 + q1 * q1);
    // Q2^2 = R_L / R_v - 1 = ((1 - m) + Q1^2) / m, summed so that a ratio
    // near 1 and a small Q lose no digits.
    const double m = n.resistance_ratio;
    const double q2 = std::sqrt(((1 - m) + q1 * q1) / m);
    return store_normal(n.c1_reactance, r_a / q1) && store_normal(n.c2_reactance, r_l / q2) &&
           store_normal(n.inductive_reactance, (q1 + q2) * r_v) && store_parts(n, f);
}

NetworkOutcome design_total(const Entries& e)
{
    NetworkOutcome out{NetworkStatus::invalid, {}};
    Network& n = out.network;
    if (!entries_valid(e)) return out;
    if (!store_normal(n.anode_load_resistance, anode_load(e)) ||
        !store_normal(n.resistance_ratio, n.anode_load_resistance / e.load_resistance) ||
        !std::isfinite(e.loaded_q))
        return out;
    // At the least Q one section's Q is zero and its capacitor vanishes.
    if (!(e.loaded_q > least_q(QMethod::total, n.resistance_ratio))) {
        out.status = NetworkStatus::ratio_too_large;
        return out;
    }
    if (!solve_total_parts(e, n)) return out;
    out.status = NetworkStatus::designed;
    return out;
}
}  // namespace

std::optional<double> class_factor(std::string_view operating_class)
{
    for (const auto& [name, k] : class_factors)
        if (name == operating_class) return k;
    return std::nullopt;
}

NetworkOutcome design_network(const Entries& entries, const NetworkChoice& choice)
{
    if (!factor_valid(choice.factor_k)) return {NetworkStatus::invalid, {}};
    const Entries scaled = with_factor(entries, choice.factor_k);
    if (choice.q_method == QMethod::total) return design_total(scaled);
    return design_network(scaled);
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
