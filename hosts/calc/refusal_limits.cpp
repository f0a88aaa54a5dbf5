#include "hosts/calc/refusal_limits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "design/coil.h"
#include "design/tube_capacitance.h"

namespace pitank::calculator {

namespace {

// The taken value nearest the refused one, for a test that refuses on one
// side of a boundary and takes on the other: the doubles between the two
// are halved in the order of their bits, which for positive doubles and +0
// is the order of their values.
template <typename Takes>
double nearest_taken(double refused, double taken, const Takes& takes)
{
    auto r = std::bit_cast<std::uint64_t>(refused);
    auto t = std::bit_cast<std::uint64_t>(taken);
    while ((r > t ? r - t : t - r) > 1) {
        const std::uint64_t middle = r > t ? t + (r - t) / 2 : r + (t - r) / 2;
        (takes(std::bit_cast<double>(middle)) ? t : r) = middle;
    }
    return std::bit_cast<double>(t);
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

design::Entries with_q(design::Entries e, double q)
{
    e.loaded_q = q;
    return e;
}

}  // namespace

double least_q_for_ratio(const design::Entries& e, const design::NetworkChoice& choice)
{
    const double ratio = design::design_network(e, choice).network.resistance_ratio;
    return least_taken_q(e, design::least_q(choice.q_method, ratio), [&](double q) {
        return design::design_network(with_q(e, q), choice).status !=
               design::NetworkStatus::ratio_too_large;
    });
}

double least_q_for_valve(const design::Entries& e, const design::NetworkChoice& choice,
                         double tube_c)
{
    const design::NetworkOutcome refused = design::design_network(e, choice);
    const double formula = design::least_q_for_tube(choice.q_method, e, refused.network, tube_c);
    return least_taken_q(e, formula, [&](double q) {
        const design::NetworkOutcome o = design::design_network(with_q(e, q), choice);
        return o.status == design::NetworkStatus::designed && design::net_c1(o.network, tube_c) > 0;
    });
}

double greatest_tube_c(const design::Network& n)
{
    return nearest_taken(n.c1, 0, [&](double c) { return design::net_c1(n, c) > 0; });
}

double greatest_coil_size()
{
    return nearest_taken(std::numeric_limits<double>::max(), 1, [](double size) {
        return design::sizes_valid({size, size});
    });
}

}  // namespace pitank::calculator
