// format_real with any double, width and number of decimals: the text is
// the exactly rounded fixed-point value with exactly d decimals (ties to
// even, as the C library prints), padded to the width and never cut, and
// zero has no minus.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "text/numbers.h"

namespace {

using pitank::fuzz::require;

constexpr int lowest_width = -300;
constexpr int widths = 901;    // -300 to 600
constexpr int decimals = 401;  // 0 to 400

// The C library's fixed-point text of x with d decimals, padded to w.
std::string printed(double x, int w, int d)
{
    std::vector<char> buffer(1024);
    const int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", d, x == 0 ? 0.0 : x);
    std::string text(buffer.data(), static_cast<std::size_t>(n));
    if (w > n) text.insert(0, static_cast<std::size_t>(w - n), ' ');
    return text;
}

std::string describe(double x, int w, int d)
{
    char text[64];
    std::snprintf(text, sizeof text, "format_real(%a, %d, %d)", x, w, d);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double) + 4) return 0;
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    const int w = lowest_width + (data[8] | data[9] << 8) % widths;
    const int d = (data[10] | data[11] << 8) % decimals;
    const std::string text = pitank::format_real(x, w, d);
    if (!std::isfinite(x)) return 0;  // the program never formats one

    const std::string where = describe(x, w, d);
    const std::size_t blanks = text.find_first_not_of(' ');
    require(blanks != std::string::npos, where + " gave only blanks");
    const std::string number = text.substr(blanks);
    require(blanks == 0 || static_cast<int>(text.size()) == w, where + ": padded past the width");
    require(static_cast<int>(text.size()) >= w, where + ": narrower than the width");
    const std::size_t point = number.find('.');
    require(d == 0 ? point == std::string::npos : number.size() - point - 1 == std::size_t(d),
            where + " has not exactly " + std::to_string(d) + " decimals: " + text);
    require(number[0] != '-' || x < 0, where + " has a minus: " + text);
    require(number[0] == '-' || x >= 0, where + " lost its minus: " + text);
    require(text == printed(x, w, d), where + " gave " + text + ", not " + printed(x, w, d));
    return 0;
}
