// The conversions between doubles and decimal text that the number functions
// stand on, as the C library's printf and the C++ <charconv> define them. A
// standard library with the floating-point to_chars and from_chars has them
// from there (number_conversion_charconv.cpp); one without has them from
// the C library (number_conversion_portable.cpp), to the same digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitank::conversion {

// The double nearest to a decimal already checked against the number syntax
// (digits with an optional point, exponent and signs), ties to even; none
// when its magnitude rounds beyond the largest double, a zero of its sign
// when it rounds below the least.
std::optional<double> nearest_double(std::string_view text);

// x with exactly `decimals` digits after the point, rounded from its exact
// binary value with ties to even: printf's "%.*f".
std::string fixed_text(double x, int decimals);

// x with one digit, the point and `decimals` digits, then "e", the sign and
// at least two digits of the exponent, rounded from its exact binary value
// with ties to even: printf's "%.*e".
std::string scientific_text(double x, int decimals);

// x to `digits` significant digits, in fixed point or with an exponent as
// scientific_text writes it (for an exponent below -4 or of `digits` or
// more), without trailing zeros: printf's "%.*g".
std::string general_text(double x, int digits);

// The shortest text that reads back to x, the digits nearest to x among the
// shortest, in fixed point (all the digits of an integer) or with an
// exponent as in scientific_text, whichever is shorter, fixed point on a
// tie: std::to_chars without a format.
std::string shortest_text(double x);

}  // namespace pitank::conversion
