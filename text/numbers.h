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

// parse_real would give a value for the text; found without converting it
// where no value of that syntax and length can be too large for a double.
bool is_real(std::string_view text);

// x in fixed point with exactly d decimals, rounded from its exact binary
// value with ties to even, a leading minus when negative (not for -0), padded
// on the left with blanks to w characters and never cut.
std::string format_real(double x, int w, int d);

// x to the significant digits (1 or more), in fixed point or with an
// exponent ("6.403", "1.235e+05", "1e-05") as printf's %g writes it.
std::string general_real(double x, int digits);

// The shortest text that reads back to x (the nearest to x of the shortest),
// in fixed point or with an exponent ("1e-05", "1.5e+300") as std::to_chars
// writes it without a format: the full precision of csv and json.
std::string shortest_real(double x);

// The nearest integer, an exact half going to the even neighbour.
std::int64_t round_half_even(double x);

// Which way a limit is rounded for a message: a least value up, so that
// the value offered is enough, a greatest value down.
enum class Rounding { up, down };

// A finite limit as a message quotes it beside the value it refused: in
// the program's number syntax (such as 6.4032 or 1.797e307), rounded to four
// significant digits, or as many more as it takes to tell it from the
// refused value rounded the same way; read back, it is never below the
// limit when rounded up and never above it when rounded down.
std::string limit_text(double limit, Rounding rounding, std::optional<double> refused = {});

}  // namespace pitank
