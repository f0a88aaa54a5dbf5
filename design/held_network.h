// The Pi designed for a coil already wound instead of from a Q: R_a from
// the entries as any design takes it, and C1 and C2 from the match with
// the coil held into the entries' load at their frequency, the higher-Q
// pair. The network's Q entry is not used.
#pragma once

#include "design/held_inductor.h"
#include "design/network.h"
#include "design/q_methods.h"
#include "design/quantities.h"

namespace pitank::design {

// The held coil's network: designed when a pair matches, with every field
// of a network (the reactances from the parts); unmatched, with R_a and
// the ratio known and the largest coil that matches; invalid for entries
// (but the Q) that are not positive, or a coil that is not.
struct HeldNetworkOutcome {
    HeldStatus status;
    Network network;
    double largest_inductance;  // uH, at the entries' frequency and load
};

// Designs the network for the coil (uH) by the choice's R_a factor.
HeldNetworkOutcome design_held_network(const Entries& entries, const NetworkChoice& choice,
                                       double inductance);

}  // namespace pitank::design
