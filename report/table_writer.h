// The results table: appended to "result.tbl" or sent to the printer.
#pragma once

#include "report/result_row.h"

namespace pitank {

// The six header lines to result_file.
void write_table_header();
// The row as one line to result_file.
void write_table_row(const ResultRow& row);

void output_to_file(const ResultRow& row);
void output_to_printer(const ResultRow& row);

}  // namespace pitank
