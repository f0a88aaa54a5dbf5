// The screen primitives on the cells: boxes, painting with its clamping, the
// shadow, fills, frames, the hidden cursor and the save and restore.
#include "screen/cells.h"

#include <gtest/gtest.h>

#include <string>

#include "app/run.h"
#include "platform/console.h"
#include "platform/video.h"
#include "tests/support/screen_text.h"

namespace pitank::test {
namespace {

// Fills the screen with a known pattern and keeps a copy of it, so that a test can call a
// primitive and then compare cells inside and outside its area with what was there before.
// Coordinates in the helpers count from 1 over the whole screen, whatever window is set.
class Cells : public ::testing::Test {
protected:
    // Every cell different from its neighbours, so that a cell written or
    // left alone by mistake shows.
    void SetUp() override
    {
        reset_program_state();
        // Letters repeat after 26 cells and attributes after 7, so the pair repeats only after
        // 182. The cell one row down is 80 further on, which shifts the letter by 2 and the
        // attribute by 3, so neighbours above and below differ too. No cell is blank, so a cleared
        // cell cannot pass for an old one.
        for (int i = 0; i < screen_bytes; i += 2) {
            video().cells[i] = static_cast<std::uint8_t>('A' + (i / 2) % 26);
            video().cells[i + 1] = static_cast<std::uint8_t>(0x10 + (i / 2) % 7);
        }
        // The copy must follow the fill, since unchanged() compares against it.
        before = video().cells;
    }
    static std::uint8_t old_char(int x, int y) { return before[cell_offset(x, y)]; }
    static std::uint8_t old_attr(int x, int y) { return before[cell_offset(x, y) + 1]; }
    static bool unchanged(int x, int y)
    {
        return char_at(x, y) == old_char(x, y) && attr_at(x, y) == old_attr(x, y);
    }
    static std::pair<int, int> cursor()
    {
        // The video state counts from 0 over the whole screen, the tests from 1.
        return {video().cursor_column + 1, video().cursor_row + 1};
    }

    static inline std::array<std::uint8_t, screen_bytes> before{};
};

bool inside(int x, int y, int x1, int y1, int x2, int y2)
{
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

TEST_F(Cells, PaintAttrClampsToTheWholeScreenAndLeavesCharacters)
{
    // Each bound lies outside its range, so the box must shrink to columns 1 to 80 and rows 1 to
    // 25.
    paint_attr(-5, 0, 200, 99, 0x5A);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) {
            ASSERT_EQ(attr_at(x, y), 0x5A) << x << "," << y;
            ASSERT_EQ(char_at(x, y), old_char(x, y)) << x << "," << y;
        }
}

TEST_F(Cells, PaintAttrPastTheLastColumnPaintsColumn80)
{
    // Both columns clamp to 80, which leaves a box one cell wide rather than an empty one.
    paint_attr(81, 3, 81, 3, 0x5A);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            if (x == 80 && y == 3)
                EXPECT_EQ(attr_at(x, y), 0x5A);
            else
                ASSERT_TRUE(unchanged(x, y)) << x << "," << y;
    EXPECT_EQ(char_at(80, 3), old_char(80, 3));
}

TEST_F(Cells, PaintRunGoesOnAtTheNextRow)
{
    paint_run(75, 3, 10, 0x0E);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) {
            // Columns 75 to 80 take six of the ten cells, and the other four go to columns 1 to 4
            // of the next row.
            const bool painted = (y == 3 && x >= 75) || (y == 4 && x <= 4);
            if (painted)
                EXPECT_EQ(attr_at(x, y), 0x0E) << x << "," << y;
            else
                ASSERT_TRUE(unchanged(x, y)) << x << "," << y;
        }
}

TEST_F(Cells, ClearBoxMakesTheBoxTheWindowBlankInItsAttribute)
{
    clear_box(10, 4, 20, 6, 0x3F);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            if (inside(x, y, 10, 4, 20, 6))
                ASSERT_TRUE(char_at(x, y) == ' ' && attr_at(x, y) == 0x3F) << x << "," << y;
            else
                ASSERT_TRUE(unchanged(x, y)) << x << "," << y;
    EXPECT_EQ(text_attr, 0x3F);
    EXPECT_EQ(cursor(), std::make_pair(10, 4));
    // The window is kept from 0, so column 10 is 9 and row 6 is 5.
    EXPECT_EQ(console_window().left, 9);
    EXPECT_EQ(console_window().bottom, 5);
}

TEST_F(Cells, ClearBoxOffTheScreenClearsTheWindowBefore)
{
    set_window(30, 10, 31, 11);
    // Column 81 is off the screen, so the window of two by two cells set before stays in force and
    // is the one cleared, while the attribute is taken over all the same.
    clear_box(70, 10, 81, 12, 0x4E);  // refused by set_window
    EXPECT_EQ(text_attr, 0x4E);
    EXPECT_TRUE(all_attr(30, 10, 31, 11, 0x4E));
    EXPECT_EQ(screen_text(30, 10, 2) + screen_text(30, 11, 2), "    ");
    EXPECT_TRUE(unchanged(70, 10));
}

TEST_F(Cells, ShadowBoxCastsItsShadowRightAndBelow)
{
    shadow_box(5, 19, 75, 22, 0x4E, 0x07);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) {
            if (inside(x, y, 5, 19, 75, 22)) {
                ASSERT_TRUE(char_at(x, y) == ' ' && attr_at(x, y) == 0x4E) << x << "," << y;
            } else if (inside(x, y, 76, 20, 76, 23) || inside(x, y, 6, 23, 76, 23)) {
                // The shadow is the box moved one cell right and down, as far as it sticks out:
                // column 76 from row 20 and row 23 from column 6. It changes attributes only, so
                // the text beneath stays readable.
                ASSERT_EQ(char_at(x, y), old_char(x, y)) << x << "," << y;
                ASSERT_EQ(attr_at(x, y), 0x07) << x << "," << y;
            } else {
                ASSERT_TRUE(unchanged(x, y)) << x << "," << y;
            }
        }
    const ConsoleWindow& w = console_window();
    EXPECT_EQ((std::array<int, 4>{w.left, w.top, w.right, w.bottom}),
              (std::array<int, 4>{4, 18, 74, 21}));
    EXPECT_EQ(cursor(), std::make_pair(5, 19));
    EXPECT_EQ(text_attr, 0x4E);
}

