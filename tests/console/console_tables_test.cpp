// The Windows console host's tables: key events to the program's codes, and
// the program's cells to the console's.
#include <gtest/gtest.h>

#include <vector>

#include "hosts/console/console_cells.h"
#include "hosts/console/console_keys.h"
#include "tests/support/case_table.h"

namespace pitank::console {
namespace {

std::vector<int> codes_of(const KeyEvent& event)
{
    const KeyMeaning m = key_meaning(event);
    EXPECT_FALSE(m.interrupt);
    // Copied one by one: GCC 12 takes a range copy of the array for a read
    // of uninitialised memory in a Release build.
    std::vector<int> codes;
    for (std::uint8_t i = 0; i < m.count; ++i) codes.push_back(m.codes[i]);
    return codes;
}

struct KeyCase : test::NamedCase {
    KeyEvent event;
    std::vector<int> codes;
};

class ConsoleKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ConsoleKeys, BecomeTheProgramsCodes)
{
    EXPECT_EQ(codes_of(GetParam().event), GetParam().codes);
}

// Virtual-key codes as Windows numbers them.
constexpr std::uint16_t vk_back = 0x08, vk_return = 0x0D, vk_escape = 0x1B, vk_up = 0x26,
                        vk_down = 0x28, vk_f2 = 0x71, vk_f10 = 0x79, vk_delete = 0x2E,
                        vk_shift = 0x10, vk_menu = 0x12, vk_f11 = 0x7A;

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleKeys,
    testing::Values(
        KeyCase{"a digit", {true, u'2', '2', 0}, {'2'}},
        KeyCase{"Cyrillic on a Russian layout", {true, u'Ж', 0x4A, 0}, {0x86}},
        KeyCase{"Cyrillic sent without a key (Wine)", {true, u'р', 0, 0}, {0xE0}},
        KeyCase{"Enter", {true, u'\r', vk_return, 0}, {13}},
        KeyCase{"Esc without its character (Wine)", {true, 0, vk_escape, 0}, {27}},
        KeyCase{"Backspace", {true, u'\b', vk_back, 0}, {8}},
        KeyCase{"Up", {true, 0, vk_up, 0x100}, {0, 72}},
        KeyCase{"Down on the keypad, Num Lock off", {true, 0, vk_down, 0}, {0, 80}},
        KeyCase{"F2", {true, 0, vk_f2, 0}, {0, 60}}, KeyCase{"F10", {true, 0, vk_f10, 0}, {0, 68}},
        KeyCase{"Delete", {true, 0, vk_delete, 0x100}, {0, 83}},
        KeyCase{"a digit on the keypad, Num Lock on", {true, u'7', 0x67, 0}, {'7'}},
        KeyCase{"AltGr typing a character", {true, u'@', 'Q', right_alt | left_ctrl}, {'@'}},
        KeyCase{"a key released", {false, u'2', '2', 0}, {}},
        KeyCase{"Alt+x", {true, u'x', 'X', left_alt}, {}},
        KeyCase{"Alt+Up", {true, 0, vk_up, left_alt}, {}},
        KeyCase{"Alt+Enter", {true, u'\r', vk_return, right_alt}, {}},
        KeyCase{"Shift alone", {true, 0, vk_shift, 0}, {}},
        KeyCase{"Alt alone", {true, 0, vk_menu, left_alt}, {}},
        KeyCase{"F11, which the program does not know", {true, 0, vk_f11, 0}, {}},
        KeyCase{"a character outside CP866", {true, u'€', 0, 0}, {}},
        KeyCase{"Ctrl+2 typing NUL", {true, 0, '2', left_ctrl}, {}}),
    test::CaseName{});

TEST(ConsoleKeys, CtrlCStopsTheProgram)
{
    EXPECT_TRUE(key_meaning({true, 3, 'C', left_ctrl}).interrupt);
    EXPECT_FALSE(key_meaning({false, 3, 'C', left_ctrl}).interrupt) << "its release";
    EXPECT_FALSE(key_meaning({true, u'c', 'C', 0}).interrupt);
}

VideoState screen_with(std::uint8_t code, std::uint8_t attribute, bool font_loaded = false)
{
    VideoState video;
    video.cells[cell_offset(5, 3)] = code;
    video.cells[cell_offset(5, 3) + 1] = attribute;
    video.font_loaded = font_loaded;
    return video;
}

TEST(ConsoleCells, TakeTheCharacterAndTheAttributeAsTheyAre)
{
    const ConsoleRow row = console_row(screen_with(0x8F, 0x1E), 2, true);
    EXPECT_EQ(row[4], (ConsoleCell{u'П', 0x1E}));
    EXPECT_EQ(row[3], (ConsoleCell{u' ', 0x00})) << "a zero cell is a blank, black on black";
    EXPECT_EQ(console_row(screen_with(0xB1, 0x07), 2, true)[4].character, u'▒');
}

TEST(ConsoleCells, ShowTheSchematicSymbolsWhileTheFontIsLoaded)
{
    EXPECT_EQ(console_row(screen_with(0xF4, 0x70, true), 2, true)[4].character, u'₁');
    EXPECT_EQ(console_row(screen_with(0xF4, 0x70, false), 2, true)[4].character, u'Ї');
}

TEST(ConsoleCells, BlinkingCellsShowTextThenBackgroundAlone)
{
    const VideoState video = screen_with('S', 0xCE);
    EXPECT_EQ(console_row(video, 2, true)[4], (ConsoleCell{u'S', 0x4E}))
        << "bit 7 would be a bright background on the console";
    EXPECT_EQ(console_row(video, 2, false)[4], (ConsoleCell{u' ', 0x4E}));
    EXPECT_EQ(console_row(screen_with('S', 0x4E), 2, false)[4].character, u'S')
        << "cells that do not blink keep their text";
    EXPECT_TRUE(has_blinking(video));
    EXPECT_FALSE(has_blinking(screen_with('S', 0x7F)));
}

}  // namespace
}  // namespace pitank::console
