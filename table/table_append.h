// The table file's append: rows added to a table that several programs share,
// under its lock, in one output that goes in whole or not at all. It shows
// and sounds nothing: each caller tells the outcome in its own way.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "design/table_reading.h"
#include "design/table_text.h"
#include "platform/text_file.h"
#include "table/pending_rows.h"

namespace pitank {

// Which existing files an output adds its rows to.
enum class TableFiles : std::uint8_t {
    any,     // every file, as the full-screen program always has
    tables,  // only one that begins with the header and ends with a line end
};

enum class TableOutcome : std::uint8_t { written, failed, not_a_table };

// What an output to the table file did.
struct TableOutput {
    TableOutcome outcome = TableOutcome::failed;
    design::TornEnd torn = design::TornEnd::none;         // mended before the rows
    design::TableFault fault = design::TableFault::none;  // why it is not_a_table
};

// The six header lines to the file, each in the two writes of its pieces.
void write_header_lines(TextFile& file);
// The row as one line to the file, in the two writes of its pieces.
void write_row_line(TextFile& file, const design::TableRow& row);

// Appends the rows to the named file in one output, the header first when
// the file is new, empty or held only a beginning of the header: all of them,
// or the file is put back as it was before the first. A torn last row that a
// stopped writer left is cut off first, and a whole last row without its
// line end gets it. A file that TableFiles refuses is left untouched.
TableOutput append_to_table(std::string_view file_name, std::span<const design::TableRow> rows,
                            TableFiles files);

// The same append, of the rows waiting in the temporary file: they are
// copied in pieces while the file is held once, and a read of them that
// fails puts the file back as it was before the first.
TableOutput append_to_table(std::string_view file_name, PendingRows& rows, TableFiles files);

}  // namespace pitank
