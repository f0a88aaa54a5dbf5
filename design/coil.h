// Designing the tank coil for an inductance and two sizes, and checking
// that its wire fits the winding.
#pragma once

#include "design/quantities.h"
#include "design/refusal.h"

namespace pitank::design {

// The power supplied to the valve, in W, from the anode voltage and current
// (computed in extended precision, stored as a double).
double supplied_power(const Entries& entries);

// The refusal where the coil stopped, none when designed, and the coil; a
// refused coil has zero turns and wire.
struct CoilOutcome {
    Refusal refusal;
    Coil coil;

    bool designed() const { return passed(refusal); }
};

// Why the two sizes can carry no coil, none when they can: D must be above
// 0, l not below 0, and both finite in millimetres as the table gives them.
Refusal check_sizes(const CoilSizes& sizes);

// The two sizes can carry a coil: check_sizes finds nothing.
bool sizes_valid(const CoilSizes& sizes);

// Designs the coil of the inductance (uH) on the sizes, for the power
// supplied (W) at the frequency (MHz): the turns from the inductance and the
// sizes, the least wire diameter from the power and the frequency, both in
// extended precision and stored as doubles. A coil of no turns, or of turns
// or wire that are not finite, is refused as out of range.
CoilOutcome design_coil(double inductance, double power, double frequency, const CoilSizes& sizes);

// The wire of the coil fits the winding length: the pitch, l over the
// turns, is not less than the wire's diameter.
bool wire_fits(const Coil& coil, const CoilSizes& sizes);

}  // namespace pitank::design
