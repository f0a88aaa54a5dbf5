// Plain decimals against the general conversions: whatever the plain reading
// gives is what parse_real, format_real and shortest_real give, and it
// declines every text they could write otherwise.
#include "text/plain_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "text/numbers.h"

namespace pitank::test {
namespace {

bool same_double(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whatever the plain reading gives of the text is the general conversions'
// (zero, which the table shows as its mark, never plain); true when it gave
// a text for two decimals, false when it declined.
void expect_as_general(const std::string& text)
{
    const auto x = parse_real(text);
    ASSERT_TRUE(x) << text;
    if (const auto value = plain_decimal_value(text)) {
        EXPECT_TRUE(same_double(*value, *x)) << text;
        EXPECT_NE(*x, 0) << text;
    }
    if (const auto two = plain_two_decimals(text)) {
        EXPECT_EQ(*two, format_real(*x, 0, 2)) << text;
    }
    if (const auto shortest = plain_shortest(text)) {
        EXPECT_EQ(*shortest, shortest_real(*x)) << text;
    }
}

struct PlainCase {
    const char* text;
    bool plain;
    bool two_decimals;     // the text is format_real's at two decimals
    const char* shortest;  // nullptr: declined
};

TEST(PlainDecimal, GivesTheGeneralConversionsTextsOrDeclines)
{
    // clang-format off
    const PlainCase cases[] = {
        {"2000.00",           true,  true,  "2000"},
        {"254.65",            true,  true,  "254.65"},
        {"-254.65",           true,  true,  "-254.65"},
        {"0.05",              true,  true,  "0.05"},
        {"-0.05",             true,  true,  "-0.05"},
        {"0.50",              true,  true,  "0.5"},
        {"10.10",             true,  true,  "10.1"},
        {"999999.99",         true,  true,  "999999.99"},
        {"12345678901.23",    true,  true,  "12345678901.23"},
        {"1234567890123.45",  true,  true,  "1234567890123.45"},
        {"3",                 true,  false, "3"},
        {"1234567",           true,  false, "1234567"},
        {"10000",             true,  false, "10000"},     // a tie: fixed point
        {"100000",            true,  false, nullptr},     // 1e+05
        {"120000",            true,  false, "120000"},
        {"1200000.0",         true,  false, "1200000"},
        {"12000000",          true,  false, nullptr},     // 1.2e+07
        {"0.001",             true,  false, "0.001"},     // a tie: fixed point
        {"0.0001",            true,  false, nullptr},     // 1e-04
        {"0.00012",           true,  false, "0.00012"},   // a tie: fixed point
        {"0.000012",          true,  false, nullptr},     // 1.2e-05
        {"0.0012",            true,  false, "0.0012"},
        {"14.175",            true,  false, "14.175"},
        {"1.005",             true,  false, "1.005"},
        {"0.1",               true,  false, "0.1"},
        {"123456789012345",   true,  false, "123456789012345"},
        {"1.23456789012345",  true,  false, "1.23456789012345"},
        {"1234567890123.456", false, false, nullptr},     // 16 digits
        {"1.234567890123456", false, false, nullptr},
        {"0.00",              false, false, nullptr},     // zero
        {"-0.00",             false, false, nullptr},
        {"0",                 false, false, nullptr},
        {"007.50",            false, false, nullptr},     // leading zeros
        {"-01.00",            false, false, nullptr},
        {"+1.50",             false, false, nullptr},     // a plus sign
        {"1.5e2",             false, false, nullptr},     // an exponent
        {"1E2",               false, false, nullptr},
        {"1.",                false, false, nullptr},
        {"-",                 false, false, nullptr},
        {"",                  false, false, nullptr},
        {" 1.00",             false, false, nullptr},
        {"1,00",              false, false, nullptr},
    };
    // clang-format on
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(is_plain_decimal(c.text), c.plain);
        EXPECT_EQ(plain_decimal_value(c.text).has_value(), c.plain);
        EXPECT_EQ(plain_two_decimals(c.text).has_value(), c.two_decimals);
        const auto shortest = plain_shortest(c.text);
        EXPECT_EQ(shortest.has_value(), c.shortest != nullptr);
        if (shortest && c.shortest) {
            EXPECT_EQ(*shortest, c.shortest);
        }
        if (parse_real(c.text)) expect_as_general(c.text);
    }
}

TEST(PlainDecimal, AgreesWithTheGeneralConversionsOnManyTexts)
{
    // Texts of every length and number of decimals, with a minus or without,
    // and their digits seeded: canonical ones and some with trailing zeros.
    std::mt19937_64 random(20261225);
    for (int n = 0; n < 200000; ++n) {
        const int digits = 1 + static_cast<int>(random() % 15);
        const int decimals = static_cast<int>(random() % (digits + 1));
        std::string all;
        for (int d = 0; d < digits; ++d) all += static_cast<char>('0' + random() % 10);
        if (random() % 4 == 0) all.back() = '0';
        std::string whole = all.substr(0, static_cast<std::size_t>(digits - decimals));
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
        if (whole.empty()) whole = "0";
        std::string text = (random() % 2 ? "-" : "") + whole;
        if (decimals > 0) text += "." + all.substr(static_cast<std::size_t>(digits - decimals));
        expect_as_general(text);
        if (decimals == 2 && text.find_first_not_of("-0.") != std::string::npos) {
            EXPECT_TRUE(plain_two_decimals(text)) << text;
        }
    }
}

TEST(PlainDecimal, ATenthMovesThePoint)
{
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"10.05",  "1.005"},
        {"100.50", "10.050"},
        {"5.00",   "0.500"},
        {"0.50",   "0.050"},
        {"-5.00",  "-0.500"},
        {"5",      "0.5"},
        {"1234",   "123.4"},
    };
    // clang-format on
    for (const auto& [text, tenth] : cases) EXPECT_EQ(plain_tenth(text), tenth) << text;
    EXPECT_FALSE(plain_tenth("0.00"));
    EXPECT_FALSE(plain_tenth("1e3"));
}

}  // namespace
}  // namespace pitank::test
