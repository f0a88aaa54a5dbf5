#include "text/numbers.h"

#include <cmath>
#include <limits>

#include "text/number_conversion.h"

namespace pitank {

namespace {
bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Moves i past a run of digits; false when there is none.
bool skip_digits(std::string_view s, std::size_t& i)
{
    const std::size_t start = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    return i > start;
}

bool skip_sign(std::string_view s, std::size_t& i)
{
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    return true;
}

// What the text is in the number syntax.
enum class Syntax { none, without_exponent, with_exponent };

Syntax syntax_of(std::string_view s)
{
    std::size_t i = 0;
    skip_sign(s, i);
    if (!skip_digits(s, i)) return Syntax::none;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!skip_digits(s, i)) return Syntax::none;
    }
    bool exponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        skip_sign(s, i);
        if (!skip_digits(s, i)) return Syntax::none;
        exponent = true;
    }
    if (i != s.size()) return Syntax::none;
    return exponent ? Syntax::with_exponent : Syntax::without_exponent;
}

bool well_formed(std::string_view s)
{
    return syntax_of(s) != Syntax::none;
}

// A decimal of a few significant digits: mantissa * 10^exponent.
struct Decimal {
    bool negative = false;
    std::uint64_t mantissa = 0;  // `digits` digits, or 0 for zero
    int exponent = 0;            // of the last digit
};

std::uint64_t power_of_ten(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// x rounded to the nearest decimal of the given significant digits (1 to
// 17), from its exact binary value.
Decimal nearest_decimal(double x, int digits)
{
    const std::string text = conversion::scientific_text(x, digits - 1);
    // "-d.ddde+XX": the sign, the digits around the point, the exponent.
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; text[i] != 'e'; ++i)
        if (is_digit(text[i]))
            d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
    d.exponent = std::stoi(text.substr(i + 1)) - (digits - 1);
    return d;
}

// The decimal one unit of its last digit further from zero, or nearer,
// keeping its number of digits.
Decimal stepped(Decimal d, int digits, bool away_from_zero)
{
    const std::uint64_t top = power_of_ten(digits), bottom = power_of_ten(digits - 1);
    if (away_from_zero) {
        if (++d.mantissa == top) {
            d.mantissa = bottom;
            ++d.exponent;
        }
    } else if (d.mantissa == bottom) {
        d.mantissa = top - 1;
        --d.exponent;
    } else {
        --d.mantissa;
    }
    return d;
}

// Without the trailing zeros of its mantissa: equal values, equal decimals.
Decimal trimmed(Decimal d)
{
    while (d.mantissa != 0 && d.mantissa % 10 == 0) {
        d.mantissa /= 10;
        ++d.exponent;
    }
    return d;
}

// The decimal in the program's number syntax, as %g writes it for the
// digits: fixed point, or an exponent for a number below 1e-4 or of more
// whole digits than the digits given; no trailing zeros.
std::string decimal_text(Decimal d, int digits)
{
    d = trimmed(d);
    if (d.mantissa == 0) return "0";
    const std::string m = std::to_string(d.mantissa);
    const int count = static_cast<int>(m.size());
    const int leading = d.exponent + count - 1;  // the exponent of the first digit
    std::string text = d.negative ? "-" : "";
    if (leading < -4 || leading >= digits)
        return text + m.substr(0, 1) + (count > 1 ? "." + m.substr(1) : "") + "e" +
               std::to_string(leading);
    if (d.exponent >= 0) return text + m + std::string(static_cast<std::size_t>(d.exponent), '0');
    const int whole = count + d.exponent;  // digits before the point
    if (whole > 0)
        return text + m.substr(0, static_cast<std::size_t>(whole)) + "." +
               m.substr(static_cast<std::size_t>(whole));
    return text + "0." + std::string(static_cast<std::size_t>(-whole), '0') + m;
}

// What the decimal reads back as; beyond the range of a double, the
// infinity of its sign.
double read_back(const Decimal& d, int digits)
{
    const auto value = parse_real(decimal_text(d, digits));
    if (value) return *value;
    return d.negative ? -std::numeric_limits<double>::infinity()
                      : std::numeric_limits<double>::infinity();
}

// x rounded in the direction to the given significant digits, as it reads
// back: the nearest decimal, or the next one the other side of x; none when
// that cannot be read back.
std::optional<Decimal> rounded(double x, int digits, Rounding rounding)
{
    if (!std::isfinite(x)) return std::nullopt;
    Decimal d = nearest_decimal(x, digits);
    const double back = read_back(d, digits);
    const bool short_of_x = rounding == Rounding::up ? back < x : back > x;
    if (short_of_x) d = stepped(d, digits, (rounding == Rounding::up) != d.negative);
    if (!std::isfinite(read_back(d, digits))) return std::nullopt;
    return d;
}

bool same_value(const Decimal& a, const Decimal& b)
{
    const Decimal x = trimmed(a), y = trimmed(b);
    if (x.mantissa == 0 || y.mantissa == 0) return x.mantissa == y.mantissa;
    return x.negative == y.negative && x.mantissa == y.mantissa && x.exponent == y.exponent;
}
}  // namespace

std::optional<double> parse_real(std::string_view text)
{
    if (!well_formed(text)) return std::nullopt;
    return conversion::nearest_double(text);
}

bool is_real(std::string_view text)
{
    // Without an exponent a double holds every number of fewer than 309
    // whole digits.
    constexpr std::size_t always_in_range = 300;
    const Syntax syntax = syntax_of(text);
    if (syntax == Syntax::none) return false;
    if (text.size() < always_in_range && syntax == Syntax::without_exponent) return true;
    return conversion::nearest_double(text).has_value();
}

std::string format_real(double x, int w, int d)
{
    if (d < 0) d = 0;
    if (x == 0) x = 0.0;  // a negative zero shows without its minus
    std::string text = conversion::fixed_text(x, d);
    if (w > 0 && text.size() < static_cast<std::size_t>(w))
        text.insert(0, static_cast<std::size_t>(w) - text.size(), ' ');
    return text;
}

std::string general_real(double x, int digits)
{
    return conversion::general_text(x, digits);
}

std::string shortest_real(double x)
{
    return conversion::shortest_text(x);
}

std::int64_t round_half_even(double x)
{
    return static_cast<std::int64_t>(std::nearbyint(x));
}

std::string limit_text(double limit, Rounding rounding, std::optional<double> refused)
{
    // Four digits are enough to act on; more only where the refused value
    // would round to the same text. Seventeen digits tell every two doubles
    // apart, and the nearest decimal of so many reads back to the double.
    constexpr int first_digits = 4, last_digits = 17;
    if (!std::isfinite(limit)) return std::isnan(limit) ? "nan" : limit < 0 ? "-inf" : "inf";
    for (int digits = first_digits; digits <= last_digits; ++digits) {
        const auto quoted = rounded(limit, digits, rounding);
        if (!quoted) continue;
        const auto other = refused ? rounded(*refused, digits, rounding) : std::nullopt;
        if (!refused || !other || !same_value(*quoted, *other))
            return decimal_text(*quoted, digits);
    }
    return decimal_text(nearest_decimal(limit, last_digits), last_digits);
}

}  // namespace pitank
