// write_markup with any text of up to 255 bytes, at any cursor position and
// in any window: it writes only the cells the markup rules name, in the
// escapes' attributes, never outside the screen's 4000 bytes, and moves the
// cursor only at "#" or after 80 cells, to straight under the first cell.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/run.h"
#include "fuzz/fuzz_check.h"
#include "platform/console.h"
#include "platform/video.h"
#include "screen/markup.h"

namespace {

using pitank::VideoState;
using pitank::fuzz::require;

constexpr std::size_t longest_text = 255;
constexpr int line_cells = 80;
constexpr int screen_cells = pitank::screen_columns * pitank::screen_rows;

// An escape digit's value: its low four bits, plus 9 for a letter.
int digit_value(std::uint8_t d)
{
    return (d & 0x0F) + ((d & 0x40) != 0 ? 9 : 0);
}

struct Expected {
    VideoState video;
    bool cursor_moves = false;
    bool ran_off = false;  // the line met the screen's end, where nothing is promised
};

// The screen after the line, by the markup rules, from the one before.
Expected expected_markup(const VideoState& before, std::string_view text, int wx, int wy)
{
    Expected e{before};
    int index = wy * pitank::screen_columns + wx;
    std::uint8_t attribute = 0;
    std::size_t i = 0;
    int cells = 0;
    for (; cells < line_cells; ++cells) {
        if (i >= text.size() || text[i] == '@') return e;
        auto c = static_cast<std::uint8_t>(text[i++]);
        if (c == '#') break;
        if (c == '$') {
            if (text.size() - i < 3) return e;
            const int first = digit_value(static_cast<std::uint8_t>(text[i]));
            const int second = digit_value(static_cast<std::uint8_t>(text[i + 1]));
            const int swapped = ((first & 0x0F) << 4) | (first >> 4);
            attribute = static_cast<std::uint8_t>((swapped + second) % 256);
            c = static_cast<std::uint8_t>(text[i + 2]);
            i += 3;
        }
        if (index < 0 || index >= screen_cells) {
            e.ran_off = true;
            return e;
        }
        e.video.cells[2 * index] = c;
        e.video.cells[2 * index + 1] = attribute;
        ++index;
    }
    e.cursor_moves = true;
    e.video.cursor_column = static_cast<std::uint8_t>(std::clamp(wx, 0, 255));
    e.video.cursor_row = static_cast<std::uint8_t>(std::clamp(wy + 1, 0, 255));
    return e;
}

std::string first_difference(const VideoState& got, const VideoState& want)
{
    for (int i = 0; i < pitank::screen_bytes; ++i)
        if (got.cells[i] != want.cells[i])
            return "cell " + std::to_string(i / 2 % 80 + 1) + "," + std::to_string(i / 160 + 1) +
                   (i % 2 ? " attribute " : " character ") + std::to_string(got.cells[i]) +
                   " instead of " + std::to_string(want.cells[i]);
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t set_up = 8;
    if (size < set_up) return 0;
    pitank::reset_program_state();
    // Any window, valid or not (then ignored), and the cursor anywhere at all.
    pitank::set_window(data[0] % 82, data[1] % 27, data[2] % 82, data[3] % 27);
    pitank::bios_set_cursor(data[4], data[5]);
    pitank::text_attr = data[6];
    VideoState& video = pitank::video();
    for (int i = 0; i < pitank::screen_bytes; ++i)
        video.cells[i] = static_cast<std::uint8_t>(data[7] + i * 37);
    video.font_loaded = data[7] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data + set_up),
                                std::min(size - set_up, longest_text));

    const VideoState before = video;
    const pitank::ConsoleWindow window = pitank::console_window();
    const int wx = pitank::where_x();
    const int wy = pitank::where_y();
    pitank::write_markup(text);

    const Expected e = expected_markup(before, text, wx, wy);
    const std::string difference = first_difference(video, e.video);
    require(difference.empty(), difference);
    const bool stayed =
        video.cursor_column == before.cursor_column && video.cursor_row == before.cursor_row;
    const bool moved =
        video.cursor_column == e.video.cursor_column && video.cursor_row == e.video.cursor_row;
    require(e.ran_off        ? stayed || moved
            : e.cursor_moves ? moved
                             : stayed,
            "the cursor went to column " + std::to_string(video.cursor_column) + " row " +
                std::to_string(video.cursor_row));
    require(video.mode == before.mode && video.font_loaded == before.font_loaded,
            "the video mode or font changed");
    const pitank::ConsoleWindow after = pitank::console_window();
    require(after.left == window.left && after.top == window.top && after.right == window.right &&
                after.bottom == window.bottom && pitank::text_attr == data[6],
            "the window or text_attr changed");
    return 0;
}
