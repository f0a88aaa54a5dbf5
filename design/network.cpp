#include "design/network.h"

#include <cmath>

namespace pitank::design {

namespace {
// The load-side reactance, the inductive reactance and the three parts;
// false at the first result that is not a normal number.
bool solve_parts(const Entries& e, Network& n, double q_squared_plus_one)
{
    const double q = e.loaded_q, r_l = e.load_resistance, r_a = n.anode_load_resistance;
    const double m = n.resistance_ratio, f = e.frequency;
    return store_normal(n.c2_reactance, r_l * std::sqrt(m / (q_squared_plus_one - m))) &&
           store_normal(n.inductive_reactance,
                        (q * r_a + (r_a * r_l) / n.c2_reactance) / q_squared_plus_one) &&
           store_parts(n, f);
}
}  // namespace

NetworkOutcome design_network(const Entries& e)
{
    NetworkOutcome out{NetworkStatus::invalid, {}};
    Network& n = out.network;
    if (!entries_valid(e)) return out;
    if (!store_normal(n.anode_load_resistance, anode_load(e))) return out;
    if (!store_normal(n.c1_reactance, n.anode_load_resistance / e.loaded_q) ||
        !store_normal(n.resistance_ratio, n.anode_load_resistance / e.load_resistance))
        return out;
    const double q_squared_plus_one = e.loaded_q * e.loaded_q + 1;
    if (!std::isfinite(q_squared_plus_one)) return out;
    // A ratio of Q * Q + 1 or more cannot be matched (at equality the
    // load-side reactance would divide by zero).
    if (n.resistance_ratio >= q_squared_plus_one) {
        out.status = NetworkStatus::ratio_too_large;
        return out;
    }
    if (!solve_parts(e, n, q_squared_plus_one)) return out;
    out.status = NetworkStatus::designed;
    return out;
}

bool entries_valid(const Entries& e)
{
    return e.anode_voltage > 0 && e.anode_current > 0 && e.loaded_q > 0 && e.frequency > 0 &&
           e.load_resistance > 0;
}

double anode_load(const Entries& e)
{
    return (e.anode_voltage * 500) / e.anode_current;
}

bool store_normal(double& field, double value)
{
    if (!std::isnormal(value)) return false;
    field = value;
    return true;
}

bool store_parts(Network& n, double f)
{
    return store_normal(n.c1, 1'000'000 / ((n.c1_reactance * two_pi) * f)) &&
           store_normal(n.c2, 1'000'000 / ((n.c2_reactance * two_pi) * f)) &&
           store_normal(n.inductance, n.inductive_reactance / (f * two_pi));
}

double least_loaded_q(double resistance_ratio)
{
    return resistance_ratio > 1 ? std::sqrt(resistance_ratio - 1) : 0;
}

}  // namespace pitank::design
