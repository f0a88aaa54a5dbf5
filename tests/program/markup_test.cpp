// Markup lines written straight into the cells, and centred captions.
#include "screen/markup.h"

#include <gtest/gtest.h>

#include <string>

#include "app/colour_schemes.h"
#include "app/run.h"
#include "platform/console.h"
#include "platform/video.h"
#include "record/globals.h"
#include "screen/cells.h"
#include "tests/support/screen_text.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

class Markup : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        colour_scheme();
        // Each cell is a character byte followed by its attribute byte. The fill is a pair the
        // tests do not write, so a touched cell shows up in written() and an untouched one still
        // reads as a dot.
        for (int i = 0; i < screen_bytes; i += 2) {
            video().cells[i] = '.';
            video().cells[i + 1] = 0x77;
        }
    }
    static std::pair<int, int> cursor()
    {
        // The video state counts from 0; adding 1 gives the screen coordinates that screen_text
        // and char_at use.
        return {video().cursor_column + 1, video().cursor_row + 1};
    }
    // The number of cells the writer touched.
    static int written()
    {
        int n = 0;
        for (int i = 0; i < screen_bytes; i += 2)
            n += video().cells[i] != '.' || video().cells[i + 1] != 0x77;
        return n;
    }
};

// One run of cells in a single attribute; first and last are screen columns from 1, both included.
struct Span {
    int first, last;
    std::string_view text;
    std::uint8_t attribute;
};

void expect_spans(int row, std::initializer_list<Span> spans)
{
    for (const Span& s : spans) {
        // The length comes from the columns, not from the text, so a text of the wrong length
        // fails: columns 4 to 27 need 24 characters.
        EXPECT_EQ(screen_text(s.first, row, s.last - s.first + 1), s.text) << "columns " << s.first;
        EXPECT_TRUE(all_attr(s.first, row, s.last, row, s.attribute)) << "columns " << s.first;
    }
}

// Joins colour escapes and CP866 text into one markup string; the caller supplies the end mark.
std::string line(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view p : parts) text += p;
    return text;
}

TEST_F(Markup, TheInputPanelsFirstRow)
{
    const ColourScheme& s = scheme;
    set_window(3, 2, 78, 9);
    // Window position (3, 2) is screen cell (5, 3), yet the text starts in column 4: the writer
    // takes the window column plus 1, whatever the window's left edge. The two agree only when the
    // window starts at column 2.
    goto_xy(3, 2);
    text_attr = 0x3F;
    write_markup(line({s.label_code, " Анодное напряжение    :"_cp, s.entry_code, "███████████ "_cp,
                       s.unit_code, "В        "_cp, s.label_code, "   Частота :"_cp, s.entry_code,
                       "███████████ "_cp, s.unit_code, "МГц @"_cp}));
    expect_spans(3, {
                        {4, 27, " Анодное напряжение    :"_cp, 0x3F},
                        {28, 39, "███████████ "_cp, 0x31},
                        {40, 48, "В        "_cp, 0x3B},
                        {49, 60, "   Частота :"_cp, 0x3F},
                        {61, 72, "███████████ "_cp, 0x31},
                        {73, 76, "МГц "_cp, 0x3B},
                    });
    // Columns 4 to 76 without a gap; the end-of-text mark itself takes no cell.
    EXPECT_EQ(written(), 73);
    EXPECT_EQ(cursor(), std::make_pair(5, 3));
    EXPECT_EQ(text_attr, 0x3F);
}

