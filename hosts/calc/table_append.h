// --append: rows added to a table file through the full-screen program's own
// table writer, so that scripted and interactive designs share one file.
#pragma once

#include <string>
#include <string_view>

#include "design/table_text.h"
#include "table/pending_rows.h"

namespace pitank::calculator {

// What an append did: whether every row went in, and the lines it has for
// standard error (a torn end cut off, a failure).
struct AppendReport {
    bool appended = false;
    std::string messages;
};

// Appends the rows waiting in the temporary file to the named table file
// exactly as the program's output item does (CP866, CR LF, the header when
// the file is new or empty), in one output, after cutting off a torn last row
// that a stopped writer left. A file that is no table (it does not begin with
// the header, or does not end with a line end) takes nothing; a file that
// does not take them all is left as it was before the first; rows that the
// temporary file did not keep are none of them appended.
AppendReport append_rows(std::string_view file_name, PendingRows& rows);

}  // namespace pitank::calculator
