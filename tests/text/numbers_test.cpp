// The number texts: the number syntax read to the nearest double, format_real
// and round half to even, significant digits as %g, the shortest text of
// full precision and the limits a message quotes. The same tests run against each conversion the
// build has.
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>

namespace pitank::test {
namespace {

struct ReadCase {
    const char* text;
    double value;
};

TEST(ParseReal, ReadsTheNearestDoubleTiesToEven)
{
    const double least = std::numeric_limits<double>::denorm_min();
    const ReadCase cases[] = {
        {"0.1", 0.1},
        {"-0", -0.0},
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {"1e-310", 1e-310},
        {"3e-324", least},
        {"2e-324", 0},
        // Half the least subnormal is 2.47032822920623272088...e-324.
        {"2.4703282292062327e-324", 0},
        {"2.4703282292062328e-324", least},
        // 2^53 + 1 lies halfway between 2^53 and 2^53 + 2: the even one.
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740993.000000000000000000001", 9007199254740994.0},
        {"9007199254740995", 9007199254740996.0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"179769313486231580793728971405301e276", std::numeric_limits<double>::max()},
        {"+00000000000000000000000000000000000000000000000000000000000000001.5", 1.5},
        {"0.000000000000000000000000000000000000000000000000000000000000000015e66", 15},
    };
    for (const ReadCase& c : cases) {
        const auto value = parse_real(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
        EXPECT_EQ(std::signbit(*value), std::signbit(c.value)) << c.text;
    }
}

TEST(ParseReal, BeyondTheLargestDoubleOrOutOfTheSyntaxIsNone)
{
    const char* cases[] = {
        "1.7976931348623159e308",
        "-1e309",
        "1e99999999999999999999",
        "0x1p3",
        "1,5",
        "inf",
        "nan",
        "1e",
        ".5",
        "5.",
        " 1",
        "1 ",
        "",
    };
    for (const char* text : cases) EXPECT_FALSE(parse_real(text).has_value()) << text;
}

// is_real answers what parse_real would, without the conversion where none
// can fail: on numbers, on texts out of the syntax and on numbers too large.
TEST(IsReal, AgreesWithParseReal)
{
    const std::string long_whole(400, '9');
    const std::string long_fraction = "0." + std::string(400, '5');
    const std::string cases[] = {
        "0",        "-12.5",       "+3", "1e5", "1E-400", "1e309", "-1.7976931348623159e308",
        "1e",       ".5",          "5.", " 1",  "",       "1,5",   "inf",
        long_whole, long_fraction,
    };
    for (const std::string& text : cases)
        EXPECT_EQ(is_real(text), parse_real(text).has_value()) << text;
}

struct ShortestCase {
    double x;
    const char* text;
};

TEST(ShortestReal, TheShortestDigitsInTheShorterOfFixedPointAndExponent)
{
    const ShortestCase cases[] = {
        {0.1, "0.1"},
        {100, "100"},
        {123456, "123456"},
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {0.00012, "0.00012"},
        {4.35e-5, "4.35e-05"},
        {1e15, "1e+15"},
        {1.23e20, "1.23e+20"},
        {1e22, "1e+22"},
        {-0.0, "-0"},
        {0, "0"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.3333333333333333"},
        // An integer in fixed point gives all its digits, not the shortest.
        {1152921504606846976.0, "1152921504606846976"},
        {12345678901234567890.0, "12345678901234567168"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {1.5e300, "1.5e+300"},
        // Powers of two whose shortest decimal is not the nearest of its
        // length: the next one up reads back, the nearest (below) does not.
        {std::ldexp(1.0, -24), "5.960464477539063e-08"},
        {std::ldexp(1.0, -140), "7.174648137343064e-43"},
        {std::ldexp(1.0, 89), "6.189700196426902e+26"},
        {std::ldexp(1.0, 976), "6.386688990511104e+293"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const ShortestCase& c : cases) EXPECT_EQ(shortest_real(c.x), c.text) << c.text;
}

TEST(ShortestReal, ReadsBackToTheSameDouble)
{
    std::mt19937_64 random(20260225);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                    static_cast<int>(random() % 2100) - 1074);
        if (!std::isfinite(x)) continue;
        const std::string text = shortest_real(x);
        const auto back = parse_real(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, x) << text;
        EXPECT_EQ(std::signbit(*back), std::signbit(x)) << text;
    }
}

struct GeneralCase {
    double x;
    int digits;
    const char* text;
};

TEST(GeneralReal, SignificantDigitsAsPercentG)
{
    const GeneralCase cases[] = {
        {6.4031, 4, "6.403"},    {123456.7, 4, "1.235e+05"},
        {0.0001, 4, "0.0001"},   {1.234e-5, 4, "1.234e-05"},
        {2000, 4, "2000"},       {1e300, 4, "1e+300"},
        {-0.5, 4, "-0.5"},       {0, 4, "0"},
        {12345, 4, "1.234e+04"}, {9999.5, 4, "1e+04"},
        {99995, 4, "1e+05"},     {0.1, 17, "0.10000000000000001"},
        {2.5, 1, "2"},
    };
    for (const GeneralCase& c : cases)
        EXPECT_EQ(general_real(c.x, c.digits), c.text) << c.x << " " << c.digits;
}

struct FormatCase {
    double x;
    int w, d;
    const char* text;
};

TEST(FormatReal, FixedPointPaddedNeverCut)
{
    const FormatCase cases[] = {
        {14.2, 3, 3, "14.200"},
        {75, 6, 1, "  75.0"},
        {-3.25, 1, 1, "-3.2"},
        {-3.25, 7, 2, "  -3.25"},
        {0, 4, 0, "   0"},
        {-0.0, 5, 2, " 0.00"},
        {-0.0, 0, 0, "0"},
        {2000, 0, 0, "2000"},
        {123.456, 10, 2, "    123.46"},
        {1e22, 1, 2, "10000000000000000000000.00"},
        {5e-324, 1, 3, "0.000"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(format_real(c.x, c.w, c.d), c.text) << c.x << " " << c.w << " " << c.d;
}

TEST(FormatReal, RoundsTheExactBinaryValueWithTiesToEven)
{
    // Exact halves go to the even digit.
    const FormatCase halves[] = {
        {0.125, 1, 2, "0.12"}, {0.375, 1, 2, "0.38"}, {2.5, 1, 0, "2"},
        {3.5, 1, 0, "4"},      {-2.5, 1, 0, "-2"},    {0.25, 1, 1, "0.2"},
    };
    // Decimal halves that are no halves as doubles: 1.005 and 2.675 lie below,
    // 0.05 and 0.45 above.
    const FormatCase near_halves[] = {
        {1.005, 1, 2, "1.00"},
        {2.675, 1, 2, "2.67"},
        {0.05, 1, 1, "0.1"},
        {0.45, 1, 1, "0.5"},
    };
    for (const auto& table :
         {std::span<const FormatCase>(halves), std::span<const FormatCase>(near_halves)})
        for (const FormatCase& c : table)
            EXPECT_EQ(format_real(c.x, c.w, c.d), c.text) << c.x << " " << c.d;
}

TEST(FormatReal, ManyDecimalsShowTheExactBinaryValue)
{
    EXPECT_EQ(format_real(0.1, 1, 30), "0.100000000000000005551115123126");
    EXPECT_EQ(format_real(1.0 / 3, 1, 60),
              "0.333333333333333314829616256247390992939472198486328125000000");
    const std::string big = format_real(1e300, 1, 0);
    EXPECT_EQ(big.size(), 301u);
    EXPECT_EQ(big.substr(0, 20), "10000000000000000525");
    const std::string widest = format_real(-std::numeric_limits<double>::max(), 1, 400);
    EXPECT_EQ(widest.size(), 1u + 309 + 1 + 400);
    EXPECT_EQ(widest.substr(0, 6), "-17976");
}

TEST(FormatReal, PadsPast255Characters)
{
    const std::string text = format_real(1.5, 300, 1);
    ASSERT_EQ(text.size(), 300u);
    EXPECT_EQ(text.find_first_not_of(' '), 297u);
    EXPECT_EQ(text.substr(297), "1.5");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, std::int64_t> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {11.5, 12},
        {12.5, 12},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4, 2},
        {2.6, 3},
        {-2.6, -3},
        {25.5, 26},
        {0.49999999999999994, 0},
        {4503599627370497.0, 4503599627370497},
        {34.5, 34},
        {11.5, 12},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(round_half_even(x), expected) << x;
}

struct LimitCase {
    double limit;
    Rounding rounding;
    std::optional<double> refused;
    const char* text;
};

TEST(LimitText, RoundsAwayFromTheRefusedSideWithTheDigitsThatTellThemApart)
{
    const double sqrt_41 = std::sqrt(41.0);
    const LimitCase cases[] = {
        // Four digits would give both 6.404 (rounded up) or 6.403.
        {sqrt_41, Rounding::up, 6.4031, "6.4032"},
        {sqrt_41, Rounding::up, 6.403124237432848, "6.403124237432849"},
        {sqrt_41, Rounding::up, 1, "6.404"},
        {39.998, Rounding::down, 40, "39.99"},
        {21.9904, Rounding::up, 12.5, "22"},
        // A limit just past a round number is not rounded onto it.
        {std::nextafter(5.0, 6.0), Rounding::up, 4, "5.001"},
        {std::nextafter(5.0, 4.0), Rounding::down, 6, "4.999"},
        // Carries and borrows across a power of ten.
        {9.99961, Rounding::up, {}, "10"},
        {0.99996, Rounding::down, {}, "0.9999"},
        {-2.50001, Rounding::up, {}, "-2.5"},
        // An exponent where %g writes one, in the program's own syntax.
        {std::numeric_limits<double>::max() / 10, Rounding::down, {}, "1.797e307"},
        {std::numeric_limits<double>::max() / 10, Rounding::down, 1.7977e307, "1.7976e307"},
        {123456.7, Rounding::up, {}, "1.235e5"},
        {0.000012341, Rounding::up, {}, "1.235e-5"},
        {0.0012341, Rounding::down, {}, "0.001234"},
    };
    for (const LimitCase& c : cases)
        EXPECT_EQ(limit_text(c.limit, c.rounding, c.refused), c.text) << c.limit;
}

TEST(LimitText, ReadsBackOnTheTakenSideOfTheLimitAndNotOfTheRefusedValue)
{
    // Seeded limits over the range of doubles, each with a refused value a
    // little below it (for a least value) or above it (for a greatest).
    std::mt19937_64 random(20261224);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::ldexp(std::uniform_real_distribution<double>(0.5, 1)(random),
                                    static_cast<int>(random() % 2000) - 1000);
        const double y = x * (1 + std::ldexp(1.0, -static_cast<int>(random() % 52)));
        if (!(y > x) || !std::isfinite(y)) continue;
        const auto least = parse_real(limit_text(y, Rounding::up, x));
        const auto greatest = parse_real(limit_text(x, Rounding::down, y));
        ASSERT_TRUE(least && greatest) << x << " " << y;
        EXPECT_TRUE(*least >= y && *least > x) << x << " " << y;
        EXPECT_TRUE(*greatest <= x && *greatest < y) << x << " " << y;
    }
}

}  // namespace
}  // namespace pitank::test
