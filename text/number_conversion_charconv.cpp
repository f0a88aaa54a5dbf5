#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "text/number_conversion.h"

namespace pitank::conversion {

namespace {
// Wide enough for every double in fixed point with the decimals asked for:
// 309 whole digits, the sign and the point.
std::size_t room_for(int decimals)
{
    return static_cast<std::size_t>(decimals) + 400;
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
            if (c >= '0' && c <= '9' && value < 1'000'000) value = value * 10 + (c - '0');
        exponent += negative ? -value : value;
    }
    return exponent > 0;
}

// The text that write puts between the two ends it is given, room bytes
// apart: on the stack when they fit there, as nearly every number's do, so
// that a listing of millions of numbers makes no buffer for each.
template <class Write>
std::string written(std::size_t room, Write write)
{
    constexpr std::size_t on_stack = 512;
    if (room <= on_stack) {
        std::array<char, on_stack> buffer;  // to_chars sets every byte that is read
        return std::string(buffer.data(), write(buffer.data(), buffer.data() + room));
    }
    std::vector<char> buffer(room);
    return std::string(buffer.data(), write(buffer.data(), buffer.data() + room));
}

// x in fixed point with up to three decimals, when x times ten to them is
// below 2^53, as nearly every figure of a listing is: its exact binary value
// scaled and rounded to a whole number, ties to the even one, in integer
// arithmetic, which takes a fraction of the time of the general way. None
// elsewhere.
std::optional<std::string> small_fixed(double x, int decimals)
{
    constexpr int most_decimals = 3;  // 2^53 times 10^3 is below 2^63
    if (decimals < 0 || decimals > most_decimals || !std::isfinite(x)) return std::nullopt;
    std::uint64_t scale = 1;
    for (int d = 0; d < decimals; ++d) scale *= 10;
    const double size = std::fabs(x);
    if (!(size * static_cast<double>(scale) < 0x1p53)) return std::nullopt;
    int exponent = 0;
    const double fraction = std::frexp(size, &exponent);  // in [0.5, 1), or 0
    // size is mantissa times two to the exponent, both exactly.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const std::uint64_t scaled = mantissa * scale;
    std::uint64_t whole = 0;  // a shift of 64 or more leaves less than a half
    if (exponent >= 0) {
        whole = scaled << exponent;
    } else if (exponent > -64) {
        const int shift = -exponent;
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        const std::uint64_t rest = scaled & ((half << 1) - 1);
        whole = scaled >> shift;
        if (rest > half || (rest == half && whole % 2 == 1)) ++whole;
    }
    // The digits from the last, the point after `decimals` of them, and at
    // least one whole digit.
    std::array<char, 32> buffer;
    char* const end = buffer.data() + buffer.size();
    char* first = end;
    int digits = 0;
    do {
        *--first = static_cast<char>('0' + whole % 10);
        whole /= 10;
        if (++digits == decimals) *--first = '.';
    } while (whole != 0 || digits <= decimals);
    if (std::signbit(x)) *--first = '-';
    return std::string(first, end);
}

std::string formatted(double x, std::chars_format format, int decimals)
{
    return written(room_for(decimals), [&](char* first, char* last) {
        return std::to_chars(first, last, x, format, decimals).ptr;
    });
}
}  // namespace

std::optional<double> nearest_double(std::string_view text)
{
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

std::string fixed_text(double x, int decimals)
{
    if (auto text = small_fixed(x, decimals)) return *std::move(text);
    return formatted(x, std::chars_format::fixed, decimals);
}

std::string scientific_text(double x, int decimals)
{
    return formatted(x, std::chars_format::scientific, decimals);
}

std::string general_text(double x, int digits)
{
    return formatted(x, std::chars_format::general, digits);
}

std::string shortest_text(double x)
{
    return written(room_for(0),
                   [&](char* first, char* last) { return std::to_chars(first, last, x).ptr; });
}

}  // namespace pitank::conversion
