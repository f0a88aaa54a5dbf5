// --table: the rows of a table file that pitank wrote, as a listing.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "hosts/calc/listing.h"

namespace pitank::calculator {

// The rows of the table text (CP866, lines ended by CR LF or LF), or the
// message that names the first line that does not belong to such a table.
std::variant<Listing, std::string> table_listing(std::string_view file_name,
                                                 std::string_view contents);

}  // namespace pitank::calculator
