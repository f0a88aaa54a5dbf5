#include "design/swr_circle.h"

#include <cmath>

#include "design/ladder.h"
#include "design/phase_extremes.h"
#include "design/unit_phasor.h"

namespace pitank::design {

namespace {
// The order of the figures in a phase sample.
enum Figure : std::size_t { c1, c2, c1_current, l_current, l_peak, c2_peak, c2_current, count };

double rms(Complex peak)
{
    return magnitude(peak) / std::sqrt(2.0);
}

// The match taken at the phase: its piece is the pair's place (0 or 1), so
// that a switch from one pair to the other is a boundary like an unmatched
// arc's.
struct PhaseMatch {
    int piece;
    CapacitorPair pair;
    Complex load;
};

PhaseMatch match_at(const HeldCoil& coil, double frequency, double r_l, double swr, double phase)
{
    const Complex load = circle_load(r_l, swr, phase);
    const MatchPairs pairs = held_inductor_pairs(frequency, load_at_c2(coil, frequency, load),
                                                 coil.inductance, coil.anode_load_resistance);
    const std::optional<int> k = chosen_pair(coil, pairs);
    if (!k) return {-1, {0, 0}, load};
    return {*k, *pairs[*k], load};
}

// Joins two ranges' ends: the lesser, or the greater, of two that are
// numbers, else the one that is.
double lesser(double a, double b)
{
    return std::isnan(a) ? b : std::isnan(b) ? a : std::fmin(a, b);
}

double greater(double a, double b)
{
    return std::isnan(a) ? b : std::isnan(b) ? a : std::fmax(a, b);
}
}  // namespace

Complex circle_load(double r_l, double swr, double phase)
{
    const double rho = (swr - 1) / (swr + 1);
    const Complex gamma = scaled(unit_phasor(phase), rho);
    return scaled(over(1.0 + gamma, 1.0 - gamma), r_l);
}

CircleFigures circle_figures(const HeldCoil& coil, double frequency, double r_l, double swr,
                             double power)
{
    const PhaseFunction f = [&](double phase) {
        const PhaseMatch m = match_at(coil, frequency, r_l, swr, phase);
        PhaseSample s{m.piece, {}};
        if (m.piece < 0) return s;
        const LadderAnalysis a = analyse_ladder(held_parts(coil, m.pair), frequency, m.load, power);
        s.figures[c1] = m.pair.c1;
        s.figures[c2] = m.pair.c2;
        s.figures[c1_current] = rms(a.parts[0].current);
        s.figures[l_current] = rms(a.parts[1].current);
        s.figures[l_peak] = magnitude(a.parts[1].voltage);
        s.figures[c2_peak] = magnitude(a.parts[2].voltage);
        s.figures[c2_current] = rms(a.parts[2].current);
        return s;
    };
    const PhaseExtremes e = phase_extremes(f, count);
    return {e.least[c1],         e.greatest[c1],         e.least[c2],           e.greatest[c2],
            e.without_deg,       e.greatest[c1_current], e.greatest[l_current], e.greatest[l_peak],
            e.greatest[c2_peak], e.greatest[c2_current]};
}

CircleFigures joined(const CircleFigures& a, const CircleFigures& b)
{
    return {lesser(a.c1_min, b.c1_min),
            greater(a.c1_max, b.c1_max),
            lesser(a.c2_min, b.c2_min),
            greater(a.c2_max, b.c2_max),
            greater(a.unmatched_deg, b.unmatched_deg),
            greater(a.c1_current_max, b.c1_current_max),
            greater(a.l_current_max, b.l_current_max),
            greater(a.l_peak_max, b.l_peak_max),
            greater(a.c2_peak_max, b.c2_peak_max),
            greater(a.c2_current_max, b.c2_current_max)};
}

double least_c1_on_circle(const HeldCoil& coil, double frequency, double r_l, double swr)
{
    const PhaseFunction f = [&](double phase) {
        const PhaseMatch m = match_at(coil, frequency, r_l, swr, phase);
        return PhaseSample{m.piece, {m.pair.c1}};
    };
    return phase_extremes(f, 1).least[0];
}

}  // namespace pitank::design
