// The results table: appended to "result.tbl" or sent to the printer.
#pragma once

#include <span>

#include "report/result_row.h"

namespace pitank {

// The six header lines to result_file.
void write_table_header();
// The row as one line to result_file.
void write_table_row(const ResultRow& row);

// Appends the row to "result.tbl" (the header first when the file holds
// nothing), confirms it with tones and offers item 2; on a failure the file
// is put back as it was, a message box tells it and item 5 is offered.
void output_to_file(const ResultRow& row);
// The same for several rows in one output, to any file (append_to_table):
// all of them are written, or the file is put back as it was before the
// first.
void output_rows_to_file(std::span<const ResultRow> rows);
// Prints the row, the header before it while the printer has none yet; a
// printer that is not ready or fails is told in a message box, item 5 offered.
void output_to_printer(const ResultRow& row);

}  // namespace pitank
