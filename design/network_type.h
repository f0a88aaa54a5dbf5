// A network type is a procedure from the entries to a list of parts: the Pi
// by either definition of Q today, others beside it. What it designs is all
// that comes after it needs: R_a, the parts and, on a refusal, how far it
// got; which type it was, nobody after it asks.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "design/ladder.h"
#include "design/network.h"
#include "design/quantities.h"

namespace pitank::design {

// What a network type designed from the entries. The figures it did not
// reach are zero, as in NetworkOutcome.
struct DesignedNetwork {
    NetworkStatus status;
    double anode_load_resistance;    // ohm
    double resistance_ratio;         // R_a / R_L
    double least_q;                  // the least loaded Q the type matches the ratio with
    Parts parts;                     // from the anode; empty unless designed
    std::vector<double> reactances;  // ohm, |X| of each part at the design frequency,
                                     // as the type computed it before the part's value
};

// One network type: its name, and its procedure from the entries and the
// factor K of R_a = V / (K * I) to the network.
struct NetworkType {
    std::string_view name;
    DesignedNetwork (*design)(const Entries& entries, double factor_k);
};

// Every network type the design knows, the Pi by the classic Q first.
std::span<const NetworkType> network_types();

// The network type of a name, none for another.
const NetworkType* find_network_type(std::string_view name);

}  // namespace pitank::design
