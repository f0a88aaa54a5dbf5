// Numbers as the program reads them: the syntax of a typed value and the run
// that read_real takes (the number texts themselves: tests/text/).
#include "platform/numbers.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pitank::test
