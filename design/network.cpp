#include "design/network.h"

#include <cmath>
#include <limits>
#include <utility>

namespace pitank::design {

namespace {
// V * 500 / I(mA) is V / (2 * I) in amperes: the anode load of a valve in
// class B to C whose anode swings nearly to the supply.
constexpr double ohm_from_volts_per_milliampere = 500;

// The greatest loaded Q whose square plus one a double holds.
const double greatest_q = std::sqrt(std::numeric_limits<double>::max());

// The load-side reactance, the inductive reactance and the three parts;
// false at the first result that is not a normal number.
bool solve_parts(const Match& m, Network& n, double q_squared_plus_one, Refusal& r)
{
    const double q = m.loaded_q, r_l = m.load_resistance, r_a = n.anode_load_resistance;
    const double ratio = n.resistance_ratio;
    return store_normal(n.c2_reactance, r_l * std::sqrt(ratio / (q_squared_plus_one - ratio)), r,
                        Quantity::reactance, c2_name) &&
           store_normal(n.inductive_reactance,
                        (q * r_a + (r_a * r_l) / n.c2_reactance) / q_squared_plus_one, r,
                        Quantity::reactance, l_name) &&
           store_parts(n, m.frequency, r);
}
}  // namespace

NetworkStatus network_status(const Refusal& r)
{
    if (passed(r)) return NetworkStatus::designed;
    return r.reason == Reason::ratio_too_large ? NetworkStatus::ratio_too_large
                                               : NetworkStatus::invalid;
}

double anode_load_resistance(const Entries& e, double factor_k)
{
    return ((e.anode_voltage * (classic_factor / factor_k)) * ohm_from_volts_per_milliampere) /
           e.anode_current;
}

Refusal check_entries(const Entries& e)
{
    const std::pair<double, Quantity> entries[] = {
        {e.anode_voltage, Quantity::anode_voltage},
        {e.anode_current, Quantity::anode_current},
        {e.loaded_q, Quantity::loaded_q},
        {e.frequency, Quantity::frequency},
        {e.load_resistance, Quantity::load_resistance},
    };
    for (const auto& [value, quantity] : entries)
        if (!(value > 0)) return {Reason::not_positive, quantity, value, 0};
    return {};
}

MatchOutcome match_for(const Entries& e, double factor_k)
{
    MatchOutcome out{check_entries(e), {0, e.loaded_q, e.frequency, e.load_resistance}};
    if (!passed(out.refusal)) return out;
    if (!(factor_k > 0)) {
        out.refusal = {Reason::not_positive, Quantity::factor_k, factor_k, 0};
    } else if (!std::isfinite(factor_k)) {
        out.refusal = {Reason::too_large, Quantity::factor_k, factor_k,
                       std::numeric_limits<double>::max()};
    } else {
        store_normal(out.match.anode_load_resistance, anode_load_resistance(e, factor_k),
                     out.refusal, Quantity::anode_load_resistance);
    }
    return out;
}

NetworkOutcome match_classic(const Match& m)
{
    NetworkOutcome out{};
    Network& n = out.network;
    Refusal& r = out.refusal;
    n.anode_load_resistance = m.anode_load_resistance;
    if (!store_normal(n.c1_reactance, n.anode_load_resistance / m.loaded_q, r, Quantity::reactance,
                      c1_name) ||
        !store_normal(n.resistance_ratio, n.anode_load_resistance / m.load_resistance, r,
                      Quantity::resistance_ratio))
        return out;
    const double q_squared_plus_one = m.loaded_q * m.loaded_q + 1;
    if (!std::isfinite(q_squared_plus_one)) {
        r = {Reason::too_large, Quantity::loaded_q, m.loaded_q, greatest_q};
        return out;
    }
    // A ratio of Q * Q + 1 or more cannot be matched (at equality the
    // load-side reactance would divide by zero).
    if (n.resistance_ratio >= q_squared_plus_one) {
        r = {Reason::ratio_too_large, Quantity::loaded_q, m.loaded_q,
             least_loaded_q(n.resistance_ratio)};
        return out;
    }
    solve_parts(m, n, q_squared_plus_one, r);
    return out;
}

NetworkOutcome design_network(const Entries& e)
{
    const MatchOutcome start = match_for(e, classic_factor);
    if (!passed(start.refusal)) return {start.refusal, {}};
    return match_classic(start.match);
}

bool store_parts(Network& n, double f, Refusal& r)
{
    return store_normal(n.c1, 1'000'000 / ((n.c1_reactance * two_pi) * f), r, Quantity::part_value,
                        c1_name) &&
           store_normal(n.c2, 1'000'000 / ((n.c2_reactance * two_pi) * f), r, Quantity::part_value,
                        c2_name) &&
           store_normal(n.inductance, n.inductive_reactance / (f * two_pi), r, Quantity::part_value,
                        l_name);
}

double least_loaded_q(double resistance_ratio)
{
    return resistance_ratio > 1 ? std::sqrt(resistance_ratio - 1) : 0;
}

}  // namespace pitank::design