TEST_F(Markup, TheCoilDrawingsThirdRow)
{
    const ColourScheme& s = scheme;
    set_window(2, 2, 78, 24);
    goto_xy(4, 4);
    write_markup(line({s.label_code, "first#"}));
    write_markup(line({s.label_code, "second#"}));
    // Each end-of-line mark went down one row to the same first column, from row 5 to 7. The spans
    // below rely on this, hence the ASSERT.
    ASSERT_EQ(cursor(), std::make_pair(5, 7));
    write_markup(line({s.label_code, "─┼─ "_cp, s.former_end_code, "▄▄▄▄▄▄"_cp, s.winding_code,
                       "█████████████"_cp, s.former_end_code, "▄▄▄▄▄▄"_cp, s.label_code,
                       "           Диаметр каркасса: "_cp, s.entry_code, "███████"_cp, s.note_code,
                       " см.#"_cp}));
    expect_spans(7, {
                        {5, 8, "─┼─ "_cp, 0x3F},
                        {9, 14, "▄▄▄▄▄▄"_cp, 0x38},
                        {15, 27, "█████████████"_cp, 0x36},
                        {28, 33, "▄▄▄▄▄▄"_cp, 0x38},
                        {34, 44, "           ", 0x3F},
                        {45, 62, "Диаметр каркасса: "_cp, 0x3F},
                        {63, 69, "███████"_cp, 0x31},
                        {70, 73, " см."_cp, 0x3B},
                    });
    expect_spans(5, {{5, 9, "first", 0x3F}});
    expect_spans(6, {{5, 10, "second", 0x3F}});
    EXPECT_EQ(char_at(4, 7), '.');
    EXPECT_EQ(char_at(74, 7), '.');
    EXPECT_EQ(cursor(), std::make_pair(5, 8));
}

TEST_F(Markup, OnlyTheEndOfTextMarkWritesNothingAndKeepsTheCursor)
{
    set_window(3, 2, 78, 9);
    goto_xy(3, 2);
    write_markup("@");
    EXPECT_EQ(written(), 0);
    EXPECT_EQ(cursor(), std::make_pair(5, 3));
}

TEST_F(Markup, OnlyTheEndOfLineMarkMovesTheCursor)
{
    set_window(2, 2, 80, 25);
    goto_xy(6, 3);
    write_markup("#");
    EXPECT_EQ(written(), 0);
    EXPECT_EQ(cursor(), std::make_pair(7, 5)) << "one row straight down";

    // Window column 3 gives text column 4, and the mark puts the cursor there, one row down: from
    // screen (5, 3) to (4, 4), a step to the left.
    set_window(3, 2, 78, 9);  // elsewhere the formula still rules
    goto_xy(3, 2);
    write_markup("#");
    EXPECT_EQ(cursor(), std::make_pair(4, 4));
}

TEST_F(Markup, TheFourthCharacterOfAnEscapeIsAlwaysACell)
{
    set_window(2, 2, 80, 25);
    goto_xy(1, 1);
    // After the dollar sign and two digits the next character is written even if it is a mark or
    // another dollar sign. The x is then an ordinary cell in 0x70, the last @ ends the text and y
    // is dropped.
    write_markup("$4E@$1F#$70$x@y");
    expect_spans(2, {{2, 2, "@", 0x4E}, {3, 3, "#", 0x1F}, {4, 5, "$x", 0x70}});
    EXPECT_EQ(written(), 4);
    EXPECT_EQ(cursor(), std::make_pair(2, 2));
}

TEST_F(Markup, APlainCharacterBeforeTheFirstEscapeIsInAttributeZero)
{
    set_window(2, 2, 80, 25);
    goto_xy(1, 1);
    write_markup("ab$3Fcd@");
    expect_spans(2, {{2, 3, "ab", 0x00}, {4, 5, "cd", 0x3F}});
    // The end-of-text mark left the cursor in place, so this call overwrites the a in column 2.
    write_markup("e@");  // every line starts again at attribute 0
    expect_spans(2, {{2, 2, "e", 0x00}});
}

TEST_F(Markup, EightyCellsEndTheLineAsTheEndOfLineMark)
{
    set_window(2, 2, 80, 25);
    goto_xy(1, 3);
    // Starting at column 2, 79 cells fill row 4 and the 80th falls in column 1 of row 5. The Z is
    // never written.
    write_markup("$1E" + std::string(80, 'x') + "Z@");
    EXPECT_EQ(screen_text(2, 4, 79), std::string(79, 'x'));
    EXPECT_EQ(screen_text(1, 5, 2), "x.") << "the 80th cell in screen order, then nothing";
    EXPECT_TRUE(all_attr(2, 4, 80, 4, 0x1E));
    EXPECT_EQ(written(), 80);
    EXPECT_EQ(cursor(), std::make_pair(2, 5));
}

