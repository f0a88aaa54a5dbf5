// A network type is a procedure from a match to a list of parts: the Pi
// today, by either definition of Q, others beside it. What it designs is
// all that comes after it needs: R_a, the parts and, on a refusal, how far
// it got and why it stopped; which type it was, nobody after it asks.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "design/ladder.h"
#include "design/q_methods.h"
#include "design/quantities.h"
#include "design/refusal.h"

namespace pitank::design {

// What a network type designed for a match. The figures it did not reach
// are zero.
struct DesignedNetwork {
    Refusal refusal;                 // where it stopped, none when designed
    double anode_load_resistance;    // ohm
    double resistance_ratio;         // R_a / R_L
    double least_q;                  // the least loaded Q the type matches the ratio with
    Parts parts;                     // from the anode; empty unless designed
    std::vector<double> reactances;  // ohm, |X| of each part at the design frequency,
                                     // as the type computed it before the part's value
};

// One network type: its name, and its procedure from the match and the
// choice of how it is designed (the definition of its loaded Q, the
// resistance between its sections) to the network.
struct NetworkType {
    std::string_view name;
    DesignedNetwork (*design)(const Match& match, const NetworkChoice& choice);
};

// Every network type the design knows, the Pi first.
std::span<const NetworkType> network_types();

// The network type of a name, none for another.
const NetworkType* find_network_type(std::string_view name);

}  // namespace pitank::design
