// The limits that pitank-calc's refusals quote, found by asking the design
// run itself where it stops refusing: a value at or beyond such a limit is
// taken, whatever the rounding of the formulas on the way.
#pragma once

#include "design/design_run.h"

namespace pitank::calculator {

// The least loaded Q at which the design is not refused for its ratio
// R_a / R_L, for a design refused so.
double least_q_for_ratio(const design::Design& refused);

// The least loaded Q at which a Pi-L refused for the resistance between
// its sections reaches below it: where the run stops refusing so.
double least_q_for_mid(const design::Design& refused);

// The least loaded Q at which the design is made with a C1 larger than the
// valve's capacitance, for a design whose C1 is not.
double least_q_for_valve(const design::Design& refused);

// The greatest valve capacitance (pF) that leaves a capacitor to fit beside
// the network's C1, for a design whose C1 the valve exceeds.
double greatest_tube_c(const design::Design& refused);

// The greatest anode efficiency at which the design's anode swings no
// further than its supply, for a design refused for its swing.
double greatest_efficiency_for_swing(const design::Design& refused);

// The least factor K at which the design's anode swings no further than its
// supply, for a design refused for its swing.
double least_factor_for_swing(const design::Design& refused);

// The greatest former diameter or winding length (cm) a coil can have.
double greatest_coil_size();

}  // namespace pitank::calculator
