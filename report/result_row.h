// One design as a row of the results table.
#pragma once

#include "design/table_text.h"

namespace pitank {

// The twelve cell texts of one row, each exactly 10 CP866 characters.
using ResultRow = design::TableRow;
using design::format_cell;

// Turns the current design into a row and hands it to the chosen writer.
void output_results();

}  // namespace pitank
