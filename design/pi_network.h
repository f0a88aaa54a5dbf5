// The Pi-network as a network type: C1 from the anode to earth, the coil in
// the line, C2 from the load to earth, designed by the classic Q or the
// total Q (design/q_methods.h).
#pragma once

#include "design/ladder.h"
#include "design/network_type.h"
#include "design/q_methods.h"
#include "design/quantities.h"

namespace pitank::design {

// The parts of a designed Pi from the anode: C1, L, C2, lossless.
Parts pi_parts(const Network& network);

// The Pi designed by the choice of K and Q method, as a designed network:
// exactly design_network(entries, choice) in its parts and figures.
DesignedNetwork design_pi(const Entries& entries, const NetworkChoice& choice);

// The Pi by the classic Q, Q = R_a / X_C1.
DesignedNetwork design_pi_classic(const Entries& entries, double factor_k);

// The Pi by the total Q, Q = Q1 + Q2.
DesignedNetwork design_pi_total(const Entries& entries, double factor_k);

}  // namespace pitank::design
