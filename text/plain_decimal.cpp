#include "text/plain_decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace pitank {

namespace {

// Fifteen digits: every decimal of so many stands for a double of its own,
// the shortest text that reads back to it is its own digits, and as a whole
// number it is exact in a double.
constexpr std::size_t most_digits = 15;

// The powers of ten up to the most digits, each exact in a double.
constexpr std::array<double, most_digits + 1> powers_of_ten = [] {
    std::array<double, most_digits + 1> p{};
    double x = 1;
    for (double& power : p) {
        power = x;
        x *= 10;
    }
    return p;
}();

struct Parts {
    bool negative = false;
    std::string_view whole;     // digits before the point
    std::string_view decimals;  // digits after it, if any
};

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view digits_from(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && is_digit(text[end])) ++end;
    return text.substr(at, end - at);
}

std::optional<Parts> plain_parts(std::string_view text)
{
    Parts parts;
    parts.negative = text.starts_with('-');
    std::size_t at = parts.negative ? 1 : 0;
    parts.whole = digits_from(text, at);
    if (parts.whole.empty() || (parts.whole.size() > 1 && parts.whole[0] == '0')) return {};
    at += parts.whole.size();
    if (at < text.size() && text[at] == '.') {
        parts.decimals = digits_from(text, at + 1);
        if (parts.decimals.empty()) return {};
        at += 1 + parts.decimals.size();
    }
    if (at != text.size() || parts.whole.size() + parts.decimals.size() > most_digits) return {};
    // Only a zero has a whole part of 0 and no decimal but zeros.
    if (parts.whole == "0" && parts.decimals.find_first_not_of('0') == std::string_view::npos)
        return {};
    return parts;
}

std::string_view without_trailing_zeros(std::string_view digits)
{
    const std::size_t last = digits.find_last_not_of('0');
    return digits.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// The length of the shortest text in fixed point and with an exponent (one
// digit, the point and the rest, "e", its sign and two digits, as no
// exponent of so few digits needs three), without the minus.
bool fixed_is_shortest(const Parts& parts, std::string_view decimals)
{
    const std::size_t fixed = parts.whole.size() + (decimals.empty() ? 0 : 1 + decimals.size());
    std::size_t significant = 0;
    if (parts.whole != "0")
        significant = decimals.empty() ? without_trailing_zeros(parts.whole).size()
                                       : parts.whole.size() + decimals.size();
    else
        significant = decimals.size() - decimals.find_first_not_of('0');
    const std::size_t scientific = significant + (significant > 1 ? 1 : 0) + 4;
    return fixed <= scientific;
}

}  // namespace

bool is_plain_decimal(std::string_view text)
{
    return plain_parts(text).has_value();
}

std::optional<double> plain_decimal_value(std::string_view text)
{
    // One walk over the text, as plain_parts checks it: a table's listing
    // reads every cell here.
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t at = negative ? 1 : 0;
    const std::size_t whole_at = at;
    std::uint64_t mantissa = 0;
    while (at < text.size() && is_digit(text[at]))
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[at++] - '0');
    const std::size_t whole = at - whole_at;
    if (whole == 0 || (whole > 1 && text[whole_at] == '0')) return std::nullopt;
    std::size_t decimals = 0;
    if (at < text.size() && text[at] == '.') {
        const std::size_t decimals_at = ++at;
        while (at < text.size() && is_digit(text[at]))
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[at++] - '0');
        decimals = at - decimals_at;
        if (decimals == 0) return std::nullopt;
    }
    if (at != text.size() || whole + decimals > most_digits || mantissa == 0) return std::nullopt;
    // Both exact, so that the one division rounds once, to the nearest.
    const double value = static_cast<double>(mantissa) / powers_of_ten[decimals];
    return negative ? -value : value;
}

std::optional<std::string_view> plain_two_decimals(std::string_view text)
{
    const auto parts = plain_parts(text);
    if (!parts || parts->decimals.size() != 2) return std::nullopt;
    return text;
}

std::optional<std::string_view> plain_shortest(std::string_view text)
{
    const auto parts = plain_parts(text);
    if (!parts) return std::nullopt;
    const std::string_view decimals = without_trailing_zeros(parts->decimals);
    if (!fixed_is_shortest(*parts, decimals)) return std::nullopt;
    const std::size_t whole_end = (parts->negative ? 1 : 0) + parts->whole.size();
    return text.substr(0, decimals.empty() ? whole_end : whole_end + 1 + decimals.size());
}

std::optional<std::string> plain_tenth(std::string_view text)
{
    const auto parts = plain_parts(text);
    if (!parts) return std::nullopt;
    std::string tenth = parts->negative ? "-" : "";
    if (parts->whole.size() == 1)
        tenth += "0";
    else
        tenth += parts->whole.substr(0, parts->whole.size() - 1);
    tenth += '.';
    tenth += parts->whole.back();
    tenth += parts->decimals;
    return tenth;
}

}  // namespace pitank
