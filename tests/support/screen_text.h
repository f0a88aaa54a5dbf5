// Reading the cell screen in tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pitank::test {

// The characters of n cells from column x, row y (from 1), as CP866 bytes.
std::string screen_text(int x, int y, int n);
// The characters of a whole row.
std::string screen_row(int y);
std::uint8_t char_at(int x, int y);
std::uint8_t attr_at(int x, int y);
// True when every cell of the rectangle has the attribute.
bool all_attr(int x1, int y1, int x2, int y2, std::uint8_t attribute);
// The item of the main menu (1-6) whose row the colour scheme's bar covers
// (columns 60-76, yellow on black); 0 when no row has it, -1 when more do.
int bar_item();
// A row as readable UTF-8 (for failure messages).
std::string row_utf8(int y);
// A CP866 text as UTF-8.
std::string utf8(std::string_view cp866);

}  // namespace pitank::test
