// Reading back the text of a results table: which lines are its header and
// what a row's cells hold.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "design/table_text.h"

namespace pitank::design {

// The values of a row's twelve cells, in the order of table_row; a cell
// with the zero mark holds none.
using RowValues = std::array<std::optional<double>, row_cells>;

// The line (CP866, without its line end) is header line n (0 to 5).
bool is_header_line(std::size_t n, std::string_view line);

// The values of a row line (CP866, without its line end); none when the line
// is not a row as table_row and row_line make one.
std::optional<RowValues> read_row_line(std::string_view line);

// read_row_line would give the line's values; found without converting them.
bool is_row_line(std::string_view line);

// The number texts of a row's twelve cells, as they show them without their
// blanks (and without a point that a cut left last); empty for a zero mark.
using RowTexts = std::array<std::string_view, row_cells>;

// A row's values and the texts they were read from, in the line.
struct RowCells {
    RowValues values;
    RowTexts texts;
};

// What read_row_line gives of the line, with the texts of its values; none
// when it gives none.
std::optional<RowCells> read_row_cells(std::string_view line);

// Bytes of a table file's beginning that tell whether it is one: the six
// header lines with their line ends.
inline constexpr std::size_t header_bytes = 6 * (line_width + table_line_end.size());
// Bytes of its end that show a torn last row: the longest (a whole row and
// the CR of its line end) and the line end before it.
inline constexpr std::size_t end_bytes = line_width + 1 + table_line_end.size();

// The text (from a file's first byte) is a proper beginning of the six
// header lines with their line ends: something of them, not all.
bool is_header_beginning(std::string_view text);

// The text (a last line, without a line end) is the beginning of a row line:
// the borders where a row has them and in its cells only what a cell shows
// (blanks, digits, the point, the minus, the zero mark), shorter than a row.
bool is_row_beginning(std::string_view text);

// The text (a last line) is a whole row that lost its line end, or the LF of
// it: every byte of the row is there, so it is ended, never cut.
bool is_unended_row(std::string_view text);

// What a writer that was stopped left at the end of a table file.
enum class TornEnd : std::uint8_t {
    none,
    row,          // the beginning of a row, after the last line end: cut off
    header,       // only the beginning of the header, the whole file: cut off
    unended_row,  // a whole last row without its line end: the line end added
};

// Why a file is not a table that rows can be added to.
enum class TableFault : std::uint8_t {
    none,         // a table, or nothing at all
    no_header,    // it does not begin with the table's header
    no_line_end,  // its last line has no line end
};

// What a writer does with a file before its rows: keep all of it, or all
// but the torn end that no writer finished, and what it then is.
struct TableEnd {
    std::uint64_t keep = 0;
    TornEnd torn = TornEnd::none;
    TableFault fault = TableFault::none;  // of the bytes kept
    std::string_view line_end_due;        // what an unended last row still needs
};

// The end of a file of the length, from its first bytes (header_bytes, or
// all of a shorter file) and its last (end_bytes, or all of a shorter one).
TableEnd table_end(std::string_view head, std::string_view tail, std::uint64_t length);

}  // namespace pitank::design
