#include "hosts/terminal/escape_sequence.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/support/case_table.h"

namespace pitank {
namespace {

using test::CaseName;

struct Case : test::NamedCase {
    std::vector<TerminalKey> after_start;  // the whole sequence after its start
    EscapeSequence::Start start = EscapeSequence::Start::esc;
};

std::vector<TerminalKey> chars(std::string_view text)
{
    std::vector<TerminalKey> keys;
    for (const char c : text) keys.push_back({false, static_cast<unsigned char>(c)});
    return keys;
}

class EscapeSequences : public ::testing::TestWithParam<Case> {};

// Every key of the sequence but the last leaves it open; the last ends it,
// so that nothing of it reaches the program and the next key is the user's.
TEST_P(EscapeSequences, EndExactlyAtTheirLastKey)
{
    EscapeSequence sequence(GetParam().start);
    const std::vector<TerminalKey>& keys = GetParam().after_start;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        ASSERT_FALSE(sequence.take(keys[i])) << "ended early, at key " << i + 1;
    EXPECT_TRUE(sequence.take(keys.back()));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, EscapeSequences,
    ::testing::Values(Case{"alt_letter", chars("x")}, Case{"alt_digit", chars("5")},
                      Case{"alt_named_key", {{true, KEY_UP}}},
                      Case{"ctrl_up_xterm", chars("[1;5A")}, Case{"shift_right", chars("[1;2C")},
                      Case{"ctrl_page_up", chars("[5;5~")}, Case{"paste_start", chars("[200~")},
                      Case{"paste_end", chars("[201~")}, Case{"mouse_x10", chars("[M !!")},
                      Case{"mouse_x10_bracket_bytes", chars("[M[[[")},
                      Case{"mouse_sgr", chars("[<0;10;5M")}, Case{"ss3_keypad", chars("Ox")},
                      Case{"title_report", chars("]l title\x1b\\")},
                      Case{"colour_answer", chars("]11;rgb:0000/0000/0000\x07")},
                      Case{"broken_off_by_a_control_key", chars("[1;\r")},
                      // The terminal description's mouse key (\e[M or \e[<)
                      // given by name, its report still to come.
                      Case{"mouse_key_x10", chars(" !!"), EscapeSequence::Start::mouse_key},
                      Case{"mouse_key_sgr", chars("0;10;5M"), EscapeSequence::Start::mouse_key},
                      Case{"mouse_key_sgr_release", chars("0;10;5m"),
                           EscapeSequence::Start::mouse_key}),
    CaseName{});

TEST(EscapeSequence, ASequenceThatNeverEndsIsCutOff)
{
    EscapeSequence sequence;
    ASSERT_FALSE(sequence.take({false, '['}));
    int taken = 1;
    while (!sequence.take({false, '1'}) && taken < 10000) ++taken;
    EXPECT_LT(taken, 10000);
}

}  // namespace
}  // namespace pitank
