// The results table as CP866 text: its six header lines and one row for a
// design. Every line is written in two pieces, the entries (positions 1-63)
// and the results (64-153); the writer ends the second with the line end.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "design/quantities.h"

namespace pitank::design {

// Characters in every cell of a row.
inline constexpr std::size_t cell_width = 10;
// Cells in a row: the five entries, C1, L, C2 and the coil's four figures.
inline constexpr std::size_t row_cells = 12;
// Cells 1-5 (the entries) go in a line's first piece, 6-12 in the second.
inline constexpr std::size_t input_cells = 5;
// Characters in a whole line, without its line end.
inline constexpr std::size_t line_width = 153;
// The line end of every table line.
inline constexpr std::string_view table_line_end = "\r\n";

// One line of the table in its two pieces.
struct TableLine {
    std::string inputs;   // positions 1-63
    std::string results;  // positions 64-153
};

// The twelve cell texts of one row, each exactly cell_width characters.
struct TableRow {
    std::array<std::string, row_cells> cells;
};

// The six lines of the table's header.
const std::array<TableLine, 6>& table_header();

// What an exact zero shows in a cell instead of its number.
std::string_view zero_mark();

// A quantity as a cell: a blank, its number with two decimals (or the zero
// mark for an exact zero), blanks up to 10 characters, cut at 10.
std::string format_cell(double value);

// The row of a design: the entries, the network's C1, L and C2, the sizes in
// millimetres, the turns and the wire. A coil not designed is all zeros.
TableRow table_row(const Entries& entries, const Network& network, const CoilSizes& sizes,
                   const Coil& coil);

// The row as a table line: every cell after its border, the closing border
// at the end of the second piece.
TableLine row_line(const TableRow& row);

}  // namespace pitank::design
