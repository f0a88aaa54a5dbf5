// The message box: its geometry, the warble before the key, and the screen
// put back exactly; and tone.
#include "screen/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "app/colour_schemes.h"
#include "app/run.h"
#include "platform/console.h"
#include "platform/video.h"
#include "record/globals.h"
#include "screen/tone.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

using namespace std::string_literals;

// Keeps the display and the tones as they were when the first key was read.
class SnapshotHost : public ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    // The snapshot is taken before the scripted key is handed over, while the caller still waits
    // and its box is still on the screen.
    std::uint8_t next_key() override
    {
        // Later reads leave the first snapshot alone, so a test may go on reading keys after the
        // box has closed.
        if (!taken) {
            shown = video();
            tones_before_key = tones.size();
            taken = true;
        }
        return ScriptedHost::next_key();
    }
    VideoState shown;
    std::size_t tones_before_key = 0;
    bool taken = false;
};

class MessageBox : public ::testing::Test {
protected:
    // Fills the screen with a pattern in which neighbouring cells differ: characters repeat every
    // 26 cells, attributes every 9. The attributes run from 0x20 to 0x28, so none can pass for the
    // shadow's 0x07 or for a box colour. The copy in before must come last, since it is what the
    // restored screen is compared with.
    void SetUp() override
    {
        reset_program_state();
        colour_scheme();
        attach_host(host);
        for (int i = 0; i < screen_bytes; i += 2) {
            video().cells[i] = static_cast<std::uint8_t>('a' + (i / 2) % 26);
            video().cells[i + 1] = static_cast<std::uint8_t>(0x20 + (i / 2) % 9);
        }
        before = video();
    }
    // A cell of the screen as the box showed it.
    std::uint8_t shown_char(int x, int y) const { return host.shown.cells[cell_offset(x, y)]; }
    // Each cell is two bytes, the character and then its attribute; columns and rows count from 1.
    std::uint8_t shown_attr(int x, int y) const { return host.shown.cells[cell_offset(x, y) + 1]; }
    std::string shown_text(int x, int y, int n) const
    {
        std::string s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(shown_char(x + i, y)));
        return s;
    }
    std::uint8_t old_char(int x, int y) const { return before.cells[cell_offset(x, y)]; }
    std::uint8_t old_attr(int x, int y) const { return before.cells[cell_offset(x, y) + 1]; }

    // Checks every cell the box showed for a text of length l at column x.
    void expect_box(std::string_view text, int x, std::uint8_t box, std::uint8_t text_area) const
    {
        const int l = static_cast<int>(text.size());
        for (int row = 1; row <= 25; ++row)
            for (int col = 1; col <= 80; ++col) {
                const bool in_box = col >= x && col <= x + l && row >= 10 && row <= 14;
                const bool in_shadow = (col == x + l + 1 && row >= 11 && row <= 15) ||
                                       (row == 15 && col >= x + 1 && col <= x + l + 1);
                // Only attributes are checked inside the box here; its characters are compared row
                // by row after the loop.
                if (in_box && row >= 12 && row <= 13 && col > x && col < x + l) {
                    ASSERT_EQ(shown_attr(col, row), text_area) << col << "," << row;
                } else if (in_box) {
                    ASSERT_EQ(shown_attr(col, row), box) << col << "," << row;
                } else if (in_shadow) {
                    // The shadow recolours the cells it falls on but keeps their characters.
                    ASSERT_EQ(shown_char(col, row), old_char(col, row)) << col << "," << row;
                    ASSERT_EQ(shown_attr(col, row), 0x07) << col << "," << row;
                } else {
                    ASSERT_EQ(shown_char(col, row), old_char(col, row)) << col << "," << row;
                    ASSERT_EQ(shown_attr(col, row), old_attr(col, row)) << col << "," << row;
                }
            }
        // Between the side borders there is room for one character less than the text has, so the
        // last one wraps to row 13.
        const auto n = static_cast<std::size_t>(l - 1);
        EXPECT_EQ(shown_text(x, 10, l + 1), "\xC9" + std::string(n, '\xCD') + "\xBB");
        EXPECT_EQ(shown_text(x, 11, l + 1), "\xBA" + std::string(n, ' ') + "\xBA");
        EXPECT_EQ(shown_text(x, 12, l + 1), "\xBA" + std::string(text.substr(0, n)) + "\xBA");
        EXPECT_EQ(shown_text(x, 13, l + 1),
                  "\xBA" + std::string(text.substr(n)) + std::string(n - 1, ' ') + "\xBA");
        EXPECT_EQ(shown_text(x, 14, l + 1), "\xC8" + std::string(n, '\xCD') + "\xBC");
        EXPECT_FALSE(cursor_visible(host.shown));
    }
    // Compares characters and attributes alike, but not the cursor.
    void expect_screen_restored() const
    {
        for (int i = 0; i < screen_bytes; ++i)
            ASSERT_EQ(video().cells[i], before.cells[i]) << "byte " << i;
    }

    SnapshotHost host{"k"};
    VideoState before;
};

