// Reading back the text of a results table: which lines are its header and
// what a row's cells hold.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "design/table_text.h"

namespace pitank::design {

// The values of a row's twelve cells, in the order of table_row; a cell
// with the zero mark holds none.
using RowValues = std::array<std::optional<double>, row_cells>;

// The line (CP866, without its line end) is header line n (0 to 5).
bool is_header_line(std::size_t n, std::string_view line);

// The values of a row line (CP866, without its line end); none when the line
// is not a row as table_row and row_line make one.
std::optional<RowValues> read_row_line(std::string_view line);

}  // namespace pitank::design