TEST_F(Cells, ShadowBoxAtTheRightEdgeCastsNoShadowToTheRight)
{
    shadow_box(2, 2, 80, 24, 0x3F, 0x01);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) {
            if (inside(x, y, 2, 2, 80, 24)) {
                ASSERT_TRUE(char_at(x, y) == ' ' && attr_at(x, y) == 0x3F) << x << "," << y;
            } else if (y == 25 && x >= 3) {
                // The box ends in column 80, so a shadow at its right would fall in column 81;
                // only the row below gets one, again starting one column in.
                ASSERT_EQ(char_at(x, y), old_char(x, y)) << x;
                ASSERT_EQ(attr_at(x, y), 0x01) << x;
            } else {
                ASSERT_TRUE(unchanged(x, y)) << x << "," << y;
            }
        }
}

TEST_F(Cells, FillWindowFillsTheWholeScreen)
{
    fill_window(0xB1, 0x13);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) ASSERT_TRUE(char_at(x, y) == 0xB1 && attr_at(x, y) == 0x13);
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
}

TEST_F(Cells, FillWindowKeepsToASmallWindow)
{
    set_window(3, 4, 5, 5);
    // Positions count within the window, so (2, 2) is column 4, row 5 of the screen, the place
    // expected at the end.
    goto_xy(2, 2);
    fill_window('#', 0x70);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            if (inside(x, y, 3, 4, 5, 5))
                ASSERT_TRUE(char_at(x, y) == '#' && attr_at(x, y) == 0x70);
            else
                ASSERT_TRUE(unchanged(x, y)) << x << "," << y;
    EXPECT_EQ(cursor(), std::make_pair(4, 5)) << "a fill does not move the cursor";
}

TEST_F(Cells, FrameOnTheSmallestWindow)
{
    set_window(10, 5, 12, 6);
    // The characters go in reading order: top left, top, top right, the two sides, bottom left,
    // bottom, bottom right. Two rows leave no room for sides, so '4' and '5' appear nowhere.
    draw_frame('1', '2', '3', '4', '5', '6', '7', '8');
    EXPECT_EQ(screen_text(10, 5, 3), "123");
    EXPECT_EQ(screen_text(10, 6, 3), "678");
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) {
            ASSERT_EQ(attr_at(x, y), old_attr(x, y));
            if (!inside(x, y, 10, 5, 12, 6)) {
                ASSERT_EQ(char_at(x, y), old_char(x, y)) << x << "," << y;
            }
        }
}

