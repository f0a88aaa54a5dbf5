// Designing the tank coil for a network and two sizes, and checking that
// its wire fits the winding.
#pragma once

#include "design/quantities.h"

namespace pitank::design {

// The power supplied to the valve, in W, from the anode voltage and current
// (computed in extended precision, stored as a double).
double supplied_power(const Entries& entries);

enum class CoilStatus {
    designed,   // turns and wire are known
    bad_sizes,  // the sizes admit no coil (D not positive, l negative, or a
                // result that would not be finite)
};

// The status and the coil; a refused coil has zero turns and wire.
struct CoilOutcome {
    CoilStatus status;
    Coil coil;
};

// The two sizes can carry a coil: D positive, l not negative, both finite
// in millimetres as the table gives them.
bool sizes_valid(const CoilSizes& sizes);

// Designs the coil: the supplied power, the turns from the inductance and
// the sizes, the least wire diameter from the power and the frequency, all
// in extended precision and stored as doubles.
CoilOutcome design_coil(const Entries& entries, const Network& network, const CoilSizes& sizes);

// The wire of the coil fits the winding length: the pitch, l over the
// turns, is not less than the wire's diameter.
bool wire_fits(const Coil& coil, const CoilSizes& sizes);

}  // namespace pitank::design
