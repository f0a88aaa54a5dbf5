// The limits that pitank-calc's refusals quote, found by asking the design
// itself where it stops refusing: a value at or beyond such a limit is
// taken, whatever the rounding of the formulas on the way.
#pragma once

#include "design/q_methods.h"
#include "design/quantities.h"

namespace pitank::calculator {

// The least loaded Q at which the network is not refused for its ratio
// R_a / R_L, for entries refused so.
double least_q_for_ratio(const design::Entries& entries, const design::NetworkChoice& choice);

// The least loaded Q at which the network is designed with a C1 larger than
// the valve's capacitance (pF), for entries whose C1 is not.
double least_q_for_valve(const design::Entries& entries, const design::NetworkChoice& choice,
                         double tube_c);

// The greatest valve capacitance (pF) that leaves a capacitor to fit beside
// the network's C1.
double greatest_tube_c(const design::Network& network);

// The greatest former diameter or winding length (cm) a coil can have.
double greatest_coil_size();

}  // namespace pitank::calculator
