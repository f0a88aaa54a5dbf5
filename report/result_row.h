// One design as a row of the results table.
#pragma once

#include <array>
#include <string>

namespace pitank {

// The twelve cell texts of one row, each exactly 10 CP866 characters.
struct ResultRow {
    std::array<std::string, 12> cells;
};

// A quantity as a cell: a blank, its number with two decimals (or the zero
// mark "──" for an exact zero), blanks up to 10 characters, cut at 10.
std::string format_cell(double value);

// Turns the current design into a row and hands it to the chosen writer.
void output_results();

}  // namespace pitank
