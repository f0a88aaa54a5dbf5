// The conversions from the C library, for a standard library without the
// floating-point to_chars and from_chars. strtod rounds correctly and
// printf writes the exact binary value (C's Annex F, which glibc and musl
// keep); the shortest text is the first precision whose nearest decimal, or
// the next one the other side of x, reads back to x. They follow the C
// locale's decimal point, which nothing in pitank changes.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "text/number_conversion.h"

namespace pitank::conversion {

namespace {
std::string printed(const char* format, int decimals, double x)
{
    const int size = std::snprintf(nullptr, 0, format, decimals, x);
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, decimals, x);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

// A decimal of `digits` significant digits (no sign): digits[0] is the
// first, of the power of ten `exponent`.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Reads scientific_text's "d.ddde+XX" of a positive x.
Decimal decimal_of(const std::string& scientific)
{
    Decimal d;
    const std::size_t e = scientific.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (scientific[i] != '.') d.digits += scientific[i];
    d.exponent = std::atoi(scientific.c_str() + e + 1);
    return d;
}

std::string exponent_text(int exponent)
{
    const int magnitude = std::abs(exponent);
    return std::string(exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

std::string scientific_of(const Decimal& d)
{
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    return text + exponent_text(d.exponent);
}

// What the decimal reads back as; infinity beyond the largest double.
double value_of(const Decimal& d)
{
    return std::strtod(scientific_of(d).c_str(), nullptr);
}

// The decimal of the same number of digits one unit of the last digit up
// (away_from_zero) or down.
Decimal stepped(Decimal d, bool up)
{
    const std::size_t n = d.digits.size();
    if (up) {
        std::size_t i = n;
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits = "1" + std::string(n - 1, '0');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    } else if (d.digits == "1" + std::string(n - 1, '0')) {
        d.digits = std::string(n, '9');
        --d.exponent;
    } else {
        std::size_t i = n;
        while (d.digits[i - 1] == '0') d.digits[--i] = '9';
        --d.digits[i - 1];
    }
    return d;
}

// The shortest decimal that reads back to a positive finite x and, of
// those, the nearest to it. The nearest decimal of a precision is the only
// one of its length that can read back, unless the interval of x is wider
// on the other side (x a power of two), where the next decimal may.
Decimal shortest_decimal(double x)
{
    constexpr int max_digits = 17;  // enough for every double
    for (int digits = 1; digits < max_digits; ++digits) {
        const Decimal nearest = decimal_of(scientific_text(x, digits - 1));
        const double back = value_of(nearest);
        if (back == x) return nearest;
        const Decimal other = stepped(nearest, back < x);
        if (value_of(other) == x) return other;
    }
    return decimal_of(scientific_text(x, max_digits - 1));
}

// The decimal in fixed point: all the digits of an integer as printf gives
// them, or the digits around the point.
std::string fixed_of(const Decimal& d, double x)
{
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= count - 1) return fixed_text(x, 0);
    if (d.exponent >= 0)
        return d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1) + "." +
               d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}
}  // namespace

std::optional<double> nearest_double(std::string_view text)
{
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    if (std::isinf(value)) return std::nullopt;
    return value;
}

std::string fixed_text(double x, int decimals)
{
    return printed("%.*f", decimals, x);
}

std::string scientific_text(double x, int decimals)
{
    return printed("%.*e", decimals, x);
}

std::string general_text(double x, int digits)
{
    return printed("%.*g", digits, x);
}

std::string shortest_text(double x)
{
    const std::string sign = std::signbit(x) ? "-" : "";
    if (std::isnan(x)) return sign + "nan";
    if (std::isinf(x)) return sign + "inf";
    if (x == 0) return sign + "0";
    const double magnitude = std::fabs(x);
    const Decimal d = shortest_decimal(magnitude);
    const std::string fixed = fixed_of(d, magnitude), scientific = scientific_of(d);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace pitank::conversion
