#include "design/table_reading.h"

#include <array>
#include <string>

#include "text/numbers.h"
#include "text/plain_decimal.h"

namespace pitank::design {

namespace {

// The number a cell shows: blanks round it, and a value too wide for its
// cell was cut at the cell's end, which may leave its decimal point last.
std::string_view cell_text(std::string_view cell)
{
    const std::size_t first = cell.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::string_view text = cell.substr(first, cell.find_last_not_of(' ') + 1 - first);
    if (text.size() > 1 && text.back() == '.') text.remove_suffix(1);
    return text;
}

// The number of a cell's text; a plain decimal, as the program writes its
// cells, read without the general conversion, to the same double.
std::optional<double> text_number(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    if (const auto value = plain_decimal_value(text)) return value;
    return parse_real(text);
}

std::optional<double> cell_number(std::string_view cell)
{
    return text_number(cell_text(cell));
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

// Where each cell of a row line begins: the same in every row, so found
// once rather than for every line read.
const std::array<std::size_t, row_cells>& cell_starts()
{
    static const std::array<std::size_t, row_cells> starts = [] {
        const auto& [marks, whole] = zero_row();
        std::array<std::size_t, row_cells> at{};
        std::size_t from = 0;
        for (std::size_t i = 0; i < row_cells; ++i) {
            at[i] = whole.find(marks.cells[i], from);
            from = at[i] + cell_width;
        }
        return at;
    }();
    return starts;
}

// The header as a file holds it, with its line ends.
const std::string& header_text()
{
    static const std::string text = [] {
        std::string t;
        for (const TableLine& line : table_header())
            t += line.inputs + line.results + std::string(table_line_end);
        return t;
    }();
    return text;
}

// A row line with this character in every place of a cell, and the borders
// as they stand in every row.
constexpr char cell_place = '\x01';

const std::string& row_pattern()
{
    static const std::string pattern = [] {
        TableRow places;
        for (std::string& cell : places.cells) cell.assign(cell_width, cell_place);
        const TableLine line = row_line(places);
        return line.inputs + line.results;
    }();
    return pattern;
}

// What format_cell may put in a cell: a number in fixed point, blanks round
// it, or the zero mark.
bool may_stand_in_cell(char c)
{
    return c == ' ' || c == '.' || c == '-' || (c >= '0' && c <= '9') ||
           zero_mark().find(c) != std::string_view::npos;
}

// The pieces are alike, compared a byte at a time: a few bytes each, too
// short for a call of memcmp to pay, and a table's lines are many.
bool same_bytes(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Whether the line is a row line, its borders where a row has them: each
// cell that is not the zero mark handed to number(i, cell), which says
// whether it holds a number; a zero mark's value is left as it stands.
template <typename Number>
bool each_cell(std::string_view line, Number number)
{
    if (line.size() != line_width) return false;
    const auto& [marks, whole] = zero_row();
    const std::string_view borders(whole);
    const auto& starts = cell_starts();
    std::size_t at = 0;
    for (std::size_t i = 0; i < row_cells; ++i) {
        const std::size_t cell_at = starts[i];
        if (!same_bytes(line.substr(at, cell_at - at), borders.substr(at, cell_at - at)))
            return false;
        const std::string_view cell = line.substr(cell_at, cell_width);
        if (!same_bytes(cell, marks.cells[i]) && !number(i, cell)) return false;
        at = cell_at + cell_width;
    }
    return same_bytes(line.substr(at), borders.substr(at));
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
    RowValues values;
    const bool row = each_cell(line, [&](std::size_t i, std::string_view cell) {
        values[i] = cell_number(cell);
        return values[i].has_value();
    });
    if (!row) return std::nullopt;
    return values;
}

bool is_row_line(std::string_view line)
{
    return each_cell(line, [](std::size_t, std::string_view cell) {
        const std::string_view text = cell_text(cell);
        return !text.empty() && is_real(text);
    });
}

std::optional<RowCells> read_row_cells(std::string_view line)
{
    RowCells cells;
    const bool row = each_cell(line, [&](std::size_t i, std::string_view cell) {
        cells.texts[i] = cell_text(cell);
        cells.values[i] = text_number(cells.texts[i]);
        return cells.values[i].has_value();
    });
    if (!row) return std::nullopt;
    return cells;
}

bool is_header_beginning(std::string_view text)
{
    const std::string& header = header_text();
    return !text.empty() && text.size() < header.size() && header.starts_with(text);
}

bool is_row_beginning(std::string_view text)
{
    const std::string& pattern = row_pattern();
    if (text.empty() || text.size() >= pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool fits =
            pattern[i] == cell_place ? may_stand_in_cell(text[i]) : text[i] == pattern[i];
        if (!fits) return false;
    }
    return true;
}

bool is_unended_row(std::string_view text)
{
    if (text.size() == line_width + 1 && text.back() == '\r') text.remove_suffix(1);
    return is_row_line(text);
}

TableEnd table_end(std::string_view head, std::string_view tail, std::uint64_t length)
{
    // A writer stopped in the header left nothing else: the file starts anew.
    TableEnd end;
    if (head.size() == length && is_header_beginning(head)) {
        end.torn = TornEnd::header;
        return end;
    }
    end.keep = length;
    const std::size_t last_end = tail.rfind(table_line_end);
    std::string_view last_line = tail;  // a file of one line, or one too long for a row
    if (last_end != std::string_view::npos)
        last_line = tail.substr(last_end + table_line_end.size());
    const bool whole_last_line = last_end != std::string_view::npos || tail.size() == length;
    if (whole_last_line && is_row_beginning(last_line)) {
        end.keep = length - last_line.size();
        end.torn = TornEnd::row;
        last_line = {};
    } else if (whole_last_line && is_unended_row(last_line)) {
        // A writer stopped just before its line end, or an editor that took
        // the last one away: the row itself is whole and stays.
        end.torn = TornEnd::unended_row;
        end.line_end_due = std::string_view(table_line_end).substr(last_line.size() - line_width);
        last_line = {};
    }
    if (end.keep == 0) return end;
    if (end.keep < header_text().size() || !head.starts_with(header_text()))
        end.fault = TableFault::no_header;
    else if (!last_line.empty())
        end.fault = TableFault::no_line_end;
    return end;
}

}  // namespace pitank::design
