// The console: window, cursor, output with wrap and scroll, the control
// codes, keys and line entry.
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

#include "app/run.h"
#include "platform/video.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

using namespace std::string_literals;

// A fresh program state: the whole screen blank in 0x07, the window the
// whole screen, keys from the script.
class Console : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        attach_host(host);
    }
    // Marks every cell so that a blank written by the console shows.
    static void fill_screen_with(std::uint8_t c, std::uint8_t attribute)
    {
        for (int i = 0; i < screen_bytes; i += 2) {
            video().cells[i] = c;
            video().cells[i + 1] = attribute;
        }
    }
    // The cursor on the screen, from 1.
    static std::pair<int, int> cursor()
    {
        return {video().cursor_column + 1, video().cursor_row + 1};
    }

    ScriptedHost host;
};

int cells_with(std::uint8_t c, std::uint8_t attribute)
{
    int n = 0;
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) n += char_at(x, y) == c && attr_at(x, y) == attribute;
    return n;
}

TEST_F(Console, ClearWindowBlanksExactlyTheWindow)
{
    fill_screen_with('x', 0x07);
    set_window(60, 16, 77, 21);
    text_attr = 0x3F;
    goto_xy(5, 5);
    clear_window();
    EXPECT_EQ(cells_with(' ', 0x3F), 18 * 6);
    EXPECT_TRUE(all_attr(60, 16, 77, 21, 0x3F));
    EXPECT_EQ(cells_with('x', 0x07), 2000 - 18 * 6);
    EXPECT_EQ(cursor(), std::make_pair(60, 16));
    EXPECT_EQ(where_x(), 1);
    EXPECT_EQ(where_y(), 1);
}

TEST_F(Console, SetWindowRefusesRectanglesOffTheScreenOrSwapped)
{
    set_window(10, 5, 30, 8);
    goto_xy(3, 2);
    const struct {
        std::int16_t x1, y1, x2, y2;
    } refused[] = {{0, 5, 30, 8},  {10, 0, 30, 8}, {10, 5, 81, 8},   {10, 5, 30, 26},
                   {31, 5, 30, 8}, {10, 9, 30, 8}, {-1, -1, 80, 25}, {81, 1, 81, 1}};
    for (const auto& r : refused) {
        set_window(r.x1, r.y1, r.x2, r.y2);
        const ConsoleWindow& w = console_window();
        EXPECT_EQ(w.left, 9);
        EXPECT_EQ(w.top, 4);
        EXPECT_EQ(w.right, 29);
        EXPECT_EQ(w.bottom, 7);
        EXPECT_EQ(cursor(), std::make_pair(12, 6)) << "the cursor stays";
    }
    set_window(80, 25, 80, 25);  // one cell is a window
    EXPECT_EQ(console_window().left, 79);
    EXPECT_EQ(console_window().bottom, 24);
    EXPECT_EQ(cursor(), std::make_pair(80, 25));
}

