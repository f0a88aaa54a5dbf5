// The results table: appended to "result.tbl" or sent to the printer.
#pragma once

#include <cstdint>
#include <span>

#include "design/table_reading.h"
#include "report/result_row.h"

namespace pitank {

// Which existing files an output adds its rows to.
enum class TableFiles : std::uint8_t {
    any,     // every file, as the program always has
    tables,  // only one that begins with the header and ends with a line end
};

enum class TableOutcome : std::uint8_t { written, failed, not_a_table };

// What an output to the table file did.
struct TableOutput {
    TableOutcome outcome = TableOutcome::failed;
    design::TornEnd torn = design::TornEnd::none;         // cut off before the rows
    design::TableFault fault = design::TableFault::none;  // why it is not_a_table
};

// The six header lines to result_file.
void write_table_header();
// The row as one line to result_file.
void write_table_row(const ResultRow& row);

// Appends the rows to result_file in one output, the header first when the
// file is new, empty or held only a beginning of the header: all of them,
// or the file is put back as it was before the first. A torn last row that
// a stopped writer left is cut off first. A file that TableFiles refuses is
// left untouched. Nothing is shown or sounded.
TableOutput append_rows_to_table(std::span<const ResultRow> rows, TableFiles files);

// Appends the row to "result.tbl" (the header first when the file holds
// nothing), confirms it with tones and offers item 2; on a failure the file
// is put back as it was, a message box tells it and item 5 is offered.
void output_to_file(const ResultRow& row);
// The same for several rows in one output, to any file (as
// append_rows_to_table): all of them are written, or the file is put back as
// it was before the first.
void output_rows_to_file(std::span<const ResultRow> rows);
// Prints the row, the header before it while the printer has none yet; a
// printer that is not ready or fails is told in a message box, item 5 offered.
void output_to_printer(const ResultRow& row);

}  // namespace pitank
