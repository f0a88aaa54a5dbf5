// The valve's output capacitance and strays already stand across C1: the
// capacitor to fit is C1 less them, and a network whose C1 is no larger
// cannot be built for this valve at this frequency.
#pragma once

#include "design/q_methods.h"
#include "design/quantities.h"

namespace pitank::design {

// The capacitor to fit at the anode, in pF: C1 (pF) less the tube's
// capacitance; not positive when the valve alone has more than C1.
double net_c1(double c1, double tube_c);

// The least loaded Q at which C1 exceeds the tube's capacitance (pF) for the
// match's R_a, its ratio R_a / R_L and its frequency, by the method's
// definition of Q (never below least_q).
double least_q_for_tube(QMethod method, const Match& match, double tube_c);

}  // namespace pitank::design