const std::vector<Tone> warble{{100, 50},  {1000, 50}, {200, 50},  {2000, 50}, {300, 50},
                               {3000, 50}, {400, 50},  {4000, 50}, {500, 50},  {5000, 50}};

TEST_F(MessageBox, TheRatioMessage)
{
    const std::string_view text = " Слишком большое отношение анодной и выходной нагрузок !  "_cp;
    ASSERT_EQ(text.size(), 58u);
    message_box(text);
    expect_box(text, 12, 0x4E, 0xCE);
    EXPECT_EQ(host.tones, warble);
    EXPECT_EQ(host.tones_before_key, 10u) << "the warble ends before the key is read";
    EXPECT_TRUE(host.script_done());
    expect_screen_restored();
    const ConsoleWindow& w = console_window();
    // The window edges count from 0: left is 12 - 1 = 11, and right is 12 + 58 = 70, the shadow's
    // column.
    EXPECT_EQ((std::array<int, 4>{w.left, w.top, w.right, w.bottom}),
              (std::array<int, 4>{11, 9, 70, 15}));
    EXPECT_EQ(text_attr, 0xCE);
    // The cursor is left in the window's top left corner.
    EXPECT_EQ(video().cursor_column + 1, 12);
    EXPECT_EQ(video().cursor_row + 1, 10);
}

TEST_F(MessageBox, ThePrinterMessage)
{
    const std::string_view text = "      ПРИНТЕР НЕ ГОТОВ !      "_cp;
    ASSERT_EQ(text.size(), 30u);
    message_box(text);
    // (81 - 30) / 2 = 25.5, which rounds to the even 26.
    expect_box(text, 26, 0x4E, 0xCE);
    EXPECT_EQ(shown_text(27, 12, 29), text.substr(0, 29));
    expect_screen_restored();
}

TEST_F(MessageBox, TheLastCharacterGoesToTheNextRow)
{
    // Ends in a visible character, because a blank on row 13 would not show where the last one
    // went.
    const std::string text = "0123456789ABCDEFGHIJKLMNOPQRS!";  // 30
    message_box(text);
    EXPECT_EQ(shown_text(27, 12, 29), text.substr(0, 29));
    EXPECT_EQ(shown_char(27, 13), '!');
    EXPECT_EQ(shown_char(28, 13), ' ');
}

TEST_F(MessageBox, GeometryRoundsHalvesToTheEvenColumn)
{
    const struct {
        // Lengths 58 and 56 give 11.5 and 12.5, and both round to 12. Length 77 is the tight case:
        // the box starts in column 2 and its shadow fills column 80.
        int length, x;
    } cases[] = {{58, 12}, {30, 26}, {56, 12}, {77, 2}, {3, 39}};
    for (const auto& c : cases) {
        SetUp();
        // Each box uses up the one scripted key, so every round needs a new script and a cleared
        // snapshot. Assigning to the same object keeps the host attached by SetUp.
        host = SnapshotHost("k");
        std::string text(static_cast<std::size_t>(c.length), '=');
        text.back() = ' ';
        message_box(text);
        expect_box(text, c.x, 0x4E, 0xCE);
        expect_screen_restored();
        EXPECT_EQ(console_window().left, c.x - 1) << c.length;
        EXPECT_EQ(console_window().right, c.x + c.length) << c.length;
    }
}

TEST_F(MessageBox, MonochromeSchemeKeepsTheShadowLightGrey)
{
    mono_scheme();
    const std::string text(20, '-');
    message_box(text);
    // As in colour, the text area is the box attribute with the top bit set: 0x0F becomes 0x8F, as
    // 0x4E becomes 0xCE.
    expect_box(text, 30, 0x0F, 0x8F);
    expect_screen_restored();
}

TEST_F(MessageBox, AnExtendedKeyLeavesItsSecondCodeForTheNextScreen)
{
    // The s suffix keeps the leading zero byte; a plain literal would end there and leave the
    // script empty. The box takes the zero, and 'P', code 80, stays for the next read.
    host = SnapshotHost("\0P"s);
    message_box("      ПРИНТЕР НЕ ГОТОВ !      "_cp);
    expect_screen_restored();
    EXPECT_EQ(read_key(), 80);
}

TEST(Tone, SoundsForItsDurationThenStops)
{
    ScriptedHost host;
    reset_program_state();
    attach_host(host);
    tone(1200, 500);
    tone(1500, 200);
    EXPECT_EQ(host.tones, (std::vector<Tone>{{1200, 500}, {1500, 200}}));
    // The two durations add up: 500 + 200 ms.
    EXPECT_EQ(host.waited_ms, 700u);
}

}  // namespace
}  // namespace pitank::test
