// The display as the program sees it: the 4000-byte cell screen, the cursor,
// the video mode and whether the program's font is loaded. A host shows this
// state; the program writes it directly, as it wrote video memory.
#pragma once

#include <array>
#include <cstdint>

namespace pitank {

inline constexpr int screen_columns = 80;
inline constexpr int screen_rows = 25;
inline constexpr int screen_bytes = screen_columns * screen_rows * 2;

struct VideoState {
    // Row after row, each cell its character byte then its attribute byte.
    std::array<std::uint8_t, screen_bytes> cells{};
    // The display's cursor, counted from 0. A row of 25 or more is below the
    // last screen row: no cursor is shown.
    std::uint8_t cursor_column = 0;
    std::uint8_t cursor_row = 0;
    std::uint8_t mode = 3;
    bool font_loaded = false;
};

// The one display of the run.
VideoState& video();

// The byte offset of the cell in column x, row y (both from 1).
constexpr int cell_offset(int x, int y)
{
    return 160 * (y - 1) + 2 * (x - 1);
}

// True while the cursor stands on the screen and is shown.
constexpr bool cursor_visible(const VideoState& v)
{
    return v.cursor_row < screen_rows;
}

// Video service: the current video mode.
std::uint8_t bios_get_mode();
// Video service: sets a mode, which clears the screen to blanks in 0x07,
// homes the cursor and brings back the display's own font.
void bios_set_mode(std::uint8_t mode);
// Video service: loads the program's glyphs for codes 128-255.
void bios_load_font();
// Video service: the cursor of display page 0, counted from 0, anywhere.
void bios_set_cursor(int row, int column);

// Which adapter's text screen holds the cells: always the colour one here.
std::uint16_t screen_base();

// Back to the state of a fresh display (mode 3, blank, font not loaded).
void reset_video();

}  // namespace pitank
