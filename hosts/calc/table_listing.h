// --table: the rows of a table file that pitank wrote, as a listing.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calc_request.h"
#include "calc/listing.h"
#include "calc/output_formats.h"

namespace pitank::calculator {

// Writes the rows of the named table file (CP866, lines ended by CR LF or
// LF) to out in the format; or, when the file cannot be read, is no regular
// file or is no such table, writes nothing and gives the message that says
// why (naming the first line that does not belong to the table). The file is
// read through twice, checked whole (the cells' numbers found but not yet
// converted) and then listed a row at a time, so that what is held stays
// small whatever its size; a file that changes between
// the two leaves the rows listed before the change and its message. None
// when the rows were listed, or stopped where out failed.
std::optional<std::string> list_table_file(const std::string& file_name, Format format,
                                           const Choice& choice, std::ostream& out);

// The columns of a table file's listing: its twelve cells, the sizes in cm.
std::vector<Column> table_listing_columns();

}  // namespace pitank::calculator
