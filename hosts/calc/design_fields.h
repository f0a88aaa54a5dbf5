// The fields pitank-calc gives for each design, in one table: a field is
// one row of it, with its name, its text head and where its value comes from.
#pragma once

#include <vector>

#include "hosts/calc/calc_design.h"
#include "hosts/calc/listing.h"

namespace pitank::calculator {

// The designs as a listing: every field, the coil's only when the coil was
// asked for, then the status and the message.
Listing design_listing(const std::vector<DesignResult>& designs, bool with_coil);

// The columns of such a listing; C1 net is a column of the text table only
// with a valve's capacitance.
std::vector<Column> design_columns(bool with_coil, bool tube);

// One design as a row of such a listing.
ListingRow design_row(const DesignResult& design, bool with_coil);

}  // namespace pitank::calculator
