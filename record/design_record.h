// The design record of the globals seen as the design's values, and the
// design's results stored back into it.
#pragma once

#include "design/quantities.h"

namespace pitank {

// The five entries as they stand in calc.
design::Entries calc_entries();
// The network as it stands in calc.
design::Network calc_network();
// The coil's two sizes as they stand in calc.
design::CoilSizes calc_coil_sizes();
// The coil as it stands in calc.
design::Coil calc_coil();

// Stores the figures a network design reached (its nonzero ones) into
// calc; a refused design leaves the others as they were.
void store_network(const design::Network& network);
// Stores a coil into calc: its power, turns and wire.
void store_coil(const design::Coil& coil);

}  // namespace pitank
