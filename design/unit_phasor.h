// The cosine and sine of a phase in degrees, of the basic operations only:
// the C libraries of Linux and Windows round cos and sin differently in the
// last bit, and each program must print the same digits everywhere.
#pragma once

#include "design/portable_complex.h"

namespace pitank::design {

// cos(phase) + j sin(phase) for a phase in degrees, to a unit or two in the
// last place; exact at the multiples of 90 degrees; not a number for a
// phase that is not finite.
Complex unit_phasor(double degrees);

}  // namespace pitank::design
