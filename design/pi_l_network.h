// The Pi-L network as a network type: the Pi (C1 from the anode to earth,
// L1 in the line, C2 to earth) steps R_a down to a resistance R_mid, and an
// L section (C2, shared, and L2 in the line to the load) steps R_mid down
// to the load. The entries' Q is the input section's, Q1 = R_a / X_C1,
// whatever the definition of Q asked: the Pi-L has no other.
//
// R_v = R_a / (1 + Q1^2) is the least resistance the input section
// reaches; with Q2 = sqrt(R_mid / R_v - 1) and Q3 = sqrt(R_mid / R_L - 1),
// X_C1 = R_a / Q1, X_L1 = (Q1 + Q2) R_v, X_C2 = R_mid / (Q2 + Q3) and
// X_L2 = Q3 R_L.
#pragma once

#include "design/ladder.h"
#include "design/network_type.h"
#include "design/q_methods.h"
#include "design/quantities.h"
#include "design/refusal.h"

namespace pitank::design {

// The second coil, L2, as a schematic names it.
inline constexpr PartName l2_name{Element::inductor, 2};

// The reactances of a Pi-L, ohm, |X| of each part.
struct PiLReactances {
    double c1, l1, c2, l2;
};

// The parts of a Pi-L from the anode: C1, L1, C2, L2, lossless, from their
// values (pF, uH).
Parts pi_l_parts(double c1, double l1, double c2, double l2);

// The least Q1 at which the input section reaches below R_mid (ohm) from
// R_a: sqrt(R_a / R_mid - 1), zero when R_a is no more than R_mid.
double pi_l_least_q(double anode_load_resistance, double mid_resistance);

// The Pi-L for the match through the choice's resistance between the
// sections: refused as mid_too_low when R_mid is not above the larger of
// R_L and R_v (the limit), as out of range for a ratio, a reactance or a
// part that is not a normal number; with R_a, the ratio and the least Q1
// known once the ratio is.
DesignedNetwork design_pi_l(const Match& match, const NetworkChoice& choice);

}  // namespace pitank::design
