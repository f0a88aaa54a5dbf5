// The loads of an SWR circle: every load whose reflection coefficient
// around a resistance R_L has the magnitude (S - 1) / (S + 1), at every
// phase, matched to R_a by a held coil. What the capacitors must reach,
// how much of the circle no pair matches, and the worst the parts carry at
// a power; the anode's own peak stays that of R_a, which every match
// presents.
#pragma once

#include "design/held_inductor.h"
#include "design/portable_complex.h"

namespace pitank::design {

// The load R_L (1 + G) / (1 - G) of the reflection coefficient
// G = (S - 1) / (S + 1) at the phase (degrees).
Complex circle_load(double load_resistance, double swr, double phase_degrees);

// The figures over the matched loads of one or more circles; the ranges
// and maxima are not numbers when no load matches.
struct CircleFigures {
    double c1_min, c1_max;  // pF
    double c2_min, c2_max;  // pF
    double unmatched_deg;   // the largest arc of the phase (of 360) without a pair
    double c1_current_max;  // A RMS
    double l_current_max;   // A RMS
    double l_peak_max;      // V peak across the coil
    double c2_peak_max;     // V peak across C2, the load's
    double c2_current_max;  // A RMS
};

// The figures of the circle of the SWR around the load resistance (ohm)
// at the frequency (MHz), matched by the held coil with the power (W) into
// the network (lossless: into the load); every extreme found to full
// precision, the boundaries of the unmatched arcs by bisection.
CircleFigures circle_figures(const HeldCoil& coil, double frequency, double load_resistance,
                             double swr, double power);

// The figures over both: the ranges joined, the worst of each maximum and
// of the unmatched arcs.
CircleFigures joined(const CircleFigures& a, const CircleFigures& b);

// The least C1 (pF) the held coil's matches ask for over the circle, as
// circle_figures finds it without the analysis of the currents; not a
// number when no load matches.
double least_c1_on_circle(const HeldCoil& coil, double frequency, double load_resistance,
                          double swr);

}  // namespace pitank::design
