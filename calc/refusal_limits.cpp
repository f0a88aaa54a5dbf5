#include "calc/refusal_limits.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "design/coil.h"
#include "design/pi_l_network.h"
#include "design/tube_capacitance.h"

namespace pitank::calculator {

namespace {

// A double's bits and back: std::bit_cast, which the web build's library
// lacks.
std::uint64_t bits_of(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double double_of(std::uint64_t bits)
{
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The taken value nearest the refused one, for a test that refuses on one
// side of a boundary and takes on the other: the doubles between the two
// are halved in the order of their bits, which for positive doubles and +0
// is the order of their values.
template <typename Takes>
double nearest_taken(double refused, double taken, const Takes& takes)
{
    auto r = bits_of(refused);
    auto t = bits_of(taken);
    while ((r > t ? r - t : t - r) > 1) {
        const std::uint64_t middle = r > t ? t + (r - t) / 2 : r + (t - r) / 2;
        (takes(double_of(middle)) ? t : r) = middle;
    }
    return double_of(t);
}

// The least loaded Q the test takes above the entries' refused one,
// searched up to the formula's value or, where the rounding on the way
// refuses that, well above it; the formula's value where neither is taken
// (a network that overflows on the way).
template <typename Takes>
double least_taken_q(const design::Entries& e, double formula, const Takes& takes)
{
    for (const double guess : {formula, std::max(formula, e.loaded_q) * 2 + 1})
        if (guess > e.loaded_q && takes(guess)) return nearest_taken(e.loaded_q, guess, takes);
    return formula;
}

// The design of the refused one's entries at another loaded Q, without a
// coil: the network alone is asked.
design::Design with_q(const design::Design& d, double q)
{
    design::Entries e = d.entries;
    e.loaded_q = q;
    return design::design_run(e, d.methods);
}

// The design was refused for an anode that swings beyond the supply.
bool swings_too_far(const design::Design& d)
{
    return d.refusal.reason == design::Reason::swing_too_large;
}

}  // namespace

double least_q_for_ratio(const design::Design& refused)
{
    // The run's limit is the formula's least Q for the ratio.
    return least_taken_q(refused.entries, refused.refusal.limit, [&](double q) {
        return with_q(refused, q).refusal.reason != design::Reason::ratio_too_large;
    });
}

double least_q_for_mid(const design::Design& refused)
{
    // The formula's least Q1 for R_a over R_mid, the run's refusal's value.
    const double formula =
        design::pi_l_least_q(refused.network.anode_load_resistance, refused.refusal.value);
    return least_taken_q(refused.entries, formula, [&](double q) {
        return with_q(refused, q).refusal.reason != design::Reason::mid_too_low;
    });
}

double least_q_for_valve(const design::Design& refused)
{
    const design::Entries& e = refused.entries;
    const design::Match match{refused.network.anode_load_resistance, e.loaded_q, e.frequency,
                              e.load_resistance};
    const double formula =
        design::least_q_for_tube(refused.methods.network.q_method, match, refused.methods.tube_c);
    return least_taken_q(e, formula,
                         [&](double q) { return design::passed(with_q(refused, q).refusal); });
}

double greatest_tube_c(const design::Design& refused)
{
    // The run's limit is C1 itself, which the valve must stay below.
    return nearest_taken(refused.refusal.limit, 0, [&](double c) {
        design::Methods methods = refused.methods;
        methods.tube_c = c;
        return design::design_run(refused.entries, methods).refusal.reason !=
               design::Reason::tube_c_too_large;
    });
}

double greatest_efficiency_for_swing(const design::Design& refused)
{
    // The swing is sqrt(2 eff / K): the efficiency K / 2 is at the edge.
    return nearest_taken(refused.methods.efficiency, 0, [&](double efficiency) {
        design::Methods methods = refused.methods;
        methods.efficiency = efficiency;
        return !swings_too_far(design::design_run(refused.entries, methods));
    });
}

double least_factor_for_swing(const design::Design& refused)
{
    const double edge = 2 * refused.methods.efficiency;
    const auto takes = [&](double k) {
        design::Methods methods = refused.methods;
        methods.network.factor_k = k;
        return !swings_too_far(design::design_run(refused.entries, methods));
    };
    for (const double guess : {edge, edge * 2})
        if (takes(guess)) return nearest_taken(refused.methods.network.factor_k, guess, takes);
    return edge;
}

double greatest_coil_size()
{
    return nearest_taken(std::numeric_limits<double>::max(), 1, [](double size) {
        return design::sizes_valid({size, size});
    });
}

}  // namespace pitank::calculator
