// The program's glyph table: the schematic symbols byte for byte, the lines
// where the symbols expect them, and every line glyph meeting its
// neighbours at the cell edges.
#include "app/screen_font.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace pitank {
namespace {

using Rows = std::array<std::uint8_t, 16>;

Rows glyph_of(std::uint8_t code)
{
    Rows rows{};
    const auto g = screen_glyph(code);
    std::copy(g.begin(), g.end(), rows.begin());
    return rows;
}

struct Expected {
    std::uint8_t code;
    Rows rows;
};

TEST(ScreenFont, TableLayoutPutsEachGlyphAtItsCode)
{
    EXPECT_EQ(screen_font.size(), 2048u);
    EXPECT_EQ(screen_glyph(0xF6).data(), screen_font.data() + (0xF6 - 128) * 16);
}

TEST(ScreenFont, SchematicSymbolsAreTheDrawnBytes)
{
    const Expected symbols[] = {
        {0xF2, {0x00, 0x00, 0x07, 0x1C, 0x30, 0x60, 0xC0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0xF3, {0x00, 0x00, 0xE0, 0x38, 0x0C, 0x06, 0x03, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0xF4, {0, 0, 0, 0, 0, 0x18, 0x18, 0x38, 0x38, 0x18, 0x18, 0x18, 0x3C, 0, 0, 0}},
        {0xF5, {0, 0, 0, 0, 0, 0x1C, 0x36, 0x36, 0x06, 0x0C, 0x18, 0x36, 0x3E, 0, 0, 0}},
        {0xF6,
         {0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7,
          0xE7}},
        {0xF7, {0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0xF8, {0x18, 0x18, 0x18, 0x18, 0x18, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0xF9, {0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0}},
        {0xFA,
         {0x18, 0x18, 0x18, 0x18, 0x18, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0x18, 0x18, 0x18, 0x18,
          0x18}},
        {0xFB, {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0xF8, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0xFC, {0, 0, 0, 0, 0, 0x18, 0x3C, 0xFF, 0x3C, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18}},
        {0xFD, {0x80, 0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x01, 0, 0, 0, 0, 0, 0, 0}},
        {0xFE, {0x01, 0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {0xFF,
         {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x99, 0xDB, 0x7E, 0x3C, 0x18, 0x18, 0x18,
          0x18}},
    };
    for (const Expected& e : symbols)
        EXPECT_EQ(glyph_of(e.code), e.rows) << "code 0x" << std::hex << int(e.code);
}

Rows filled(std::uint8_t byte)
{
    Rows r;
    r.fill(byte);
    return r;
}

TEST(ScreenFont, LinesCornersAndBlocksLieOnTheirRowsAndColumns)
{
    const Expected shapes[] = {
        {0xC4, {0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},                          // ─
        {0xB3, filled(0x18)},                                                                 // │
        {0xCD, {0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},                       // ═
        {0xBA, filled(0x36)},                                                                 // ║
        {0xDA, {0, 0, 0, 0, 0, 0, 0, 0x07, 0x0C, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18}},  // ┌
        {0xBF, {0, 0, 0, 0, 0, 0, 0, 0xE0, 0x30, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18}},  // ┐
        {0xC0, {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x0C, 0x07, 0, 0, 0, 0, 0, 0, 0, 0}},     // └
        {0xD9, {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x30, 0xE0, 0, 0, 0, 0, 0, 0, 0, 0}},     // ┘
        {0xC5,
         {0x18, 0x18, 0x18, 0x18, 0x18, 0x3C, 0x66, 0xC3, 0x66, 0x3C, 0x18, 0x18, 0x18, 0x18, 0x18,
          0x18}},              // ┼ the ring
        {0xDB, filled(0xFF)},  // █
        {0xDC, {0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // ▄
        {0xDF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}},        // ▀
        {0xDD, filled(0xF0)},                                                                 // ▌
        {0xDE, filled(0x0F)},                                                                 // ▐
    };
    for (const Expected& e : shapes)
        EXPECT_EQ(glyph_of(e.code), e.rows) << "code 0x" << std::hex << int(e.code);
}

// What a box-drawing character has on each side: no line, a single or a
// double one (from the characters' names, not from the pictures).
enum Arm : std::uint8_t { none, single, twin };

struct BoxChar {
    std::uint8_t code;
    Arm up, down, left, right;
};

constexpr BoxChar box_chars[] = {
    {0xB3, single, single, none, none},     {0xB4, single, single, single, none},
    {0xB5, single, single, twin, none},     {0xB6, twin, twin, single, none},
    {0xB7, none, twin, single, none},       {0xB8, none, single, twin, none},
    {0xB9, twin, twin, twin, none},         {0xBA, twin, twin, none, none},
    {0xBB, none, twin, twin, none},         {0xBC, twin, none, twin, none},
    {0xBD, twin, none, single, none},       {0xBE, single, none, twin, none},
    {0xBF, none, single, single, none},     {0xC0, single, none, none, single},
    {0xC1, single, none, single, single},   {0xC2, none, single, single, single},
    {0xC3, single, single, none, single},   {0xC4, none, none, single, single},
    {0xC5, single, single, single, single}, {0xC6, single, single, none, twin},
    {0xC7, twin, twin, none, single},       {0xC8, twin, none, none, twin},
    {0xC9, none, twin, none, twin},         {0xCA, twin, none, twin, twin},
    {0xCB, none, twin, twin, twin},         {0xCC, twin, twin, none, twin},
    {0xCD, none, none, twin, twin},         {0xCE, twin, twin, twin, twin},
    {0xCF, single, none, twin, twin},       {0xD0, twin, none, single, single},
    {0xD1, none, single, twin, twin},       {0xD2, none, twin, single, single},
    {0xD3, twin, none, none, single},       {0xD4, single, none, none, twin},
    {0xD5, none, single, none, twin},       {0xD6, none, twin, none, single},
    {0xD7, twin, twin, single, single},     {0xD8, single, single, twin, twin},
    {0xD9, single, none, single, none},     {0xDA, none, single, none, single},
};

// The pixels a line leaves on the top or bottom edge row.
std::uint8_t edge_row(Arm arm)
{
    return arm == single ? 0x18 : arm == twin ? 0x36 : 0x00;
}

// The pixel rows a line leaves on the left or right edge column.
std::vector<int> edge_column_rows(Arm arm)
{
    if (arm == single) return {7};
    if (arm == twin) return {5, 7};
    return {};
}

std::vector<int> lit_rows_in_column(const Rows& rows, int column)
{
    std::vector<int> lit;
    for (int r = 0; r < 16; ++r)
        if ((rows[r] & (0x80 >> column)) != 0) lit.push_back(r);
    return lit;
}

// Lines of neighbouring cells meet only if each glyph leaves exactly the
// line's pixels on its edges: nothing where it has no line, no thickening
// where it has one.
TEST(ScreenFont, EveryLineGlyphMeetsItsNeighboursAtTheEdges)
{
    for (const BoxChar& b : box_chars) {
        const Rows g = glyph_of(b.code);
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << int(b.code));
        EXPECT_EQ(g[0], edge_row(b.up));
        EXPECT_EQ(g[15], edge_row(b.down));
        EXPECT_EQ(lit_rows_in_column(g, 0), edge_column_rows(b.left));
        EXPECT_EQ(lit_rows_in_column(g, 7), edge_column_rows(b.right));
    }
}

// The strokes of a glyph: groups of lit pixels side by side (pixels that
// only touch at a corner are apart).
int strokes(const Rows& g)
{
    bool seen[16][8] = {};
    int count = 0;
    for (int r0 = 0; r0 < 16; ++r0) {
        for (int c0 = 0; c0 < 8; ++c0) {
            if (seen[r0][c0] || (g[r0] & (0x80 >> c0)) == 0) continue;
            ++count;
            std::vector<std::pair<int, int>> todo{{r0, c0}};
            seen[r0][c0] = true;
            while (!todo.empty()) {
                const auto [r, c] = todo.back();
                todo.pop_back();
                const std::pair<int, int> next[] = {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}};
                for (const auto& [nr, nc] : next) {
                    if (nr < 0 || nr > 15 || nc < 0 || nc > 7 || seen[nr][nc]) continue;
                    if ((g[nr] & (0x80 >> nc)) == 0) continue;
                    seen[nr][nc] = true;
                    todo.emplace_back(nr, nc);
                }
            }
        }
    }
    return count;
}

// How many strokes a line glyph is drawn with. Double lines alone have a
// track for each pair of neighbouring arms: two for a line or a corner,
// three for a junction, four for the crossing. A single line joins all it
// meets into one stroke, except that a single branch ending on a double
// line reaches only its near track, so the far one stays a stroke apart.
int expected_strokes(const BoxChar& b)
{
    const Arm arms[] = {b.up, b.down, b.left, b.right};
    int used = 0;
    int singles = 0;
    for (const Arm a : arms) {
        if (a != none) ++used;
        if (a == single) ++singles;
    }
    if (singles == 0) return used;
    const bool double_through =
        (b.up == twin && b.down == twin) || (b.left == twin && b.right == twin);
    return used == 3 && singles == 1 && double_through ? 2 : 1;
}

// A gap inside a curve or a junction, or a stray pixel, adds a stroke.
TEST(ScreenFont, LineGlyphsAreDrawnInUnbrokenStrokes)
{
    for (const BoxChar& b : box_chars)
        EXPECT_EQ(strokes(glyph_of(b.code)), expected_strokes(b))
            << "code 0x" << std::hex << int(b.code);
}

}  // namespace
}  // namespace pitank
