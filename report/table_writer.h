// The results table: appended to "result.tbl" or sent to the printer.
#pragma once

#include "platform/text_file.h"
#include "report/result_row.h"

namespace pitank {

// The six header lines to result_file.
void write_table_header();
// The row as one line to result_file.
void write_table_row(const ResultRow& row);

// Appends the row to the table file bound to `table`, after the header when
// the file is new or empty, while every other writer of the file waits;
// true when the row is in the file, else the file is left as it was.
bool append_table_row(TextFile& table, const ResultRow& row);

void output_to_file(const ResultRow& row);
void output_to_printer(const ResultRow& row);

}  // namespace pitank