TEST_F(Console, GotoXyIsRelativeAndIgnoredOutsideTheWindow)
{
    set_window(10, 5, 30, 7);
    goto_xy(4, 2);
    EXPECT_EQ(cursor(), std::make_pair(13, 6));
    EXPECT_EQ(where_x(), 4);
    EXPECT_EQ(where_y(), 2);
    for (auto [x, y] : {std::pair{4, 7}, {4, 4}, {0, 1}, {1, 0}, {22, 1}, {-3, 2}}) {
        goto_xy(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
        EXPECT_EQ(cursor(), std::make_pair(13, 6)) << x << "," << y;
    }
    goto_xy(21, 3);  // the window's last cell
    EXPECT_EQ(cursor(), std::make_pair(30, 7));
}

TEST_F(Console, NineCharactersInANineColumnRowScrollAway)
{
    fill_screen_with('x', 0x07);
    set_window(11, 4, 19, 4);
    text_attr = 0x1E;
    write_text("123456789");
    EXPECT_EQ(screen_text(11, 4, 9), "         ");
    EXPECT_TRUE(all_attr(11, 4, 19, 4, 0x1E));
    EXPECT_EQ(cursor(), std::make_pair(11, 4));
    EXPECT_EQ(screen_text(10, 4, 1) + screen_text(20, 4, 1), "xx");
    EXPECT_EQ(screen_text(11, 3, 9) + screen_text(11, 5, 9), std::string(18, 'x'));
}

TEST_F(Console, SixCharactersInANineColumnRowStay)
{
    set_window(11, 4, 19, 4);
    text_attr = 0x1E;
    write_text("123456");
    EXPECT_EQ(screen_text(11, 4, 9), "123456   ");
    EXPECT_EQ(attr_at(16, 4), 0x1E);
    EXPECT_EQ(attr_at(17, 4), 0x07);
    EXPECT_EQ(cursor(), std::make_pair(17, 4));
}

TEST_F(Console, WrapAndLineFeedScrollOnlyTheWindow)
{
    fill_screen_with('x', 0x07);
    set_window(5, 2, 8, 4);  // 4 columns, 3 rows
    text_attr = 0x70;
    clear_window();
    write_text("abcdefghij");  // wraps twice, ends on the last row
    EXPECT_EQ(screen_text(5, 2, 4), "abcd");
    EXPECT_EQ(screen_text(5, 3, 4), "efgh");
    EXPECT_EQ(screen_text(5, 4, 4), "ij  ");
    write_char(10);  // on the last row: the window scrolls, the column stays
    EXPECT_EQ(screen_text(5, 2, 4), "efgh");
    EXPECT_EQ(screen_text(5, 3, 4), "ij  ");
    EXPECT_EQ(screen_text(5, 4, 4), "    ");
    EXPECT_TRUE(all_attr(5, 4, 8, 4, 0x70));
    EXPECT_EQ(cursor(), std::make_pair(7, 4));
    EXPECT_EQ(screen_text(1, 2, 4) + screen_text(9, 2, 72), std::string(76, 'x'));
    EXPECT_EQ(screen_text(1, 1, 80) + screen_text(1, 5, 80), std::string(160, 'x'));
}

TEST_F(Console, ControlCodesMoveTheCursorAndTheRestAreCharacters)
{
    set_window(1, 1, 80, 25);
    write_text("ab\bc");  // 8 steps back one column
    EXPECT_EQ(screen_text(1, 1, 3), "ac ");
    write_char(13);
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    write_char(8);  // at the left edge: stays
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    write_char(10);
    EXPECT_EQ(cursor(), std::make_pair(1, 2));
    write_text("\x18\x19\x1b\x01\x09\x7f");
    EXPECT_EQ(screen_text(1, 2, 6), "\x18\x19\x1b\x01\x09\x7f");
    EXPECT_TRUE(host.tones.empty());
    write_line();
    EXPECT_EQ(cursor(), std::make_pair(1, 3));
}

TEST_F(Console, TheBellSoundsAndWritesNothing)
{
    write_char(7);
    EXPECT_EQ(screen_row(1), std::string(80, ' '));
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    ASSERT_EQ(host.tones.size(), 1u);
    EXPECT_GT(host.tones[0].ms, 0u);
}

TEST_F(Console, ReadKeyShowsTheScreenAndPassesExtendedKeysAsTwoCodes)
{
    host.type("A\0H\r"s);
    EXPECT_EQ(read_key(), 'A');
    EXPECT_EQ(host.shows, 1);
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(read_key(), 72);
    EXPECT_EQ(read_key(), 13);
    EXPECT_EQ(host.shows, 4);
    delay_ms(25);
    EXPECT_EQ(host.shows, 5);
    EXPECT_EQ(host.waited_ms, 25u);
}

TEST_F(Console, SoundOnOffMakeOneTone)
{
    sound_on(440);
    delay_ms(30);
    delay_ms(20);
    sound_off();
    sound_off();  // already off: nothing more
    EXPECT_EQ(host.tones, (std::vector<Tone>{{440, 50}}));
}

// The hosts that count their waits report a tone when it ends: one switched
// on over another ends the first, and a wait in silence belongs to none.
TEST_F(Console, ATonePerSwitchOnAndNoneForSilence)
{
    delay_ms(10);
    sound_on(440);
    delay_ms(30);
    sound_on(880);
    delay_ms(5);
    sound_off();
    delay_ms(40);
    sound_on(220);
    sound_off();
    EXPECT_EQ(host.tones, (std::vector<Tone>{{440, 30}, {880, 5}, {220, 0}}));
    EXPECT_EQ(host.waited_ms, 85u);
}

// Line entry in a window of its own.
class LineEntry : public Console {
protected:
    std::string type_line(const std::string& keys)
    {
        host.type(keys);
        return read_line();
    }
};

TEST_F(LineEntry, BackspaceRemovesAndErasesTheLastCharacter)
{
    set_window(10, 5, 40, 7);
    EXPECT_EQ(type_line("12x\b3\r"), "123");
    EXPECT_EQ(screen_text(10, 5, 5), "123  ");
    EXPECT_EQ(cursor(), std::make_pair(10, 6));
}

TEST_F(LineEntry, BackspaceOnAnEmptyLineDoesNothing)
{
    set_window(10, 5, 40, 7);
    EXPECT_EQ(type_line("\b\b7\r"), "7");
    EXPECT_EQ(screen_text(10, 5, 2), "7 ");
}

TEST_F(LineEntry, EscRemovesTheWholeLine)
{
    set_window(10, 5, 40, 7);
    EXPECT_EQ(type_line("abc\033d\r"), "d");
    EXPECT_EQ(screen_text(10, 5, 4), "d   ");
}

TEST_F(LineEntry, AnExtendedKeyIsIgnoredWholeWithItsSecondCode)
{
    set_window(10, 5, 40, 7);
    // Up (0, 72 "H"), Left (0, 75 "K") and a key whose second code is Enter.
    EXPECT_EQ(type_line("1\0H2\0K\0\r3\r"s), "123");
    EXPECT_EQ(screen_text(10, 5, 4), "123 ");
}

TEST_F(LineEntry, OtherControlKeysAreIgnored)
{
    set_window(10, 5, 40, 7);
    EXPECT_EQ(type_line("4\t\001\0075\r"), "45");
    EXPECT_TRUE(host.tones.empty());
}

TEST_F(LineEntry, HoldsAtMost126Characters)
{
    set_window(1, 1, 80, 25);
    const std::string line = type_line(std::string(130, '9') + "\b8\r");
    EXPECT_EQ(line, std::string(125, '9') + "8");
    EXPECT_EQ(screen_text(1, 1, 80), std::string(80, '9'));
    EXPECT_EQ(screen_text(1, 2, 47), std::string(45, '9') + "8 ");
}

TEST_F(LineEntry, EnterScrollsAOneRowWindowToABlankRow)
{
    set_window(20, 3, 30, 3);
    text_attr = 0x1E;
    clear_window();
    EXPECT_EQ(type_line("2000\r"), "2000");
    EXPECT_EQ(screen_text(20, 3, 11), std::string(11, ' '));
    EXPECT_TRUE(all_attr(20, 3, 30, 3, 0x1E));
    EXPECT_EQ(cursor(), std::make_pair(20, 3));
}

TEST_F(LineEntry, EchoesInTextAttr)
{
    set_window(10, 5, 40, 7);
    text_attr = 0x4F;
    type_line("Ab\r");
    EXPECT_EQ(attr_at(10, 5), 0x4F);
    EXPECT_EQ(attr_at(11, 5), 0x4F);
    EXPECT_EQ(attr_at(12, 5), 0x07);
}

}  // namespace
}  // namespace pitank::test
