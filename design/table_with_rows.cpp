#include "design/table_with_rows.h"

#include <algorithm>

namespace pitank::design {

namespace {

void append_line(std::string& text, const TableLine& line)
{
    text += line.inputs;
    text += line.results;
    text += table_line_end;
}

}  // namespace

TableWithRows table_with_rows(std::string_view file, std::span<const TableRow> rows)
{
    // table_end reads only the two ends, as a writer of a file on disk does.
    const std::string_view head = file.substr(0, std::min(file.size(), header_bytes));
    const std::string_view tail = file.substr(file.size() - std::min(file.size(), end_bytes));
    TableWithRows out{table_end(head, tail, file.size()), {}};
    if (out.end.fault != TableFault::none) return out;
    out.text = file.substr(0, out.end.keep);
    if (out.end.torn == TornEnd::unended_row) out.text += out.end.line_end_due;
    if (out.text.empty())
        for (const TableLine& line : table_header()) append_line(out.text, line);
    for (const TableRow& row : rows) append_line(out.text, row_line(row));
    return out;
}

}  // namespace pitank::design
