// Numbers as the program reads and writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pitank {

// The I/O code of a typed value that is no number.
inline constexpr int io_invalid_number = 106;

// A decimal number in exactly the syntax the program accepts: an optional
// sign, digits, optionally a point and digits, optionally E or e, an optional
// sign and digits. Anything else, or a value too large for a double, is none.
std::optional<double> parse_real(std::string_view text);

// Reads a number from typed lines: skips blanks and line ends, takes the next
// run of up to 64 characters above 32. A run that is no number gives 0 and
// leaves code 106 pending.
double read_real();

// Discards the rest of the typed line after a read_real.
void discard_line();

// x in fixed point with exactly d decimals, rounded from its exact binary
// value with ties to even, a leading minus when negative (not for -0), padded
// on the left with blanks to w characters and never cut.
std::string format_real(double x, int w, int d);

// The nearest integer, an exact half going to the even neighbour.
std::int64_t round_half_even(double x);

// Forgets any typed input not yet read.
void reset_typed_input();

}  // namespace pitank
