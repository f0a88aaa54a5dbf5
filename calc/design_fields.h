// The fields pitank-calc gives for each design, in one table: a field is
// one row of it, with its name, its text head and where its value comes from.
#pragma once

#include <vector>

#include "calc/calc_design.h"
#include "calc/listing.h"

namespace pitank::calculator {

// The designs as a listing: every field, the coil's only when the coil was
// asked for, then the status and the message.
Listing design_listing(const std::vector<DesignResult>& designs, bool with_coil);

}  // namespace pitank::calculator
