// Plain decimals: a number written as an optional minus, whole digits with
// no needless leading zero, and optionally a point and decimals; fifteen
// digits at most, and not zero. Of such a text the nearest double, and how
// format_real and shortest_real write that double, follow from the text
// alone: a long table of them is listed without converting its numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitank {

// The text is a plain decimal.
bool is_plain_decimal(std::string_view text);

// The double nearest to the plain decimal, as parse_real reads it; none when
// the text is not plain.
std::optional<double> plain_decimal_value(std::string_view text);

// format_real(x, 0, 2) of the double x nearest to the text, when the text is
// a plain decimal of exactly two decimals: the text itself; else none.
std::optional<std::string_view> plain_two_decimals(std::string_view text);

// shortest_real of the double nearest to the text, when the text is a plain
// decimal that it writes in fixed point: the text without the zeros that end
// its decimals (and without its point when no decimal is left); else none.
std::optional<std::string_view> plain_shortest(std::string_view text);

// A tenth of the plain decimal, as a decimal: its point moved one place to
// the left ("10.05" gives "1.005", "5" gives "0.5"); none when the text is
// not plain.
std::optional<std::string> plain_tenth(std::string_view text);

}  // namespace pitank
