// The cell screen drawn as pixels: which glyph each code shows, how the
// drawn lines and symbols join, colours, blinking and the cursor.
#include "platform/render/screen_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/screen_font.h"
#include "platform/render/vga_palette.h"
#include "tests/support/scripted_host.h"
#include "tests/window/render_fixture.h"

namespace pitank {
namespace {

using test::blank_screen;
using test::cell_bits;
using test::display_font;
using test::pixel_groups;
using test::put_text;

const Rgb grey = vga_palette[7];
const Rgb black = vga_palette[0];

std::vector<std::uint8_t> rows_of(std::span<const std::uint8_t, 16> glyph)
{
    return {glyph.begin(), glyph.end()};
}

std::pair<int, int> lit_row_span(const std::vector<std::uint8_t>& rows)
{
    int first = -1;
    int last = -1;
    for (int r = 0; r < 16; ++r)
        if (rows[r] != 0) {
            if (first < 0) first = r;
            last = r;
        }
    return {first, last};
}

TEST(ScreenRenderer, LabelsShowTheLetterFollowedByASmallDigitLowInTheNextCell)
{
    VideoState v = blank_screen();
    put_text(v, 10, 3, "L\xF4");
    put_text(v, 20, 3, "C\xF5");
    const RgbImage image = render_screen(v, display_font());
    struct Label {
        int x;
        char letter;
        std::uint8_t digit;
    };
    for (const Label& l : {Label{10, 'L', 0xF4}, Label{20, 'C', 0xF5}}) {
        const auto letter = cell_bits(image, l.x, 3, grey);
        const auto digit = cell_bits(image, l.x + 1, 3, grey);
        EXPECT_EQ(letter, rows_of(display_font().rom.glyph(static_cast<std::uint8_t>(l.letter))));
        EXPECT_EQ(digit, rows_of(screen_glyph(l.digit)));
        const auto [letter_top, letter_bottom] = lit_row_span(letter);
        const auto [digit_top, digit_bottom] = lit_row_span(digit);
        EXPECT_EQ(digit_top, 5);
        EXPECT_EQ(digit_bottom, 12);
        EXPECT_GT(digit_top, letter_top + 2) << "the digit is small and sits low";
        EXPECT_GE(digit_bottom, letter_bottom);
    }
}

TEST(ScreenRenderer, SixCoilTurnsJoinTheLineOnRowSeven)
{
    VideoState v = blank_screen();
    const std::string_view coil =
        "\xC4\xC4\xF2\xF3\xF2\xF3\xF2\xF3\xF2\xF3\xF2\xF3\xF2\xF3\xC4\xC4";
    put_text(v, 5, 8, coil);
    const RgbImage image = render_screen(v, display_font());
    const int left = 5 * cell_width;
    const int right = (5 + static_cast<int>(coil.size())) * cell_width - 1;
    const int top = 8 * cell_height;

    const auto groups = pixel_groups(image, grey, left, top, right, top + cell_height - 1);
    ASSERT_EQ(groups.size(), 1u) << "line and turns are one unbroken stroke";
    const auto [min_x, max_x] = std::minmax_element(
        groups[0].begin(), groups[0].end(), [](auto a, auto b) { return a.first < b.first; });
    EXPECT_EQ(min_x->first, left);
    EXPECT_EQ(max_x->first, right);

    // The tops of the humps, on pixel row 2: six separate arches.
    int arches = 0;
    for (int x = left; x <= right; ++x)
        if (image.at(x, top + 2) == grey && !(image.at(x - 1, top + 2) == grey)) ++arches;
    EXPECT_EQ(arches, 6);
    // Where each turn meets the line or the next turn, both sides are lit on row 7.
    for (int cell = 2; cell <= 14; cell += 2) {
        const int edge = left + cell * cell_width;
        EXPECT_EQ(image.at(edge - 1, top + 7), grey) << "cell " << cell;
        EXPECT_EQ(image.at(edge, top + 7), grey) << "cell " << cell;
    }
}

TEST(ScreenRenderer, TheFontLoadShowsTheGlyphsHandedOverForCodesFrom128Only)
{
    // A loaded font unlike the program's: every row of every glyph its own.
    DisplayFont handed{display_font().rom, {}};
    for (std::size_t i = 0; i < handed.loaded.size(); ++i)
        handed.loaded[i] = static_cast<std::uint8_t>(i * 7 + i / 16);
    VideoState v = blank_screen();
    for (int code = 0; code < 256; ++code)
        put_text(v, code % 64, code / 64, std::string(1, static_cast<char>(code)));
    v.font_loaded = false;
    const RgbImage before = render_screen(v, handed);
    v.font_loaded = true;
    const RgbImage after = render_screen(v, handed);
    for (int code = 0; code < 256; ++code) {
        const auto shown_before = cell_bits(before, code % 64, code / 64, grey);
        const auto shown_after = cell_bits(after, code % 64, code / 64, grey);
        const auto rom = rows_of(handed.rom.glyph(static_cast<std::uint8_t>(code)));
        EXPECT_EQ(shown_before, rom) << "code " << code;
        if (code < 128)
            EXPECT_EQ(shown_after, rom) << "code " << code;
        else
            EXPECT_EQ(shown_after,
                      rows_of(font_glyph(handed.loaded, static_cast<std::uint8_t>(code))))
                << "code " << code;
    }
    // The arrow of the main screen stays the display's own, and it is drawn.
    EXPECT_NE(lit_row_span(cell_bits(after, 0x1B % 64, 0, grey)).first, -1);
}

struct Frame {
    std::vector<std::string_view> rows;
    std::size_t strokes;  // unbroken strokes the frame is drawn with
};

TEST(ScreenRenderer, FramesAndJunctionsJoinAcrossCells)
{
    const Frame frames[] = {
        {{"\xDA\xC4\xC2\xC4\xBF", "\xB3 \xB3 \xB3", "\xC3\xC4\xC5\xC4\xB4", "\xB3 \xB3 \xB3",
          "\xC0\xC4\xC1\xC4\xD9"},
         1},
        // Double lines: the outer track, and one inner track round each pane.
        {{"\xC9\xCD\xCB\xCD\xBB", "\xBA \xBA \xBA", "\xCC\xCD\xCE\xCD\xB9", "\xBA \xBA \xBA",
          "\xC8\xCD\xCA\xCD\xBC"},
         5},
        {{"\xD5\xCD\xD1\xCD\xB8", "\xB3 \xB3 \xB3", "\xC6\xCD\xD8\xCD\xB5", "\xB3 \xB3 \xB3",
          "\xD4\xCD\xCF\xCD\xBE"},
         1},
        {{"\xD6\xC4\xD2\xC4\xB7", "\xBA \xBA \xBA", "\xC7\xC4\xD7\xC4\xB6", "\xBA \xBA \xBA",
          "\xD3\xC4\xD0\xC4\xBD"},
         1},
        // The settings dialog: a single frame with a double-lined section below.
        {{"\xDA\xC4\xC4\xC4\xBF", "\xB3   \xB3", "\xC6\xCD\xCD\xCD\xB5", "\xB3   \xB3",
          "\xC0\xC4\xC4\xC4\xD9"},
         1},
    };
    int x = 1;
    for (const Frame& f : frames) {
        VideoState v = blank_screen();
        for (std::size_t r = 0; r < f.rows.size(); ++r)
            put_text(v, x, 2 + static_cast<int>(r), f.rows[r]);
        const RgbImage image = render_screen(v, display_font());
        const auto groups = pixel_groups(image, grey, x * cell_width, 2 * cell_height,
                                         (x + 5) * cell_width - 1, 7 * cell_height - 1);
        EXPECT_EQ(groups.size(), f.strokes) << "frame at column " << x;
        x += 7;
    }
}

bool group_has(const test::PixelGroup& g, int x, int y)
{
    return std::find(g.begin(), g.end(), std::make_pair(x, y)) != g.end();
}

// The pixel (px, py) of the cell in window column n and screen row y of the
// circuit drawing.
std::pair<int, int> circuit_pixel(int n, int row, int px, int py)
{
    return {(n + 1) * cell_width + px, (row - 1) * cell_height + py};
}

TEST(ScreenRenderer, TheCircuitDrawingReadsAsAPiNetwork)
{
    test::ScriptedHost host("\r");  // the main screen stands while the panel waits
    test::run_keys(host);
    const RgbImage image = render_screen(video(), display_font());
    // Black on light grey inside the circuit window, columns 3-78 and rows 13-23.
    const auto groups = pixel_groups(image, black, 2 * cell_width, 12 * cell_height,
                                     78 * cell_width - 1, 23 * cell_height - 1);
    const auto group_at = [&](std::pair<int, int> p) -> const test::PixelGroup* {
        for (const auto& g : groups)
            if (group_has(g, p.first, p.second)) return &g;
        return nullptr;
    };
    // The node between the coupling capacitor and the aerial.
    const test::PixelGroup* node = group_at(circuit_pixel(19, 16, 3, 7));
    ASSERT_NE(node, nullptr);
    const std::pair<int, int> joined[] = {
        circuit_pixel(24, 16, 5, 2),   // top of the first coil turn
        circuit_pixel(35, 16, 2, 2),   // top of the last one
        circuit_pixel(40, 16, 3, 15),  // the second node's lead down
        circuit_pixel(47, 14, 0, 0),   // the aerial's left arm
        circuit_pixel(49, 14, 7, 0),   // and its right arm
        circuit_pixel(16, 16, 0, 7),   // the line from the coupling capacitor
        circuit_pixel(19, 19, 0, 5),   // the upper plate of C1
        circuit_pixel(40, 19, 7, 5),   // the upper plate of C2
    };
    for (const auto& p : joined)
        EXPECT_TRUE(group_has(*node, p.first, p.second)) << p.first << "," << p.second;

    // The capacitors part the network: the tube side, and each earth.
    const auto tube_side = circuit_pixel(14, 16, 0, 7);
    EXPECT_FALSE(group_has(*node, tube_side.first, tube_side.second));
    for (const int column : {19, 40}) {
        const test::PixelGroup* earth = group_at(circuit_pixel(column, 22, 3, 0));
        ASSERT_NE(earth, nullptr);
        EXPECT_NE(earth, node);
        const auto lower_plate = circuit_pixel(column - 1, 19, 0, 9);
        EXPECT_TRUE(group_has(*earth, lower_plate.first, lower_plate.second));
        const auto earth_bar = circuit_pixel(column + 1, 22, 7, 6);
        EXPECT_TRUE(group_has(*earth, earth_bar.first, earth_bar.second));
    }
}

TEST(ScreenRenderer, BlinkingHidesTheForegroundAndTheBackgroundHasThreeBits)
{
    VideoState v = blank_screen();
    put_text(v, 0, 0, "\xDB", 0x8F);  // full block, blinking bright white on black
    put_text(v, 1, 0, " ", 0xCE);     // blinking yellow on red: red, not light red
    put_text(v, 2, 0, "\xDB", 0x1E);  // steady yellow on blue
    const RgbImage on = render_screen(v, display_font(), true);
    const RgbImage off = render_screen(v, display_font(), false);
    EXPECT_EQ(on.at(3, 7), vga_palette[15]);
    EXPECT_EQ(off.at(3, 7), vga_palette[0]);
    EXPECT_EQ(on.at(11, 7), vga_palette[4]);
    EXPECT_EQ(off.at(11, 7), vga_palette[4]);
    EXPECT_EQ(on.at(19, 7), vga_palette[14]);
    EXPECT_EQ(off.at(19, 7), vga_palette[14]);
}

TEST(ScreenRenderer, TheCursorIsAnUnderlineShownInTheOnPhase)
{
    VideoState v = blank_screen(0x1E);
    v.cursor_column = 10;
    v.cursor_row = 5;
    const RgbImage on = render_screen(v, display_font(), true);
    const RgbImage off = render_screen(v, display_font(), false);
    const std::vector<std::uint8_t> underline = {0, 0, 0, 0, 0, 0, 0,    0,
                                                 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    EXPECT_EQ(cell_bits(on, 10, 5, vga_palette[14]), underline);
    EXPECT_EQ(cell_bits(off, 10, 5, vga_palette[14]), std::vector<std::uint8_t>(16, 0));
    EXPECT_EQ(cell_bits(on, 11, 5, vga_palette[14]), std::vector<std::uint8_t>(16, 0));

    v.cursor_row = 25;  // below the last row: hidden
    EXPECT_EQ(render_screen(v, display_font(), true),
              render_screen(blank_screen(0x1E), display_font(), true));
    EXPECT_FALSE(has_blinking(v));
    v.cursor_row = 24;
    EXPECT_TRUE(has_blinking(v));
    VideoState blinking = blank_screen();
    put_text(blinking, 79, 24, " ", 0x87);
    EXPECT_TRUE(has_blinking(blinking));
}

TEST(ScreenPainter, RedrawsOnlyWhatChangedAndKeepsTheImageTrue)
{
    ScreenPainter painter(display_font());
    VideoState v = blank_screen(0x13);
    EXPECT_TRUE(painter.update(v, true));
    EXPECT_FALSE(painter.update(v, true));
    EXPECT_FALSE(painter.update(v, false)) << "nothing blinks, so the phase changes nothing";

    put_text(v, 40, 12, "\x8F\xA8\xE2\xA0\xAD\xAA", 0x8E);  // "Питанк", blinking
    EXPECT_TRUE(painter.update(v, false));
    EXPECT_EQ(painter.image(), render_screen(v, display_font(), false));
    EXPECT_TRUE(painter.update(v, true));
    EXPECT_EQ(painter.image(), render_screen(v, display_font(), true));

    v.cursor_column = 3;
    v.cursor_row = 20;
    EXPECT_TRUE(painter.update(v, true));
    v.cursor_column = 4;
    EXPECT_TRUE(painter.update(v, true));
    EXPECT_EQ(painter.image(), render_screen(v, display_font(), true));
    v.font_loaded = false;
    EXPECT_TRUE(painter.update(v, false));
    EXPECT_EQ(painter.image(), render_screen(v, display_font(), false));
}

}  // namespace
}  // namespace pitank
