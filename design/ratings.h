// The output power and what it asks of each part of the designed network:
// the RF voltages across the parts and the currents in them, from the
// analysis of its parts driven with the output power into the load.
#pragma once

#include <vector>

#include "design/ladder.h"
#include "design/quantities.h"

namespace pitank::design {

// The anode efficiency assumed when none is given.
inline constexpr double default_efficiency = 0.7;

// The peak RF voltage across a part (V) and the RMS current in it (A).
struct PartRating {
    double peak_voltage;
    double current;
};

// What any designed network asks of its parts at the output power.
struct LadderRatings {
    double power_out;               // W into the network
    double anode_peak;              // peak RF voltage at the anode
    double anode_peak_dc;           // the same with the anode's DC
    std::vector<PartRating> parts;  // in the order of the parts
};

// The voltages (V) and currents (A, RMS) of the Pi's parts at the output
// power.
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

// The designed parts analysed as the entries drive them: at their frequency,
// into their load resistance, with the output power for the efficiency.
LadderAnalysis analyse_design(const Parts& parts, const Entries& entries, double efficiency);

// The ratings of an analysed network whose anode stands at anode_voltage
// (V DC). A figure beyond the range of a double is not finite.
LadderRatings ladder_ratings(const LadderAnalysis& analysis, double anode_voltage);

// The ratings of a network's first three parts seen as a Pi's C1, L and C2;
// a network of fewer parts has no such view (zeros).
Ratings pi_ratings(const LadderRatings& ratings);

// The ratings of the parts of a designed Pi at the output power for the
// efficiency, through the analysis of its parts. A figure beyond the range
// of a double is not finite.
Ratings component_ratings(const Entries& entries, const Network& network, double efficiency);

}  // namespace pitank::design
