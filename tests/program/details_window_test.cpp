// The details window of the main menu (F2): its figures for the typical
// design, its second page, its frame and colours in both schemes, the
// screen put back cell for cell, and the refusal without a calculated
// design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/globals.h"
#include "tests/support/case_table.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

const std::string f2("\0<", 2);

struct Scheme : NamedCase {
    std::string settings_keys;  // what chooses the scheme in the dialog
    std::uint8_t panel, shadow, result;
};

// Every character and attribute of the screen.
std::vector<std::uint8_t> screen_cells()
{
    std::vector<std::uint8_t> cells;
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) {
            cells.push_back(char_at(x, y));
            cells.push_back(attr_at(x, y));
        }
    return cells;
}

std::vector<std::uint8_t> screen_after(const std::string& keys)
{
    ScriptedHost host(keys);
    EXPECT_EQ(run_keys(host).status, 3);
    return screen_cells();
}

bool row_has(int y, std::string_view cp866)
{
    return screen_row(y).find(cp866) != std::string::npos;
}

class DetailsWindow : public testing::TestWithParam<Scheme> {};

TEST_P(DetailsWindow, ShowsTheFiguresOfTheTypicalDesign)
{
    const Scheme& s = GetParam();
    ScriptedHost host(s.settings_keys + typical_design() + f2);
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(screen_text(8, 5, 2), "╔═"_cp);
    EXPECT_EQ(screen_text(71, 20, 2), "═╝"_cp);
    EXPECT_TRUE(row_has(6, "ПОДРОБНОСТИ РАСЧЕТА"_cp)) << row_utf8(6);
    EXPECT_TRUE(row_has(8, "КПД 0.70"_cp)) << row_utf8(8);
    EXPECT_EQ(screen_text(41, 8, 9), "    560.0");
    // C1, L and C2: peak RF voltage, with the anode's DC, RMS current.
    EXPECT_EQ(screen_text(27, 12, 38), "   1673.3        3673.3          5.68 ");
    EXPECT_EQ(screen_text(27, 13, 38), "   1921.9                        5.70 ");
    EXPECT_EQ(screen_text(27, 14, 38), "    289.8                        5.00 ");
    EXPECT_EQ(screen_text(41, 16, 9), "     37.4") << row_utf8(16);
    EXPECT_EQ(screen_text(41, 17, 9), "     49.4") << row_utf8(17);
    EXPECT_TRUE(row_has(18, "Катушка не рассчитана"_cp)) << row_utf8(18);
    // The keys on the bottom edge, the lines inside where they were.
    EXPECT_TRUE(row_has(20, "═ Esc - выход, любая другая клавиша - стр. 2 ═"_cp)) << row_utf8(20);
    // Drawn like the program's other windows.
    EXPECT_EQ(attr_at(9, 6), s.panel);
    EXPECT_EQ(attr_at(41, 8), s.result);
    EXPECT_TRUE(all_attr(73, 6, 73, 21, s.shadow));
    EXPECT_TRUE(all_attr(9, 21, 73, 21, s.shadow));
}

TEST_P(DetailsWindow, ShowsTheExactTurnsBesideTheClassicOnes)
{
    const Scheme& s = GetParam();
    ScriptedHost host(s.settings_keys + typical_design() + coil_that_fits() + f2);
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(screen_text(41, 18, 9), "     9.92") << row_utf8(18);
    EXPECT_EQ(screen_text(41, 19, 9), "    10.01") << row_utf8(19);
    ScriptedHost flat(s.settings_keys + typical_design() + "\r5\r0\r " + f2);
    ASSERT_EQ(run_keys(flat).status, 3);
    EXPECT_TRUE(row_has(19, "-  (l = 0)")) << row_utf8(19);
}

TEST_P(DetailsWindow, AnotherKeyShowsTheSecondPage)
{
    const Scheme& s = GetParam();
    const std::string page_down("\0Q", 2);
    for (const std::string& key : {std::string("x"), std::string("\r"), f2, page_down}) {
        ScriptedHost host(s.settings_keys + typical_design() + f2 + key);
        ASSERT_EQ(run_keys(host).status, 3);
        EXPECT_TRUE(row_has(6, "ПОДРОБНОСТИ РАСЧЕТА"_cp)) << row_utf8(6);
        EXPECT_TRUE(row_has(8, "Нагруженная добротность"_cp)) << row_utf8(8);
        EXPECT_TRUE(row_has(20, "═ Стр. 2. Любая клавиша - выход ═"_cp)) << row_utf8(20);
        EXPECT_EQ(attr_at(9, 8), s.panel);
        EXPECT_EQ(attr_at(41, 8), s.result);
        EXPECT_TRUE(all_attr(73, 6, 73, 21, s.shadow));
    }
}

