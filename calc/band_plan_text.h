// The band plan as text, the table a builder copies onto the panel: for
// each band its edges, the tuning frequency, L, C1 (the capacitor to fit,
// less the valve's capacitance) and C2 at each edge, and the ranges of C1
// and C2 to buy; then what the plan asks of the parts over every band.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc_design.h"
#include "design/band_plan.h"

namespace pitank::calculator {

// A range of a capacitor, least and greatest, pF.
using Range = std::pair<double, double>;

struct BandPlanLine {
    std::string band;                  // the band's name, or empty for edges given with -f
    double low, high, tune;            // MHz
    std::optional<double> inductance;  // uH
    std::optional<double> c1_low, c1_high, c2_low, c2_high;  // pF, C1 less the valve's
    std::optional<Range> c1_range, c2_range;  // pF to buy: over the edges and every load
    double unmatched_deg = 0;                 // of the SWR circle
    bool c1_too_small = false;
    std::optional<double> q_min_for_c1;
    std::string refused;  // why the band was refused; empty when designed
};

// What every line shares, for the line above the table.
struct BandPlanHeading {
    double anode_load;               // ohm
    std::optional<double> loaded_q;  // none with the coil held
    std::string q_method;
    double load;  // ohm
    std::optional<double> swr;
    double tube_c;                     // pF
    std::optional<double> c1_min;      // pF
    std::string tune_point;            // low, centre or high
    std::optional<double> r_mid = {};  // ohm, between the sections of a Pi-L
};

// The plan as text lines of at most 100 columns (in English).
std::string band_plan_text(const BandPlanHeading& heading, const std::vector<BandPlanLine>& lines);

// The designs' plan as text, each band's line from its design, tuned at
// the point.
std::string band_plan_text(const std::vector<DesignResult>& designs, design::TunePoint tune);

}  // namespace pitank::calculator
