/*
 * Checks how a screen attribute byte becomes a terminal style, and how styles share the limited
 * colour pairs of curses. The low four bits of the byte are the foreground, the next three the
 * background and the top one blink. The terminal's colour count picks a depth, cell_style turns
 * byte and depth into colours and flags, and ColourPairs turns the style's combination into a pair
 * number. Tables of expected values cover each depth, and pairs_of_all_attributes runs the last
 * two steps for all 256 bytes.
 */
#include "hosts/terminal/cell_colours.h"

#include <gtest/gtest.h>

#include <set>

namespace pitank {
namespace {

TEST(CellColours, DepthFollowsTheTerminalsColourCount)
{
    EXPECT_EQ(colour_depth(0), ColourDepth::mono);
    EXPECT_EQ(colour_depth(2), ColourDepth::mono);
    EXPECT_EQ(colour_depth(8), ColourDepth::ansi8);
    EXPECT_EQ(colour_depth(16), ColourDepth::ansi16);
    // A count between two depths takes the lower one: 88 colours have a palette of their own, not
    // the 256-colour one.
    EXPECT_EQ(colour_depth(88), ColourDepth::ansi16);
    EXPECT_EQ(colour_depth(256), ColourDepth::xterm256);
    EXPECT_EQ(colour_depth(1 << 24), ColourDepth::xterm256);
}

TEST(CellColours, Xterm256GivesTheVgaColours)
{
    // The expected numbers are from the 6x6x6 cube, 16 + 36 * red + 6 * green + blue. Brown is
    // 130, that is 3, 1, 0, and light grey 145, that is 3, 3, 3. Colours 0 to 15 do not occur, as
    // terminals let users redefine them.
    const struct {
        std::uint8_t attribute;
        int fg, bg;
        bool blink;
    } cases[] = {
        {0x07, 145, 16, false},  // light grey on black: not the terminal's default
        {0x70, 16, 145, false}, {0x7F, 231, 145, false}, {0x13, 37, 19, false},
        {0x1E, 227, 19, false}, {0x3F, 231, 37, false},  {0x4F, 231, 124, false},
        {0x0E, 227, 16, false}, {0x38, 59, 37, false},   {0x36, 130, 37, false},
        {0x3B, 87, 37, false},  {0x31, 19, 37, false},   {0x34, 124, 37, false},
        {0xCE, 227, 124, true}, {0x8F, 231, 16, true},   {0x5D, 207, 127, false},
        {0x2A, 83, 34, false},  {0x0C, 203, 16, false},  {0x09, 63, 16, false},
    };
    for (const auto& c : cases) {
        const CellStyle s = cell_style(c.attribute, ColourDepth::xterm256);
        EXPECT_EQ(s.foreground, c.fg) << std::hex << int(c.attribute);
        EXPECT_EQ(s.background, c.bg) << std::hex << int(c.attribute);
        EXPECT_EQ(s.blink, c.blink) << std::hex << int(c.attribute);
        // With 256 colours a bright foreground is a colour of its own, so bold must not be added.
        EXPECT_FALSE(s.bold || s.reverse) << std::hex << int(c.attribute);
    }
}

TEST(CellColours, AnsiTerminalsGetTheAnsiOrder)
{
    // VGA counts blue 1, green 2, red 4, while ANSI counts red 1, green 2, blue 4, so the outer
    // bits change places. In 0x36 the foreground 6 becomes 3 and the background 3 becomes 6.
    // Brightness adds 8 with sixteen colours: 0x1E has foreground 14, which gives 3 + 8 = 11.
    const struct {
        std::uint8_t attribute;
        ColourDepth depth;
        int fg, bg;
        bool bold;
    } cases[] = {
        // VGA 1 blue is ANSI 4, VGA 4 red is ANSI 1, VGA 6 brown ANSI 3 (yellow).
        {0x14, ColourDepth::ansi16, 1, 4, false},
        {0x36, ColourDepth::ansi16, 3, 6, false},
        {0x1E, ColourDepth::ansi16, 11, 4, false},
        {0x7F, ColourDepth::ansi16, 15, 7, false},
        {0x38, ColourDepth::ansi16, 8, 6, false},
        {0x07, ColourDepth::ansi16, 7, 0, false},
        // With eight colours the bright ones are bold.
        {0x1E, ColourDepth::ansi8, 3, 4, true},
        {0x4F, ColourDepth::ansi8, 7, 1, true},
        {0x38, ColourDepth::ansi8, 0, 6, true},
        {0x70, ColourDepth::ansi8, 0, 7, false},
        {0x25, ColourDepth::ansi8, 5, 2, false},
    };
    for (const auto& c : cases) {
        const CellStyle s = cell_style(c.attribute, c.depth);
        EXPECT_EQ(s.foreground, c.fg) << std::hex << int(c.attribute);
        EXPECT_EQ(s.background, c.bg) << std::hex << int(c.attribute);
        EXPECT_EQ(s.bold, c.bold) << std::hex << int(c.attribute);
        EXPECT_FALSE(s.reverse);
    }
    // The top bit makes 0xCE blink; 0x4E is the same yellow on red without it.
    EXPECT_TRUE(cell_style(0xCE, ColourDepth::ansi8).blink);
    EXPECT_FALSE(cell_style(0x4E, ColourDepth::ansi16).blink);
}

TEST(CellColours, MonoUsesReverseForLightBackgroundsAndBoldForBright)
{
    // All eight backgrounds occur. Those with the green bit (2, 3, 6, 7) count as light and are
    // reversed; 0, 1, 4 and 5 are not. Bold follows bit 3 of the foreground, also on a reversed
    // cell.
    const struct {
        std::uint8_t attribute;
        bool reverse, bold, blink;
    } cases[] = {
        {0x07, false, false, false}, {0x0F, false, true, false}, {0x8F, false, true, true},
        {0x70, true, false, false},  {0x7F, true, true, false},  {0x3F, true, true, false},
        {0x2A, true, true, false},   {0x60, true, false, false}, {0x13, false, false, false},
        {0x4E, false, true, false},  {0x5F, false, true, false}, {0xCE, false, true, true},
    };
    for (const auto& c : cases) {
        const CellStyle s = cell_style(c.attribute, ColourDepth::mono);
        EXPECT_EQ(s.reverse, c.reverse) << std::hex << int(c.attribute);
        EXPECT_EQ(s.bold, c.bold) << std::hex << int(c.attribute);
        EXPECT_EQ(s.blink, c.blink) << std::hex << int(c.attribute);
        EXPECT_EQ(s.combination, -1) << "mono uses no colour pair";
    }
}

// Pairs handed out for every attribute byte, by attribute.
std::vector<int> pairs_of_all_attributes(ColourDepth depth, int terminal_pairs)
{
    ColourPairs pairs(depth, terminal_pairs);
    std::vector<int> out;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int a = 0; a < 256; ++a)
        out.push_back(
            pairs.pair_for(cell_style(static_cast<std::uint8_t>(a), depth).combination).number);
    return out;
}

TEST(CellColours, EveryAttributeHasAPairOfItsOwnWhenThereAreEnough)
{
    const std::vector<int> pairs = pairs_of_all_attributes(ColourDepth::xterm256, 256);
    for (int a = 0; a < 256; ++a)
        EXPECT_EQ(pairs[a], 1 + ((a >> 4) & 7) * 16 + (a & 15)) << std::hex << a;
    EXPECT_EQ(pairs[0x07], 8) << "0x07 is a real pair, not the default colours";
    EXPECT_EQ(std::set<int>(pairs.begin(), pairs.end()).size(), 128u);
}

TEST(CellColours, FewPairsAreHandedOutInOrderOfUseAndNeverPairZero)
{
    // The Linux console: eight colours and 64 pairs, one short of 1 + 64.
    ColourPairs console(ColourDepth::ansi8, 64);
    const int first = cell_style(0x3F, ColourDepth::ansi8).combination;
    // Numbers go by first use here, starting at 1, because pair 0 stands for the terminal's
    // default colours in curses.
    EXPECT_EQ(console.pair_for(first).number, 1);
    EXPECT_TRUE(console.pair_for(cell_style(0x1E, ColourDepth::ansi8).combination).new_pair);
    // Asking again must give the same number without new_pair, which is set just when a pair is
    // first handed out.
    const ColourPairs::Pair again = console.pair_for(first);
    EXPECT_EQ(again.number, 1);
    EXPECT_FALSE(again.new_pair);

    // 63 usable pairs cannot hold all 64 combinations, so this reaches the point where they run
    // out.
    const std::vector<int> all = pairs_of_all_attributes(ColourDepth::ansi8, 64);
    for (int p : all) {
        EXPECT_GE(p, 1);
        EXPECT_LE(p, 63);
    }
    // A 256-colour terminal with only 64 pairs: once they are gone, a new
    // combination gets a pair of its own background.
    ColourPairs few(ColourDepth::xterm256, 3);
    EXPECT_EQ(few.pair_for(0x17).number, 1);
    EXPECT_EQ(few.pair_for(0x70).number, 2);
    const ColourPairs::Pair shared = few.pair_for(0x1E);
    EXPECT_EQ(shared.number, 1);
    EXPECT_FALSE(shared.new_pair);
}

}  // namespace
}  // namespace pitank
