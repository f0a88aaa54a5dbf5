// A listing as text (an aligned UTF-8 table), csv (RFC 4180) or json (an
// array of objects).
#pragma once

#include <string>

#include "hosts/calc/calc_request.h"
#include "hosts/calc/listing.h"

namespace pitank::calculator {

// The listing in the format: numbers in text as the table file gives them
// (two decimals, the zero mark for zero); in csv and json at full precision,
// the shortest text that reads back to the same double, with a point as the
// decimal sign whatever the locale.
std::string format_listing(const Listing& listing, Format format);

// A number at full precision: the shortest text that reads back to it.
std::string full_precision(double x);

// A number as the table file gives it: two decimals, "──" for zero.
std::string table_precision(double x);

}  // namespace pitank::calculator
