#include "design/table_reading.h"

#include <string>

#include "text/numbers.h"

namespace pitank::design {

namespace {

// The number a cell shows: blanks round it, and a value too wide for its
// cell was cut at the cell's end, which may leave its decimal point last.
std::optional<double> cell_number(std::string_view cell)
{
    const std::size_t first = cell.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view text = cell.substr(first, cell.find_last_not_of(' ') + 1 - first);
    if (text.size() > 1 && text.back() == '.') text.remove_suffix(1);
    return parse_real(text);
}

// A row of zero marks, as cells and as one line: it shows every border
// where a real row has it. Made once, for every line read.
struct ZeroRow {
    TableRow marks;
    std::string whole;
};

const ZeroRow& zero_row()
{
    static const ZeroRow row = [] {
        ZeroRow r;
        for (std::string& cell : r.marks.cells) cell = format_cell(0);
        const TableLine line = row_line(r.marks);
        r.whole = line.inputs + line.results;
        return r;
    }();
    return row;
}

}  // namespace

bool is_header_line(std::size_t n, std::string_view line)
{
    const TableLine& header = table_header().at(n);
    return line.size() == header.inputs.size() + header.results.size() &&
           line.substr(0, header.inputs.size()) == header.inputs &&
           line.substr(header.inputs.size()) == header.results;
}

std::optional<RowValues> read_row_line(std::string_view line)
{
    if (line.size() != line_width) return std::nullopt;
    const auto& [marks, whole] = zero_row();
    RowValues values;
    std::size_t at = 0;
    for (std::size_t i = 0; i < row_cells; ++i) {
        const std::size_t cell_at = whole.find(marks.cells[i], at);
        if (line.substr(at, cell_at - at) != std::string_view(whole).substr(at, cell_at - at))
            return std::nullopt;
        const std::string_view cell = line.substr(cell_at, cell_width);
        if (cell == marks.cells[i]) {
            values[i] = std::nullopt;
        } else {
            values[i] = cell_number(cell);
            if (!values[i]) return std::nullopt;
        }
        at = cell_at + cell_width;
    }
    if (line.substr(at) != std::string_view(whole).substr(at)) return std::nullopt;
    return values;
}

}  // namespace pitank::design
