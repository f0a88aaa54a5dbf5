// The output power and what it asks of each part of the designed network:
// the RF voltages across the capacitors and the coil and the currents in
// them, for the lossless network matched to the load.
#pragma once

#include "design/quantities.h"

namespace pitank::design {

// The anode efficiency assumed when none is given.
inline constexpr double default_efficiency = 0.7;

// The voltages (V) and currents (A, RMS) of the parts at the output power.
struct Ratings {
    double power_out;   // W into the load
    double c1_peak;     // peak RF voltage across C1
    double c1_peak_dc;  // the same with the anode's DC on C1
    double c1_current;  // RMS current in C1
    double l_current;   // RMS current in L
    double l_peak;      // peak RF voltage across L
    double c2_peak;     // peak RF voltage across C2
    double c2_current;  // RMS current in C2
};

// The output power P = efficiency * V * I, in W.
double output_power(const Entries& entries, double efficiency);

// The ratings of the parts of a designed network at the output power for
// the efficiency: P goes into R_a at the anode and into R_L at the load. A
// figure beyond the range of a double is infinite.
Ratings component_ratings(const Entries& entries, const Network& network, double efficiency);

}  // namespace pitank::design
