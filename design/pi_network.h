// The Pi-network as a network type: C1 from the anode to earth, the coil in
// the line, C2 from the load to earth, designed by the classic Q or the
// total Q (design/q_methods.h); and a designed network seen as a Pi, as the
// program's record and table keep it.
#pragma once

#include "design/ladder.h"
#include "design/network.h"
#include "design/network_type.h"
#include "design/q_methods.h"
#include "design/quantities.h"

namespace pitank::design {

// The parts of a designed Pi from the anode: C1, L, C2, lossless.
Parts pi_parts(const Network& network);

// The Pi for the match by the definition of Q: exactly match_network in its
// parts and figures, as a designed network: its refusal, R_a, the ratio and
// the method's least Q once the ratio is known, and the parts and their
// reactances when designed.
DesignedNetwork design_pi(const Match& match, QMethod q_method);

// A designed network seen as a Pi: R_a and the ratio, and from its first
// three parts C1, L and C2 with their reactances; zero where it has none.
Network pi_view(const DesignedNetwork& network);

}  // namespace pitank::design