TEST_F(Markup, AttributeDigits)
{
    EXPECT_EQ(markup_attribute('3', 'F'), 0x3F);
    EXPECT_EQ(markup_attribute('3', 'f'), 0x3F);
    EXPECT_EQ(markup_attribute('c', 'E'), 0xCE);
    // A character past F is not refused; it still yields an attribute, which the line below paints
    // with.
    EXPECT_EQ(markup_attribute('G', '0'), 0x01);
    set_window(2, 2, 80, 25);
    goto_xy(1, 1);
    write_markup("$G0g$a7h@");
    expect_spans(2, {{2, 2, "g", 0x01}, {3, 3, "h", 0xA7}});
}

TEST_F(Markup, ATextWithoutAnEndMarkEndsAsAtTheEndOfTextMark)
{
    set_window(2, 2, 80, 25);
    goto_xy(1, 1);
    write_markup("$3Fab");
    // An escape cut short writes nothing; had it written a cell, it would have replaced the a.
    write_markup("$3");
    expect_spans(2, {{2, 3, "ab", 0x3F}});
    EXPECT_EQ(written(), 2);
    EXPECT_EQ(cursor(), std::make_pair(2, 2));
}

TEST_F(Markup, NothingScrollsOnTheLastRow)
{
    set_window(2, 2, 80, 25);
    goto_xy(1, 24);
    write_markup("$70bottom#");
    expect_spans(25, {{2, 7, "bottom", 0x70}});
    // Had the screen scrolled, the text would now be in row 24.
    EXPECT_EQ(screen_text(2, 24, 6), "......");
    EXPECT_EQ(cursor(), std::make_pair(2, 26)) << "below the last row";
}

// Shares the dotted screen and the helpers, under a suite name of its own.
class Centred : public Markup {};

TEST_F(Centred, ThePanelTitle)
{
    shadow_box(3, 2, 78, 9, 0x3F, 0x01);
    write_centred("[  ВВЕДИТЕ  ]"_cp);
    // Window column (75 - 13) / 2 = 31 is screen column 33. The blanks on either side belong to
    // the box, as write_centred adds none.
    expect_spans(2, {{33, 45, "[  ВВЕДИТЕ  ]"_cp, 0x3F}, {32, 32, " ", 0x3F}, {46, 46, " ", 0x3F}});
    EXPECT_EQ(cursor(), std::make_pair(46, 2));
}

TEST_F(Centred, HalvesRoundToTheEvenColumn)
{
    const struct {
        // With R - L = 79 the column is (79 - n) / 2, halves going to the even number: 34.5 for n
        // = 10 and 33.5 for n = 12 both give 34.
        int n, first_column;
    } cases[] = {{10, 34}, {11, 34}, {9, 35}, {12, 34}, {1, 39}};
    for (const auto& c : cases) {
        // Refills the screen, since the dots checked on both sides of the text would otherwise be
        // left over from the previous case.
        SetUp();
        set_window(1, 1, 80, 25);
        goto_xy(7, 5);
        text_attr = 0x1E;
        write_centred(std::string(static_cast<std::size_t>(c.n), 'x'));
        EXPECT_EQ(screen_text(c.first_column - 1, 5, c.n + 2), "." + std::string(c.n, 'x') + ".")
            << c.n;
        EXPECT_EQ(attr_at(c.first_column, 5), 0x1E) << c.n;
    }
}

TEST_F(Centred, ATextTwoColumnsNarrowerThanTheWindowStaysAtTheCursor)
{
    set_window(3, 2, 78, 9);  // R - L = 75
    goto_xy(6, 3);
    write_centred(std::string(74, 'x'));  // X = 0.5 becomes 0: not moved
    EXPECT_EQ(screen_text(7, 4, 2), ".x");
    // The cursor is at screen column 8, so 71 of the 74 characters fit up to column 78 and three
    // go to the next row.
    EXPECT_EQ(screen_text(8, 4, 71), std::string(71, 'x'));
    EXPECT_EQ(screen_text(3, 5, 4), "xxx.") << "wrapped at the window's right edge";

    SetUp();
    set_window(3, 2, 78, 9);
    goto_xy(6, 3);
    write_centred(std::string(73, 'y'));  // X = 1: the window's first column
    EXPECT_EQ(screen_text(2, 4, 75), "." + std::string(73, 'y') + ".");

    SetUp();
    set_window(3, 2, 78, 9);
    goto_xy(6, 3);
    write_centred(std::string(80, 'z'));  // X below 0: not moved either
    EXPECT_EQ(screen_text(7, 4, 2), ".z");
}

}  // namespace
}  // namespace pitank::test
