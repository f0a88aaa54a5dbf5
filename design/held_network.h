// The Pi designed for a coil already wound (or a roller inductor's
// setting) instead of from a Q: C1 and C2 from the match with the coil
// held into the match's load at its frequency, the higher-Q pair. The
// match's Q is not used.
#pragma once

#include "design/held_inductor.h"
#include "design/network_type.h"
#include "design/q_methods.h"
#include "design/quantities.h"

namespace pitank::design {

// The Pi for the match with the coil of inductance (uH) held, as a designed
// network: R_a, the ratio and the method's least Q, and when a pair of
// positive capacitors matches, the parts and their reactances. Refused as
// coil_too_large (the inductance against the largest that matches at that
// frequency and load) when none does, and as out of range for a ratio or a
// part that is not a normal number or a coil that is not positive.
DesignedNetwork design_held_pi(const Match& match, QMethod q_method, double inductance);

// The coils of a designed network held: its first coil and R_a, its C2 to
// choose the pair nearest and, when a fourth part follows C2 in the line
// (a Pi-L's L2), that coil too.
HeldCoil held_coils_of(const DesignedNetwork& network);

// The network's own loaded Q by the method's definition, from its
// reactances: R_a / X_C1, plus R_L / X_C2 for the total Q; a design from
// that Q gives the same network when it is the higher-Q pair.
double own_q(const DesignedNetwork& network, QMethod q_method, double load_resistance);

}  // namespace pitank::design
