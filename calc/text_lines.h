// Texts fitted to a terminal's width: counted in the characters it shows,
// packed into lines and broken at spaces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pitank::calculator {

// The columns of the terminal that the text above a table and every line of
// the help fit.
inline constexpr std::size_t terminal_columns = 80;

// Characters a UTF-8 text takes on a terminal: its code points.
std::size_t shown_width(std::string_view s);

// The items in lines no wider than `columns`, two spaces between the items
// of a line, each line ended; an item wider than a line stands on its own.
std::string packed_lines(const std::vector<std::string>& items, std::size_t columns);

// The text with each line wider than `columns` broken at its spaces, the
// lines it is broken into indented by `indent` spaces; a word wider than a
// line stays whole.
std::string wrapped_lines(std::string_view text, std::size_t columns, std::size_t indent);

}  // namespace pitank::calculator
