/*
 * Checks the translation of terminal keys into the byte codes the program reads. A key is either a
 * typed character or a key curses has a name for, and typed and named build the two kinds for
 * codes_of, which decodes them. The result is one code for a character or control key, 0 and a
 * scan code for an extended key, and nothing for a key without a meaning.
 */
#include "hosts/terminal/key_decoding.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <vector>

namespace pitank {
namespace {

std::vector<int> codes_of(TerminalKey key)
{
    // Element by element: copying the range makes GCC 12 warn falsely
    // (-Wmaybe-uninitialized) in Release builds.
    const KeyCodes k = decode_key(key);
    // Widened to int so that the result compares with lists such as std::vector{13}.
    std::vector<int> codes;
    for (std::uint8_t i = 0; i < k.count; ++i) codes.push_back(k.codes[i]);
    return codes;
}

std::vector<int> typed(char32_t c)
{
    // The first member tells the kinds apart: false for a character's code point, true for a
    // curses code.
    return codes_of({false, static_cast<std::uint32_t>(c)});
}
std::vector<int> named(int curses_code)
{
    return codes_of({true, static_cast<std::uint32_t>(curses_code)});
}

TEST(KeyDecoding, PrintableCharactersAreTheirCp866Codes)
{
    // The element type is spelled out since std::vector{'2'} would be a vector of char.
    EXPECT_EQ(typed(U'2'), std::vector<int>{'2'});
    EXPECT_EQ(typed(U'.'), std::vector<int>{'.'});
    EXPECT_EQ(typed(U'e'), std::vector<int>{'e'});
    EXPECT_EQ(typed(U' '), std::vector{32});
    // Cyrillic typed in UTF-8.
    EXPECT_EQ(typed(U'А'), std::vector{0x80});
    EXPECT_EQ(typed(U'п'), std::vector{0xAF});
    // CP866 splits the small Cyrillic letters: the first sixteen end at 0xAF and the rest go on
    // from 0xE0, so both sides of the gap are tested.
    EXPECT_EQ(typed(U'р'), std::vector{0xE0});
    EXPECT_EQ(typed(U'Ё'), std::vector{0xF0});
    EXPECT_EQ(typed(U'ё'), std::vector{0xF1});
    EXPECT_EQ(typed(U'№'), std::vector{0xFC});
}

TEST(KeyDecoding, ControlKeysAreTheProgramsCodes)
{
    EXPECT_EQ(typed(U'\r'), std::vector{13}) << "Enter with nonl()";
    EXPECT_EQ(named(KEY_ENTER), std::vector{13}) << "keypad Enter";
    EXPECT_EQ(typed(U'\n'), std::vector{13}) << "Enter typed ahead in line mode";
    EXPECT_EQ(typed(0x1B), std::vector{27});
    EXPECT_EQ(typed(U'\t'), std::vector{9});
    EXPECT_EQ(typed(0x7F), std::vector{8}) << "Backspace as DEL";
    EXPECT_EQ(typed(0x08), std::vector{8}) << "Backspace as ^H";
    EXPECT_EQ(named(KEY_BACKSPACE), std::vector{8});
    EXPECT_EQ(typed(0x01), std::vector{1}) << "Ctrl-A as in DOS";
}

TEST(KeyDecoding, NamedKeysAreZeroAndTheirScanCode)
{
    // KEY_UP must give 0 and 72, the letter H, which is how the scripted keys spell it too. The
    // keypad corners A1, C1, A3 and C3 count as Home, End, Page Up and Page Down.
    const struct {
        int curses_code;
        int scan;
    } cases[] = {
        {KEY_UP, 72},   {KEY_DOWN, 80},   {KEY_LEFT, 75},  {KEY_RIGHT, 77}, {KEY_HOME, 71},
        {KEY_END, 79},  {KEY_PPAGE, 73},  {KEY_NPAGE, 81}, {KEY_IC, 82},    {KEY_DC, 83},
        {KEY_F(1), 59}, {KEY_F(2), 60},   {KEY_F(5), 63},  {KEY_F(9), 67},  {KEY_F(10), 68},
        {KEY_FIND, 71}, {KEY_SELECT, 79}, {KEY_A1, 71},    {KEY_C1, 79},    {KEY_A3, 73},
        {KEY_C3, 81},
    };
    for (const auto& c : cases)
        EXPECT_EQ(named(c.curses_code), (std::vector{0, c.scan})) << keyname(c.curses_code);
}

TEST(KeyDecoding, KeysTheProgramDoesNotKnowGiveNothing)
{
    // F10 is the last function key with a code in the table above, so F11 and F12 must come out
    // empty, not as some neighbouring scan code.
    for (int k : {KEY_F(11), KEY_F(12), KEY_BTAB, KEY_MOUSE, KEY_SLEFT, KEY_B2})
        EXPECT_TRUE(named(k).empty()) << keyname(k);
    EXPECT_TRUE(typed(0).empty()) << "a 0 would start an extended key";
    EXPECT_TRUE(typed(U'€').empty()) << "no CP866 code";
    EXPECT_TRUE(typed(U'中').empty());
    EXPECT_TRUE(typed(0x13).empty()) << "Ctrl-S, flow control";
    EXPECT_TRUE(typed(0x11).empty()) << "Ctrl-Q, flow control";
}

}  // namespace
}  // namespace pitank
