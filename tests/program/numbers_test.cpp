// Numbers as the program reads and writes them: the syntax of a typed value,
// the run that read_real takes, format_real and round half to even.
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "app/run.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "tests/support/scripted_host.h"
#include "text/numbers.h"

namespace pitank::test {
namespace {

// A fresh program state with the typed keys waiting.
struct Typing {
    ScriptedHost host;
    explicit Typing(const std::string& keys) : host(keys)
    {
        reset_program_state();
        attach_host(host);
    }
    // read_real and the code it left (io_result clears it).
    std::pair<double, int> read()
    {
        const double value = read_real();
        return {value, io_result()};
    }
};

struct SyntaxCase {
    const char* typed;
    double value;
};

TEST(ReadReal, AcceptsTheNumberSyntax)
{
    const SyntaxCase cases[] = {
        {"2000", 2000}, {"-3", -3},       {"+1.5", 1.5}, {"2e3", 2000},
        {"1E-2", 0.01}, {"00012", 12},    {"0.5", 0.5},  {"-0.25e+1", -2.5},
        {"14.2", 14.2}, {"1e308", 1e308}, {"1e-400", 0}, {"7E0", 7},
    };
    for (const SyntaxCase& c : cases) {
        Typing t(std::string(c.typed) + "\r");
        const auto [value, code] = t.read();
        EXPECT_EQ(code, 0) << c.typed;
        EXPECT_EQ(value, c.value) << c.typed;
        EXPECT_EQ(parse_real(c.typed), c.value) << c.typed;
    }
}

TEST(ReadReal, AnythingElseIsNoNumberWithCode106)
{
    const char* cases[] = {"5.",    ".5",       "12,5",  "inf",       "nan",   "0x10", "1e999",
                           "2000V", "-",        "1e",    "1.e5",      "+-1",   "1e+",  "--2",
                           "1.5.2", "infinity", "1e5.0", "99999e304", "-1e309"};
    for (const char* text : cases) {
        Typing t(std::string(text) + "\r");
        const auto [value, code] = t.read();
        EXPECT_EQ(code, io_invalid_number) << text;
        EXPECT_EQ(value, 0) << text;
        EXPECT_FALSE(parse_real(text).has_value()) << text;
    }
    EXPECT_FALSE(parse_real("").has_value());
    EXPECT_FALSE(parse_real(" 1").has_value());
}

TEST(ReadReal, SkipsBlanksAndEmptyLinesUntilANumberComes)
{
    Typing t("\r  \r  2000\r");
    const auto [value, code] = t.read();
    EXPECT_EQ(value, 2000);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(t.host.script_done());
}

TEST(ReadReal, EnterAloneWaitsForMoreLines)
{
    Typing t("\r\r");
    EXPECT_THROW(read_real(), ProgramStop);  // still waiting when the keys end
}

TEST(ReadReal, TakesOneRunAndLeavesTheRestOfTheLine)
{
    Typing t("2 3\r9\r");
    EXPECT_EQ(read_real(), 2);
    EXPECT_EQ(read_real(), 3);
    discard_line();
    EXPECT_EQ(read_real(), 9);
    EXPECT_EQ(io_result(), 0);
}

// A word of up to 64 characters is read whole; a longer one is no number,
// not its first 64 characters.
TEST(ReadReal, AWordLongerThan64CharactersIsNoNumber)
{
    struct Case {
        std::string typed;
        std::pair<double, int> read;
    };
    const Case cases[] = {
        {std::string(63, '0') + "7", {7.0, 0}},
        {std::string(64, '0') + "5", {0.0, io_invalid_number}},
        {std::string(62, '0') + "75xyz", {0.0, io_invalid_number}},
        {std::string(63, '0') + "4x", {0.0, io_invalid_number}},
    };
    for (const Case& c : cases) {
        Typing t(c.typed + "\r9\r");
        EXPECT_EQ(t.read(), c.read) << c.typed;
        EXPECT_EQ(t.read(), std::make_pair(9.0, 0)) << "the whole word was taken: " << c.typed;
    }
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
