#include "design/phase_extremes.h"

#include <cmath>
#include <limits>
#include <vector>

namespace pitank::design {

namespace {
constexpr double turn = 360;
// Enough halvings of a step to reach the last bit of any phase in a turn.
constexpr int bisections = 64;
// Each golden-section step keeps 0.618 of the bracket: 80 take a step of
// the scan below a unit in the last place of the phase.
constexpr int golden_steps = 80;

class Extremes {
public:
    explicit Extremes(std::size_t count) : count_(count)
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        found_.least.fill(nan);
        found_.greatest.fill(nan);
        found_.without_deg = 0;
    }

    // Takes the sample's figures into the extremes, when it has them.
    void take(const PhaseSample& s)
    {
        if (s.piece < 0) return;
        for (std::size_t j = 0; j < count_; ++j) take(j, s.figures[j]);
    }

    void take(std::size_t j, double value)
    {
        double& least = found_.least[j];
        double& greatest = found_.greatest[j];
        if (std::isnan(least) || value < least) least = value;
        if (std::isnan(greatest) || value > greatest) greatest = value;
    }

    PhaseExtremes& found() { return found_; }

private:
    std::size_t count_;
    PhaseExtremes found_;
};

// A boundary between two pieces: the last phase known on each side.
struct Boundary {
    PhaseSample before;
    PhaseSample after;
    double phase;  // where the second piece begins
    int piece_after;
};

Boundary bisect(const PhaseFunction& f, double lo, PhaseSample s_lo, double hi, PhaseSample s_hi)
{
    for (int k = 0; k < bisections; ++k) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        const PhaseSample s = f(mid);
        // A third piece inside the step ends the search at its edge.
        if (s.piece == s_lo.piece) {
            lo = mid;
            s_lo = s;
        } else {
            hi = mid;
            s_hi = s;
        }
    }
    return {s_lo, s_hi, hi, s_hi.piece};
}

// The extreme of figure j on the piece between lo and hi (sign 1 for the
// greatest, -1 for the least) by golden-section search; phases that fall on
// another piece count as worse than any on it.
double golden(const PhaseFunction& f, int piece, std::size_t j, double sign, double lo, double hi,
              double best)
{
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    const auto value = [&](double phase) {
        const PhaseSample s = f(phase);
        if (s.piece != piece) return -std::numeric_limits<double>::infinity();
        const double v = sign * s.figures[j];
        if (v > best) best = v;
        return v;
    };
    double c = hi - ratio * (hi - lo), d = lo + ratio * (hi - lo);
    double fc = value(c), fd = value(d);
    for (int k = 0; k < golden_steps; ++k) {
        if (fc >= fd) {
            hi = d;
            d = c;
            fd = fc;
            c = hi - ratio * (hi - lo);
            fc = value(c);
        } else {
            lo = c;
            c = d;
            fc = fd;
            d = lo + ratio * (hi - lo);
            fd = value(d);
        }
    }
    return best;
}

// Refines every figure's extremes at the samples that are local extremes
// of the scan, with both neighbours on the same piece.
void refine_inside(const PhaseFunction& f, const std::vector<PhaseSample>& scan, double step,
                   std::size_t count, Extremes& extremes)
{
    const std::size_t n = scan.size();
    for (std::size_t k = 0; k < n; ++k) {
        const PhaseSample &s = scan[k], &before = scan[(k + n - 1) % n], &after = scan[(k + 1) % n];
        if (s.piece < 0 || before.piece != s.piece || after.piece != s.piece) continue;
        const double phase = step * static_cast<double>(k);
        for (std::size_t j = 0; j < count; ++j) {
            for (const double sign : {1.0, -1.0}) {
                const double v = sign * s.figures[j];
                // Strictly above one neighbour: a figure flat over the scan
                // has nothing to refine.
                if (!(v > sign * before.figures[j] && v >= sign * after.figures[j])) continue;
                const double best = golden(f, s.piece, j, sign, phase - step, phase + step, v);
                extremes.take(j, sign * best);
            }
        }
    }
}

// How much of the turn has no figures, from the boundaries in the order of
// the turn.
double without_figures(const std::vector<Boundary>& boundaries,
                       const std::vector<PhaseSample>& scan, double step)
{
    if (boundaries.empty()) return scan.front().piece < 0 ? turn : 0;
    if (boundaries.size() == 1) {
        double without = 0;
        for (const PhaseSample& s : scan)
            if (s.piece < 0) without += step;
        return without;
    }
    double without = 0;
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        if (boundaries[i].piece_after >= 0) continue;
        const Boundary& next = boundaries[(i + 1) % boundaries.size()];
        double arc = next.phase - boundaries[i].phase;
        if (arc < 0) arc += turn;
        without += arc;
    }
    return without;
}
}  // namespace

PhaseExtremes phase_extremes(const PhaseFunction& f, std::size_t count, std::size_t steps)
{
    Extremes extremes(count);
    const double step = turn / static_cast<double>(steps);
    std::vector<PhaseSample> scan;
    scan.reserve(steps);
    for (std::size_t k = 0; k < steps; ++k) {
        scan.push_back(f(step * static_cast<double>(k)));
        extremes.take(scan.back());
    }
    std::vector<Boundary> boundaries;
    for (std::size_t k = 0; k < steps; ++k) {
        const PhaseSample& next = scan[(k + 1) % steps];
        if (scan[k].piece == next.piece) continue;
        const double phase = step * static_cast<double>(k);
        boundaries.push_back(bisect(f, phase, scan[k], phase + step, next));
        extremes.take(boundaries.back().before);
        extremes.take(boundaries.back().after);
    }
    refine_inside(f, scan, step, count, extremes);
    extremes.found().without_deg = without_figures(boundaries, scan, step);
    return extremes.found();
}

}  // namespace pitank::design
