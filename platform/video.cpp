/*
 * Keeps the single display state, which every function here reads or changes in place, so a
 * reference from video() stays valid across mode sets and resets.
 */
#include "platform/video.h"

namespace pitank {

namespace {
VideoState display;

// A mode set leaves every cell a blank in light grey on black.
void blank_cells(VideoState& v)
{
    for (int i = 0; i < screen_bytes; i += 2) {
        v.cells[i] = ' ';
        v.cells[i + 1] = 0x07;
    }
}
}  // namespace

VideoState& video()
{
    return display;
}

std::uint8_t bios_get_mode()
{
    return display.mode;
}

void bios_set_mode(std::uint8_t mode)
{
    display.mode = mode;
    blank_cells(display);
    display.cursor_column = 0;
    display.cursor_row = 0;
    display.font_loaded = false;
}

void bios_load_font()
{
    display.font_loaded = true;
}

void bios_set_cursor(int row, int column)
{
    // The casts keep the low 8 bits: rows 25 to 255 hide the cursor, but 256 becomes row 0.
    display.cursor_row = static_cast<std::uint8_t>(row);
    display.cursor_column = static_cast<std::uint8_t>(column);
}

std::uint16_t screen_base()
{
    return 0xB800;
}

void reset_video()
{
    display = VideoState{};
    // A new VideoState holds zero bytes, not blanks.
    blank_cells(display);
}

}  // namespace pitank
