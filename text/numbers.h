// Numbers as the program writes them and as its number syntax reads them:
// pure text, no input or output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pitank {

// A decimal number in exactly the syntax the program accepts: an optional
// sign, digits, optionally a point and digits, optionally E or e, an optional
// sign and digits. Anything else, or a value too large for a double, is none.
std::optional<double> parse_real(std::string_view text);

// x in fixed point with exactly d decimals, rounded from its exact binary
// value with ties to even, a leading minus when negative (not for -0), padded
// on the left with blanks to w characters and never cut.
std::string format_real(double x, int w, int d);

// The nearest integer, an exact half going to the even neighbour.
std::int64_t round_half_even(double x);

}  // namespace pitank
