// The least and greatest values of figures that depend on a phase over a
// whole turn, found rather than sampled: the figures are smooth on pieces
// of the turn (a piece is, say, the loads one pair of capacitors matches),
// and may not exist on others. A fine scan brackets each boundary between
// pieces, which bisection then finds to the last bit, and each extreme
// inside a piece, which a golden-section search then refines.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace pitank::design {

// The most figures one function gives.
inline constexpr std::size_t max_phase_figures = 8;

using PhaseFigures = std::array<double, max_phase_figures>;

// The figures at one phase, and the piece of the turn it lies on: a
// negative piece where the figures do not exist.
struct PhaseSample {
    int piece;
    PhaseFigures figures;
};

// The figures as a function of the phase in degrees, periodic in 360.
using PhaseFunction = std::function<PhaseSample(double degrees)>;

// Over the phases whose figures exist: each figure's least and greatest
// (not a number when no phase has figures), and how much of the turn has
// none, in degrees.
struct PhaseExtremes {
    PhaseFigures least;
    PhaseFigures greatest;
    double without_deg;
};

// The extremes of the first count figures of the function over the turn,
// with a scan of steps phases to bracket them: a piece or an extreme
// narrower than a step may be missed, every other is found.
PhaseExtremes phase_extremes(const PhaseFunction& function, std::size_t count,
                             std::size_t steps = 3600);

}  // namespace pitank::design
