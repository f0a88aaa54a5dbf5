// Writes the number texts of a seeded set of doubles and decimals, one case a
// line, so that two builds of the number functions can be held against each
// other: a build whose standard library converts through <charconv> and one
// that converts through the C library, natively or in WebAssembly.
//   pitank_number_digits [COUNT]   COUNT cases of each kind (default 20000)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "text/numbers.h"

namespace {

using pitank::Rounding;

// The double of the bits, and back (std::bit_cast, which the web build's
// library lacks).
double double_of(std::uint64_t bits)
{
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The bits of a double, in hexadecimal: what it is, beyond any formatting.
std::string bits(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// Every text the number functions make of x.
void write_double(double x)
{
    std::string line = bits(x) + " " + pitank::shortest_real(x);
    if (std::isfinite(x)) {
        for (int d : {0, 2, 3, 6, 17}) line += " " + pitank::format_real(x, 0, d);
        for (int digits : {1, 4, 17}) line += " " + pitank::general_real(x, digits);
        line += " " + pitank::limit_text(x, Rounding::up) + " " +
                pitank::limit_text(x, Rounding::down) + " " +
                pitank::limit_text(x, Rounding::up, std::nextafter(x, -INFINITY));
    }
    std::printf("%s\n", line.c_str());
}

// A decimal text and the double it reads as, or "none".
void write_decimal(const std::string& text)
{
    const auto value = pitank::parse_real(text);
    std::printf("%s %s\n", text.c_str(), value ? bits(*value).c_str() : "none");
}

// The sum of two non-negative decimals written in fixed point.
std::string decimal_sum(std::string a, std::string b)
{
    const auto point = [](const std::string& s) { return s.find('.'); };
    std::size_t fa = a.size() - point(a) - 1, fb = b.size() - point(b) - 1;
    if (fa < fb) a += std::string(fb - fa, '0');
    if (fb < fa) b += std::string(fa - fb, '0');
    if (a.size() < b.size()) a.insert(0, b.size() - a.size(), '0');
    if (b.size() < a.size()) b.insert(0, a.size() - b.size(), '0');
    std::string sum(a.size(), '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] == '.') {
            sum[i] = '.';
            continue;
        }
        const int digit = (a[i] - '0') + (b[i] - '0') + carry;
        sum[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    return carry ? "1" + sum : sum;
}

// Half of a non-negative decimal written in fixed point, exactly: one more
// decimal where the last digit is odd.
std::string decimal_half(std::string a)
{
    if ((a.back() - '0') % 2 != 0) a += '0';
    std::string half(a.size(), '0');
    int rest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == '.') {
            half[i] = '.';
            continue;
        }
        const int value = rest * 10 + (a[i] - '0');
        half[i] = static_cast<char>('0' + value / 2);
        rest = value % 2;
    }
    return half;
}

// The exact decimal halfway between a positive finite x and the next double
// up: the hardest texts to read, whose rounding ties go to the even one.
std::string halfway_above(double x)
{
    constexpr int exact = 1100;  // decimals enough for every double's exact value
    const double gap = std::nextafter(x, INFINITY) - x;
    return decimal_sum(pitank::format_real(x, 0, exact),
                       decimal_half(pitank::format_real(gap, 0, exact)));
}

// The decimal as text in the number syntax: its digits with a point after
// `whole` of them (none when all are whole) and an exponent.
std::string decimal_text(const std::string& digits, std::size_t whole, int exponent, bool negative)
{
    std::string text = negative ? "-" : "";
    text += digits.substr(0, whole);
    if (whole < digits.size()) text += "." + digits.substr(whole);
    if (exponent != 0) text += "e" + std::to_string(exponent);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
    std::mt19937_64 random(20260224);
    const auto below = [&](std::uint64_t n) { return random() % n; };

    // Doubles of every magnitude: any bits but NaN's.
    for (int i = 0; i < count; ++i) {
        const double x = double_of(random());
        if (!std::isnan(x)) write_double(x);
    }
    // The powers of two, whose neighbours below lie closer than above, and
    // their neighbours; the extremes.
    for (int e = -1074; e <= 1023; ++e) {
        const double x = std::ldexp(1.0, e);
        for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, INFINITY)}) write_double(y);
    }
    for (double x : {0.0, -0.0, std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::min(), std::numeric_limits<double>::infinity()})
        write_double(x);
    // The exact ties of fixed point at up to three decimals: an odd number
    // over 2^(d+1) lies halfway between two texts of d decimals, which round
    // to the even one; and the neighbours of each.
    for (int d = 0; d <= 3; ++d)
        for (int odd = 1; odd < 4000; odd += 2)
            for (double sign : {1.0, -1.0}) {
                const double x = sign * std::ldexp(odd, -(d + 1));
                for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, INFINITY)})
                    write_double(y);
            }
    // Decimals of few digits, as entries and figures are: short decimals of
    // a power of ten near one, and what they read as.
    for (int i = 0; i < count; ++i) {
        const std::string digits = std::to_string(1 + below(999999));
        const int exponent = static_cast<int>(below(17)) - 8;
        const std::string text = decimal_text(digits, 1, exponent, below(2) == 0);
        write_decimal(text);
        if (const auto x = pitank::parse_real(text)) write_double(*x);
    }
    // Decimals of up to 30 digits anywhere in the range and beyond it.
    for (int i = 0; i < count; ++i) {
        std::string digits;
        const std::size_t length = 1 + below(30);
        for (std::size_t k = 0; k < length; ++k) digits += static_cast<char>('0' + below(10));
        // One draw a statement: the order of a call's arguments is the compiler's.
        const std::size_t whole = 1 + below(length);
        const int exponent = static_cast<int>(below(700)) - 360;
        write_decimal(decimal_text(digits, whole, exponent, below(2) == 0));
    }
    // The exact halfway points between doubles, normal and subnormal, and a
    // hair above them, given by the double below and what each reads as.
    for (int i = 0; i < count / 10; ++i) {
        const double mantissa = double_of(random() >> 12 | 0x3ff0000000000000);  // 1 to 2
        const double x = std::ldexp(mantissa, static_cast<int>(below(2098)) - 1074);
        if (!std::isfinite(x) || x == std::numeric_limits<double>::max() || x == 0) continue;
        const std::string halfway = halfway_above(x);
        std::printf("halfway %s", bits(x).c_str());
        for (const std::string& text : {halfway, halfway + "1"}) {
            const auto value = pitank::parse_real(text);
            std::printf(" %s", value ? bits(*value).c_str() : "none");
        }
        std::printf("\n");
    }
    return 0;
}