TEST_F(Cells, FrameWritesOnlyTheEdgeCells)
{
    set_window(20, 3, 25, 7);
    draw_frame(double_frame);
    EXPECT_EQ(screen_text(20, 3, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
    for (int y = 4; y <= 6; ++y) {
        EXPECT_EQ(char_at(20, y), 0xBA);
        EXPECT_EQ(char_at(25, y), 0xBA);
        // The inside must keep the pattern: a frame does not clear its window.
        for (int x = 21; x <= 24; ++x) EXPECT_TRUE(unchanged(x, y)) << x << "," << y;
    }
    EXPECT_EQ(screen_text(20, 7, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
    for (int x = 20; x <= 25; ++x) EXPECT_EQ(attr_at(x, 3), old_attr(x, 3)) << "attributes kept";
}

TEST_F(Cells, TheJoiningSetTurnsASingleFramesBottomIntoADoubleParting)
{
    // Blanks the area of both frames first; the clear also sets the window, so the frame's own
    // window has to be set after it.
    clear_box(22, 8, 53, 16, 0x0F);
    set_window(22, 8, 53, 12);
    draw_frame(single_frame);
    EXPECT_EQ(screen_text(22, 12, 32), "\xC0" + std::string(30, '\xC4') + "\xD9");
    paint_attr(22, 12, 53, 12, 0x2C);  // the joining frame must keep these
    // Row 12 is shared: it is the bottom of the first frame and the top of the second, whose
    // corners and rule replace those drawn before.
    set_window(22, 12, 53, 16);
    draw_frame(joining_frame);
    EXPECT_EQ(screen_text(22, 8, 32), "\xDA" + std::string(30, '\xC4') + "\xBF");
    EXPECT_EQ(screen_text(22, 12, 32), "\xC6" + std::string(30, '\xCD') + "\xB5");
    EXPECT_TRUE(all_attr(22, 12, 53, 12, 0x2C));
    for (int y : {9, 10, 11, 13, 14, 15}) {
        EXPECT_EQ(char_at(22, y), 0xB3) << y;
        EXPECT_EQ(char_at(53, y), 0xB3) << y;
    }
    EXPECT_EQ(screen_text(22, 16, 32), "\xC0" + std::string(30, '\xC4') + "\xD9");
}

TEST_F(Cells, HideCursorPutsItBelowTheScreenUntilTheConsolePlacesIt)
{
    set_window(10, 5, 30, 8);
    goto_xy(3, 2);
    hide_cursor();
    // Rows run from 0 to 24, so row 0x25, which is 37, lies below the last one.
    EXPECT_EQ(video().cursor_row, 0x25);
    EXPECT_EQ(video().cursor_column, 0);
    EXPECT_FALSE(cursor_visible(video()));
    goto_xy(4, 3);
    EXPECT_TRUE(cursor_visible(video()));
    // Column 4 and row 3 of a window starting at (10, 5) are column 13 and row 7 of the screen.
    EXPECT_EQ(cursor(), std::make_pair(13, 7));
    // Hidden again before each of the next calls, so that each must bring the cursor back by
    // itself.
    hide_cursor();
    set_window(1, 1, 80, 25);
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    hide_cursor();
    clear_window();
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
}

TEST_F(Cells, StoreWindowRoundTrip)
{
    set_window(12, 10, 71, 16);
    store_window(false);
    // The buffer holds the rows one after another, cells as char then attr.
    const int w = 71 - 12 + 1;
    EXPECT_EQ(screen_save_buffer[0], old_char(12, 10));
    EXPECT_EQ(screen_save_buffer[1], old_attr(12, 10));
    // The fourth saved row and sixth column: 2 * 60 * 3 + 2 * 5 = byte 370, which is the cell at
    // column 17, row 13.
    EXPECT_EQ(screen_save_buffer[2 * w * 3 + 2 * 5], old_char(17, 13));
    // Byte 839, the last of the 60 * 7 cells of two bytes.
    EXPECT_EQ(screen_save_buffer[2 * w * 6 + 2 * (w - 1) + 1], old_attr(71, 16));

    // The box with its shadow reaches column 71 and row 15, within the saved window; a cell
    // touched outside it would not be restored.
    shadow_box(12, 10, 70, 14, 0x4E, 0x07);
    draw_frame(double_frame);
    clear_box(13, 12, 69, 13, 0xCE);
    write_text("message");
    hide_cursor();
    // clear_box left a smaller window behind. The restore works on the current window, so it must
    // be the one that was saved, or the rows would come back at the wrong places.
    set_window(12, 10, 71, 16);
    store_window(true);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) ASSERT_TRUE(unchanged(x, y)) << x << "," << y;
}

TEST_F(Cells, TheLargestSavedWindowFitsTheBuffer)
{
    set_window(2, 2, 80, 25);  // the coil screen's 79 x 24 cells
    // Takes 79 * 24 * 2 = 3792 bytes of the buffer.
    store_window(false);
    clear_box(2, 2, 80, 25, 0x3F);
    set_window(2, 2, 80, 25);
    store_window(true);
    // Covers row 1 and column 1 as well, which lie outside the window and must not be touched by
    // either step.
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) ASSERT_TRUE(unchanged(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace pitank::test
