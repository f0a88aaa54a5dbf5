#include "design/c1_floor.h"

#include <cmath>
#include <limits>

#include "design/held_network.h"
#include "design/network.h"
#include "design/swr_circle.h"

namespace pitank::design {

namespace {
constexpr double greatest_q = 10000;
constexpr int bisections = 60;
// The rounded Q is a whole number of hundredths; so many more are tried
// above it before the search gives up on a C1 that does not grow with Q.
constexpr double hundredths = 100;
constexpr int rounded_tries = 100;

// The network of the type designed for the entries.
DesignedNetwork designed(const Entries& e, const NetworkChoice& choice, const NetworkType& type)
{
    const MatchOutcome start = match_for(e, choice.factor_k);
    if (!passed(start.refusal)) return {start.refusal, 0, 0, 0, {}, {}};
    return type.design(start.match, choice);
}

// The network designed at the Q reaches the floor over the span.
bool reaches_floor(Entries e, const NetworkChoice& choice, const NetworkType& type,
                   const HeldSpan& span, double floor, double q)
{
    e.loaded_q = q;
    const DesignedNetwork d = designed(e, choice, type);
    if (!passed(d.refusal)) return false;
    return least_c1(held_coils_of(d), span) >= floor;
}
}  // namespace

HeldCoil held_coil_of(const Network& n)
{
    return {n.inductance, n.anode_load_resistance, n.c2};
}

double least_c1(const HeldCoil& coil, const HeldSpan& span)
{
    double least = std::numeric_limits<double>::quiet_NaN();
    for (const double f : span.frequencies) {
        double c1 = std::numeric_limits<double>::quiet_NaN();
        if (span.swr) {
            c1 = least_c1_on_circle(coil, f, span.load_resistance, *span.swr);
        } else {
            const HeldMatch m = match_held_coil(coil, f, span.load_resistance);
            if (m.status == HeldStatus::matched) c1 = m.pair.c1;
        }
        if (std::isnan(least) || c1 < least) least = c1;
    }
    return least;
}

std::optional<double> q_min_for_c1(const Entries& entries, const NetworkChoice& choice,
                                   const HeldSpan& span, double floor, const NetworkType* type)
{
    const NetworkType& chosen = type ? *type : network_types().front();
    const DesignedNetwork first = designed(entries, choice, chosen);
    // A Q too small for the ratio, or for the resistance between a Pi-L's
    // sections, is what the search raises; any other refusal stands.
    const Reason why = first.refusal.reason;
    if (!(why == Reason::none || why == Reason::ratio_too_large || why == Reason::mid_too_low))
        return std::nullopt;
    const auto works = [&](double q) {
        return reaches_floor(entries, choice, chosen, span, floor, q);
    };
    // Below the least Q the ratio admits no design: the search starts there.
    double lo = first.least_q;
    double hi = std::fmax(entries.loaded_q, lo + 1);
    while (!works(hi)) {
        hi *= 2;
        if (hi > greatest_q) return std::nullopt;
    }
    for (int k = 0; k < bisections; ++k) {
        const double mid = lo + (hi - lo) / 2;
        (works(mid) ? hi : lo) = mid;
    }
    const double rounded = std::ceil(hi * hundredths);
    for (int k = 0; k < rounded_tries; ++k)
        if (works((rounded + k) / hundredths)) return (rounded + k) / hundredths;
    return std::nullopt;
}

}  // namespace pitank::design
