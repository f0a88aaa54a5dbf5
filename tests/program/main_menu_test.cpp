// The main menu: its box, the bar, the clicks and the key rules.
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "app/colour_schemes.h"
#include "app/run.h"
#include "platform/console.h"
#include "record/globals.h"
#include "tests/support/case_table.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

using namespace std::string_literals;

// One of these is expected for each step of the bar, wraps included; KeyCase::clicks says how
// many.
const Tone click{1000, 1};

// Runs the menu alone on a fresh screen with these keys.
struct MenuRun {
    ScriptedHost host;
    std::int16_t chosen = 0;
    // Turns false when the keys run out while the menu still waits; chosen then keeps its 0.
    bool ended = true;

    MenuRun(std::int16_t first_item, const std::string& keys) : host(keys)
    {
        // The menu runs here without the program's start-up, so state and colours are set first,
        // and the host is attached before the menu asks for a key.
        reset_program_state();
        colour_scheme();
        attach_host(host);
        try {
            chosen = main_menu(first_item);
        } catch (const ProgramStop&) {
            ended = false;
        }
    }
};

TEST(MainMenu, DrawsSixItemsInADoubleFrame)
{
    MenuRun run(1, "");
    EXPECT_FALSE(run.ended);
    EXPECT_EQ(screen_text(59, 15, 19), "╔═════════════════╗"_cp);
    EXPECT_EQ(screen_text(60, 16, 17), "    РАСЧЕТ LЇ    "_cp);
    EXPECT_EQ(screen_text(60, 17, 17), " ДРУГАЯ  ЧАСТОТА "_cp);
    EXPECT_EQ(screen_text(60, 20, 17), "  ВЫВОД РЕЗУЛЬТ. "_cp);
    EXPECT_EQ(screen_text(60, 21, 17), "    В Ы Х О Д    "_cp);
    EXPECT_EQ(screen_text(59, 22, 19), "╚═════════════════╝"_cp);
    EXPECT_EQ(char_at(77, 21), 0xBA);
    EXPECT_EQ(bar_item(), 1);
    // cursor_row counts from 0, so 25 is the row just below the 25 visible ones.
    EXPECT_GE(video().cursor_row, 25);  // hidden
}

struct KeyCase : NamedCase {
    std::int16_t first;
    std::string keys;
    int bar;  // where the bar waits; 0 when the menu returned
    // Compared only when bar is 0.
    std::int16_t chosen;
    int clicks;
};

class MenuKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(MenuKeys, MoveAndChooseAsDesigned)
{
    const KeyCase& k = GetParam();
    MenuRun run(k.first, k.keys);
    EXPECT_EQ(run.ended, k.bar == 0);
    if (run.ended) {
        EXPECT_EQ(run.chosen, k.chosen);
        EXPECT_TRUE(all_attr(60, 16, 76, 21, 0x3F));  // no row highlighted
    } else {
        EXPECT_EQ(bar_item(), k.bar);
    }
    // The whole list is compared, so an extra tone or a different one fails just as a missing
    // click does.
    EXPECT_EQ(run.host.tones, std::vector<Tone>(static_cast<std::size_t>(k.clicks), click));
}

// A zero byte introduces an extended key. The s suffix keeps it: without the suffix these strings
// would end at the first zero. DownDownEnter goes from 1 to 3 with two clicks, and Enter adds
// none.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuKeys,
    testing::Values(KeyCase{"UpOnOneWrapsToSix", 1, up, 6, 0, 1},
                    KeyCase{"DownOnSixWrapsToOne", 6, down, 1, 0, 1},
                    KeyCase{"DownDownEnter", 1, down + down + enter, 0, 3, 2},
                    KeyCase{"EnterReturnsTheHighlighted", 5, enter, 0, 5, 0},
                    KeyCase{"EscReturnsSixWithoutClick", 2, esc, 0, 6, 0},
                    KeyCase{"OtherExtendedKeysChangeNothing", 2, left_key + "\0G\0;"s, 2, 0, 0},
                    KeyCase{"ExtendedEnterEndsTheMenu", 4, "\0\r"s, 0, 4, 0},
                    KeyCase{"ExtendedEscEndsTheMenu", 4, "\0\x1b"s, 0, 6, 0},
                    KeyCase{"LettersDigitsAndSpaceDoNothing", 3, "HPx5 "s, 3, 0, 0}),
    CaseName{});

TEST(MainMenu, LeavesItsWindowAndAttribute)
{
    MenuRun run(1, enter);
    ASSERT_TRUE(run.ended);
    // The edges count from 0: screen columns 60-77 and rows 16-21, so the frame's right column
    // lies inside the window.
    const ConsoleWindow& w = console_window();
    EXPECT_EQ(w.left, 59);
    EXPECT_EQ(w.top, 15);
    EXPECT_EQ(w.right, 76);
    EXPECT_EQ(w.bottom, 20);
    EXPECT_EQ(text_attr, 0x3F);
}

}  // namespace
}  // namespace pitank::test
