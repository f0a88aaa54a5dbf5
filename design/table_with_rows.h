// A table file's whole text with rows added, as the table's writer leaves
// the file: for a host that holds the file's bytes rather than the file (the
// design page, which is handed a file and offers one back).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "design/table_reading.h"
#include "design/table_text.h"

namespace pitank::design {

// The text a file ends with once rows are added, and what its end was.
struct TableWithRows {
    TableEnd end;      // of the file as it was: what was mended, or why it is no table
    std::string text;  // the whole new file; empty when end.fault refuses it
};

// The file's text (CP866; empty for a new file) with the rows after its
// last one: a torn last row cut off, an unended one ended, the header first
// when nothing is left before the rows; a file that is no table is refused.
TableWithRows table_with_rows(std::string_view file, std::span<const TableRow> rows);

}  // namespace pitank::design
