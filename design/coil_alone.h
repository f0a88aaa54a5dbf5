// A tank coil from its inductance alone, without a network: the classic
// turns and, when the power and frequency are known, the least wire.
#pragma once

#include "design/coil.h"
#include "design/quantities.h"

namespace pitank::design {

// The classic coil for an inductance (uH) on the sizes, with the least wire
// for the power supplied (W) at the frequency (MHz); the same arithmetic
// as design_coil. Without a power, pass 0: the wire is then 0.
CoilOutcome design_coil_alone(double inductance, const CoilSizes& sizes, double power,
                              double frequency);

}  // namespace pitank::design
