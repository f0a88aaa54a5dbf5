// --append: rows added to a table file through the full-screen program's own
// table writer, so that scripted and interactive designs share one file.
#pragma once

#include <string_view>
#include <vector>

#include "design/table_text.h"

namespace pitank::calculator {

// Appends the rows to the named table file exactly as the program's output
// item does (CP866, CR LF, the header when the file is new or empty), in one
// output: false when the file does not take them all, and it is then left
// as it was before the first.
bool append_rows(std::string_view file_name, const std::vector<design::TableRow>& rows);

}  // namespace pitank::calculator
