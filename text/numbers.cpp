#include "text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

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

bool well_formed(std::string_view s)
{
    std::size_t i = 0;
    skip_sign(s, i);
    if (!skip_digits(s, i)) return false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!skip_digits(s, i)) return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        skip_sign(s, i);
        if (!skip_digits(s, i)) return false;
    }
    return i == s.size();
}

// The parser's "out of range" is either an overflow (no number) or an
// underflow (a value too small to tell from zero, which reads as zero). Only
// the decimal exponent of the first significant digit tells them apart.
bool overflows(std::string_view s)
{
    const std::size_t mantissa_end = std::min(s.find_first_of("eE"), s.size());
    const std::string_view mantissa = s.substr(0, mantissa_end);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    long long exponent = first < point ? static_cast<long long>(point - first) - 1
                                       : -static_cast<long long>(first - point);
    if (mantissa_end < s.size()) {
        const std::string_view e = s.substr(mantissa_end + 1);
        const bool negative = e[0] == '-';
        long long value = 0;
        for (char c : e)
            if (is_digit(c) && value < 1'000'000) value = value * 10 + (c - '0');
        exponent += negative ? -value : value;
    }
    return exponent > 0;
}
}  // namespace

std::optional<double> parse_real(std::string_view text)
{
    if (!well_formed(text)) return std::nullopt;
    const std::size_t start = text[0] == '+' ? 1 : 0;  // from_chars takes no plus
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (overflows(text)) return std::nullopt;
        return text[0] == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string format_real(double x, int w, int d)
{
    if (d < 0) d = 0;
    if (x == 0) x = 0.0;  // a negative zero shows without its minus
    std::vector<char> buffer(static_cast<std::size_t>(d) + 400);
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, d);
    std::string text(buffer.data(), result.ptr);
    if (w > 0 && text.size() < static_cast<std::size_t>(w))
        text.insert(0, static_cast<std::size_t>(w) - text.size(), ' ');
    return text;
}

std::int64_t round_half_even(double x)
{
    return static_cast<std::int64_t>(std::nearbyint(x));
}

}  // namespace pitank
