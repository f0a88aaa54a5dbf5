// What pitank-calc gives of a design beyond its network when the coil is
// held: the capacitors and the loaded Q at a band's edges, the ranges over
// an SWR circle, and whether C1 stays at the least the build reaches, with
// the least Q at which it does.
#pragma once

#include <optional>
#include <string>

#include "design/band_plan.h"
#include "design/design_run.h"
#include "design/swr_circle.h"
#include "hosts/calc/calc_request.h"

namespace pitank::calculator {

// C1 and C2 (pF) at a band's edge with the coil held, and the loaded Q.
struct EdgeMatch {
    double c1, c2, q_loaded;
};

struct BandFigures {
    std::optional<design::Band> band;
    std::optional<EdgeMatch> low, high;           // with a band, where the coil matches
    std::optional<design::CircleFigures> circle;  // with an SWR, over the edges or the frequency
    std::optional<bool> c1_too_small;             // with a least C1
    std::optional<double> q_min_for_c1;           // when too small, for a design from a Q
    std::string unmatched;                        // why an edge has no match; empty when both do
};

// The figures of a design whose network stands and was rated (at the
// band's tuning frequency when there is a band), with its coil held, at
// its output power; with the SWR and the least C1 asked.
BandFigures band_figures(const design::Design& design, const std::optional<design::Band>& band,
                         const Beyond& beyond);

}  // namespace pitank::calculator
