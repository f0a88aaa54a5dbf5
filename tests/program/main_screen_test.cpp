// The main screen: the shaded background, the framed circuit box and its
// drawing, painted alone and as start-up paints it.
#include "app/main_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/colour_schemes.h"
#include "app/run.h"
#include "platform/console.h"
#include "platform/video.h"
#include "record/globals.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

// Screen rows 13-22 of the drawing, 76 cells each (columns 3-78).
std::array<std::string, 10> drawing_rows()
{
    const std::string row18{"                  │                    │           "_cp};
    std::array<std::string, 10> rows{
        std::string(51, ' '),
        std::string(21, ' ') + std::string("LЇ"_cp) + std::string(23, ' ') + "\xFD\xFF\xFE  ",
        std::string("            Cp                                 │   "_cp),
        std::string(" К аноду  "_cp) + "\x1B" +
            std::string("───Ў───№────ЄєЄєЄєЄєЄєЄє────№───────√"_cp),
        std::string("  лампы           │                    │           "_cp),
        row18,
        std::string("                 ∙·∙ CЇ               ∙·∙ Cї       "_cp),
        row18,
        row18,
        std::string("                 ў°ў                  ў°ў          "_cp),
    };
    for (std::string& r : rows) r.resize(76, ' ');
    return rows;
}

// The symbols where the drawing puts them: window column (screen column - 2),
// screen row, code.
struct Symbol {
    int column, row;
    std::uint8_t code;
};
constexpr Symbol symbols[] = {
    // The anode's arrow, the coupling capacitor Cp and the two junctions.
    {11, 16, 0x1B},
    {13, 15, 'C'},
    {14, 15, 'p'},
    {15, 16, 0xF6},
    {19, 16, 0xFC},
    {40, 16, 0xFC},
    // L1: its label and the first and last of its six turns.
    {22, 14, 'L'},
    {23, 14, 0xF4},
    {24, 16, 0xF2},
    {25, 16, 0xF3},
    {34, 16, 0xF2},
    {35, 16, 0xF3},
    // The corner up to the aerial, and the aerial.
    {48, 16, 0xFB},
    {48, 15, 0xB3},
    {47, 14, 0xFD},
    {48, 14, 0xFF},
    {49, 14, 0xFE},
    // The lines down from the junctions.
    {19, 17, 0xB3},
    {19, 18, 0xB3},
    {19, 20, 0xB3},
    {19, 21, 0xB3},
    {40, 17, 0xB3},
    {40, 18, 0xB3},
    {40, 20, 0xB3},
    {40, 21, 0xB3},
    // C1 and C2 with their labels.
    {18, 19, 0xF9},
    {19, 19, 0xFA},
    {20, 19, 0xF9},
    {22, 19, 'C'},
    {23, 19, 0xF4},
    {39, 19, 0xF9},
    {40, 19, 0xFA},
    {41, 19, 0xF9},
    {43, 19, 'C'},
    {44, 19, 0xF5},
    // The earths.
    {18, 22, 0xF7},
    {19, 22, 0xF8},
    {20, 22, 0xF7},
    {39, 22, 0xF7},
    {40, 22, 0xF8},
    {41, 22, 0xF7},
};

bool in_box(int x, int y)
{
    return x >= 2 && x <= 79 && y >= 12 && y <= 24;
}

// The box's frame and interior, and the drawing in circuit_attr.
void expect_circuit_box()
{
    EXPECT_EQ(screen_text(2, 12, 78), "\xDA" + std::string(76, '\xC4') + "\xBF");
    for (int y = 13; y <= 23; ++y) {
        EXPECT_EQ(char_at(2, y), 0xB3) << y;
        EXPECT_EQ(char_at(79, y), 0xB3) << y;
    }
    EXPECT_EQ(screen_text(2, 24, 78), "\xC0" + std::string(76, '\xC4') + "\xD9");
    EXPECT_TRUE(all_attr(2, 12, 79, 12, 0x7F));
    EXPECT_TRUE(all_attr(2, 24, 79, 24, 0x7F));
    EXPECT_TRUE(all_attr(2, 13, 2, 23, 0x7F));
    EXPECT_TRUE(all_attr(79, 13, 79, 23, 0x7F));
    EXPECT_TRUE(all_attr(3, 13, 78, 23, 0x70));
    const auto rows = drawing_rows();
    for (int y = 13; y <= 22; ++y)
        EXPECT_EQ(utf8(screen_text(3, y, 76)), utf8(rows[y - 13])) << "row " << y;
    EXPECT_EQ(screen_text(3, 23, 76), std::string(76, ' '));
    for (const Symbol& s : symbols)
        EXPECT_EQ(char_at(s.column + 2, s.row), s.code)
            << "window column " << s.column << ", row " << s.row;
}

TEST(MainScreen, PaintsTheBackgroundAndTheCircuitBox)
{
    reset_program_state();
    colour_scheme();
    circuit_box_left = 2;
    circuit_box_top = 12;
    paint_main_screen();
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            if (!in_box(x, y)) {
                ASSERT_EQ(char_at(x, y), 0xB1) << x << "," << y;
                ASSERT_EQ(attr_at(x, y), 0x13) << x << "," << y;
            }
    expect_circuit_box();
    // Left on the circuit window, below the drawing, nothing scrolled.
    const ConsoleWindow& w = console_window();
    EXPECT_EQ((std::array<int, 4>{w.left, w.top, w.right, w.bottom}),
              (std::array<int, 4>{2, 12, 77, 22}));
    EXPECT_EQ(text_attr, 0x70);
    EXPECT_EQ(video().cursor_column + 1, 3);
    EXPECT_EQ(video().cursor_row + 1, 23);
}

// The cells start-up leaves outside the input panel, its shadow and the box.
bool background(int x, int y)
{
    return !in_box(x, y) && !(x >= 3 && x <= 79 && y >= 2 && y <= 10);
}

TEST(MainScreen, StartUpSetsTheModeLoadsTheFontAndPaintsTheScreen)
{
    ScriptedHost host("\r");
    const ProgramStop stop = run_keys(host);
    EXPECT_EQ(stop.status, 3) << "waiting in the input panel";
    EXPECT_EQ(video().mode, 3);
    EXPECT_TRUE(video().font_loaded);
    EXPECT_EQ(saved_video_mode, 3);
    EXPECT_EQ(circuit_box_left, 2);
    EXPECT_EQ(circuit_box_top, 12);
    EXPECT_EQ(default_menu_item, 1);
    EXPECT_FALSE(printer_header_done);
    EXPECT_FALSE(wire_too_thick);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            if (background(x, y)) {
                ASSERT_EQ(char_at(x, y), 0xB1) << x << "," << y;
                ASSERT_EQ(attr_at(x, y), 0x13) << x << "," << y;
            }
    expect_circuit_box();
}

TEST(MainScreen, TheMonochromeSchemeChangesTheBackgroundNotTheCircuitBox)
{
    ScriptedHost host(up + " \r");
    const ProgramStop stop = run_keys(host);
    EXPECT_EQ(stop.status, 3);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            if (background(x, y)) {
                ASSERT_EQ(char_at(x, y), 0xB1) << x << "," << y;
                ASSERT_EQ(attr_at(x, y), 0x70) << x << "," << y;
            }
    expect_circuit_box();
}

}  // namespace
}  // namespace pitank::test
