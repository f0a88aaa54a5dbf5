#include "calc/frequency_sweep.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "calc/calc_texts.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

// Digits enough for any frequency a step can reach, and few enough that
// adding a step costs nothing.
constexpr std::size_t most_digits = 40;

// A number as a whole number of units of 10^-scale: digits, most significant
// first, without a sign.
struct Decimal {
    std::string digits;
    long scale = 0;
};

// The number's exact decimal value; none when it has a sign of minus or is
// too long to step through.
std::optional<Decimal> decimal_of(std::string_view text)
{
    if (!parse_real(text)) return std::nullopt;
    if (text.starts_with('-')) return std::nullopt;
    if (text.starts_with('+')) text.remove_prefix(1);
    const std::size_t e = text.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view power = text.substr(e + 1);
        const bool negative = power.starts_with('-');
        const std::string_view digits = power.substr(power.find_first_of("0123456789"));
        for (char c : digits) {
            exponent = exponent * 10 + (c - '0');
            if (exponent > 1000) return std::nullopt;
        }
        if (negative) exponent = -exponent;
        text = text.substr(0, e);
    }
    Decimal d;
    const std::size_t point = text.find('.');
    d.digits = std::string(text.substr(0, point));
    if (point != std::string_view::npos) {
        d.digits += text.substr(point + 1);
        d.scale = static_cast<long>(text.size() - point - 1);
    }
    d.scale -= exponent;
    if (d.scale < 0) {
        d.digits.append(static_cast<std::size_t>(-d.scale), '0');
        d.scale = 0;
    }
    d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
    if (d.digits.size() > most_digits || d.scale > static_cast<long>(most_digits))
        return std::nullopt;
    return d;
}

// The three numbers at one scale, each as many digits wide, with a digit to
// spare for the step past STOP.
struct Range {
    std::string start, stop, step;
    long scale = 0;
};

std::optional<Range> range_of(std::string_view text)
{
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos)
        return std::nullopt;
    std::array<std::optional<Decimal>, 3> parts{
        decimal_of(text.substr(0, first)),
        decimal_of(text.substr(first + 1, second - first - 1)),
        decimal_of(text.substr(second + 1)),
    };
    if (!parts[0] || !parts[1] || !parts[2]) return std::nullopt;
    Range r;
    for (const auto& p : parts) r.scale = std::max(r.scale, p->scale);
    std::size_t width = 0;
    for (auto& p : parts) {
        p->digits.append(static_cast<std::size_t>(r.scale - p->scale), '0');
        width = std::max(width, p->digits.size());
    }
    // A whole digit before the point, and one to spare for the sum past STOP.
    width = std::max(width, static_cast<std::size_t>(r.scale) + 1) + 1;
    for (auto& p : parts) p->digits.insert(0, width - p->digits.size(), '0');
    r.start = parts[0]->digits;
    r.stop = parts[1]->digits;
    r.step = parts[2]->digits;
    // Digits of one width compare as their numbers do.
    if (r.stop < r.start || r.step.find_first_not_of('0') == std::string::npos) return std::nullopt;
    return r;
}

// a += b, both of one width; the sum fits, since the width has a spare digit.
void add(std::string& a, const std::string& b)
{
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int sum = (a[i] - '0') + (b[i] - '0') + carry;
        a[i] = static_cast<char>('0' + sum % 10);
        carry = sum / 10;
    }
}

// The number's text: no leading zeros but the one before the point.
std::string text_of(const std::string& digits, long scale)
{
    const auto s = static_cast<std::size_t>(scale);
    const std::size_t whole_end = digits.size() - s;
    const std::size_t first = std::min(digits.find_first_not_of('0'), whole_end - 1);
    std::string text = digits.substr(first, whole_end - first);
    if (s > 0) text += "." + digits.substr(whole_end);
    return text;
}

}  // namespace

std::optional<std::string> sweep_problem(std::string_view text, std::string_view option)
{
    if (range_of(text)) return std::nullopt;
    return texts::bad_sweep(option, text);
}

void sweep_frequencies(std::string_view text, const FrequencyAction& action)
{
    const auto range = range_of(text);
    if (!range) return;
    // STOP is at most 40 digits, and a step adds at least one unit: the
    // value passes STOP before it can overflow the width.
    for (std::string value = range->start; value <= range->stop; add(value, range->step)) {
        const std::string typed = text_of(value, range->scale);
        if (!action(Frequency{*parse_real(typed), typed, std::nullopt})) return;
    }
}

}  // namespace pitank::calculator