TEST_P(DetailsWindow, EscOrTheSecondPagesKeyPutsTheScreenBackCellForCell)
{
    const Scheme& s = GetParam();
    struct Case {
        std::string before;
        std::int16_t below_bar;  // the item under the one the menu offers
    };
    for (const Case& c :
         {Case{typical_design(), 2}, Case{typical_design() + coil_that_fits(), 6}}) {
        const std::vector<std::uint8_t> menu = screen_after(s.settings_keys + c.before);
        for (const std::string& keys :
             {std::string("\x1b"), std::string("x\r"), f2 + f2, std::string("\0Qx", 3)})
            EXPECT_EQ(screen_after(s.settings_keys + c.before + f2 + keys), menu);
        // The menu goes on where it was: Down and Enter choose the next item.
        for (const std::string& keys : {std::string("\x1b"), std::string(" x")}) {
            ScriptedHost host(s.settings_keys + c.before + f2 + keys + std::string("\0P\r", 3));
            run_keys(host);
            EXPECT_EQ(menu_choice, c.below_bar);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, DetailsWindow,
                         testing::Values(Scheme{"colour", "\r", 0x3F, 0x01, 0x4F},
                                         Scheme{"monochrome", up + " \r", 0x70, 0x70, 0x0F}),
                         CaseName{});

// An exact coil that cannot be wound says which entry stopped it, in the
// field of its turns, beside the classic turns it does have.
TEST(DetailsWindowExactCoil, NamesTheEntryThatMadeItImpossible)
{
    struct Case {
        const char* name;
        std::string design, coil;  // the entries, then the coil item, D, l and a key
        std::string_view said;
    };
    // clang-format off
    const Case cases[] = {
        {"no winding length",     typical_design(),                 "\r5\r0\r ",           "-  (l = 0)"},
        {"too short for its D",   typical_design(),                 "\r1\r1e-160\r ",      "-  (l/D вне пределов)"_cp},
        {"too thin for one turn", typical_design(),                 "\r1e-170\r1e-170\r ", "-  (D вне пределов)"_cp},
        {"too many turns for L",  "2000\r400\r12\r1e-300\r75\r", "\r1e-10\r1e-10\r ",   "-  (L вне пределов)"_cp},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScriptedHost host("\r" + c.design + c.coil + f2);
        ASSERT_EQ(run_keys(host).status, 3) << c.name;
        EXPECT_TRUE(row_has(18, "Число витков: по формуле"_cp)) << c.name << ": " << row_utf8(18);
        EXPECT_EQ(screen_text(41 + 8, 19, static_cast<int>(c.said.size())), c.said)
            << c.name << ": " << row_utf8(19);
        // The text ends before the window's last column: nothing wrapped
        // or scrolled.
        EXPECT_EQ(screen_text(71, 19, 2), " ║"_cp) << c.name;
        EXPECT_TRUE(row_has(6, "ПОДРОБНОСТИ РАСЧЕТА"_cp)) << c.name;
    }
}

TEST(DetailsWindowRefusal, WithoutACalculatedDesignSaysSo)
{
    // A ratio too large for Q 12: R_L of 5 ohm; the key closes the message.
    ScriptedHost host("\r2000\r400\r12\r14.2\r5\r\r" + f2);
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_TRUE(row_has(12, "Нет расчета для вывода !"_cp)) << row_utf8(12);
    EXPECT_FALSE(row_has(6, "ПОДРОБНОСТИ"_cp));
}

TEST(DetailsWindowRefusal, ALessThanSignWithoutThePrefixIsNoF2)
{
    const std::vector<std::uint8_t> menu = screen_after(typical_entries());
    EXPECT_EQ(screen_after(typical_entries() + "<"), menu);
}

}  // namespace
}  // namespace pitank::test
