#include "calc/band_figures.h"

#include <cmath>

#include "calc/calc_texts.h"
#include "design/c1_floor.h"
#include "design/held_inductor.h"
#include "design/held_network.h"
#include "design/ladder.h"
#include "design/pi_network.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

// The coil held at an edge, or why it does not match there.
std::optional<EdgeMatch> edge_match(const design::HeldCoil& coil, double frequency, double r_l,
                                    std::string& unmatched)
{
    const design::HeldMatch m = design::match_held_coil(coil, frequency, r_l);
    if (m.status != design::HeldStatus::matched) {
        if (unmatched.empty())
            unmatched = texts::edge_unmatched(
                frequency, coil.inductance,
                limit_text(m.largest_inductance, Rounding::down, coil.inductance));
        return std::nullopt;
    }
    return EdgeMatch{m.pair.c1, m.pair.c2,
                     design::loaded_q(design::held_parts(coil, m.pair), frequency, r_l)};
}

}  // namespace

BandFigures band_figures(const design::Design& d, const std::optional<design::Band>& band,
                         const Beyond& beyond)
{
    BandFigures b;
    b.band = band;
    const design::Entries& e = d.entries;
    const design::HeldCoil coil = design::held_coils_of(d.network);
    const double r_l = e.load_resistance;
    design::HeldSpan span{{e.frequency}, r_l, beyond.swr};
    if (band) {
        span.frequencies = {band->low, band->high};
        b.low = edge_match(coil, band->low, r_l, b.unmatched);
        b.high = edge_match(coil, band->high, r_l, b.unmatched);
    }
    if (beyond.swr) {
        for (const double f : span.frequencies) {
            const design::CircleFigures c =
                design::circle_figures(coil, f, r_l, *beyond.swr, d.ratings->power_out);
            b.circle = b.circle ? design::joined(*b.circle, c) : c;
        }
    }
    if (beyond.c1_min) {
        // The build's least C1 is the variable's and the strays'; the
        // valve's capacitance stands across it too.
        const double floor = *beyond.c1_min + d.methods.tube_c;
        const double least = design::least_c1(coil, span);
        b.c1_too_small = !(least >= floor);
        // A held coil has no Q to raise.
        if (*b.c1_too_small && !d.methods.held_inductance)
            b.q_min_for_c1 =
                design::q_min_for_c1(e, d.methods.network, span, floor, d.methods.network_type);
    }
    return b;
}

}  // namespace pitank::calculator
