/*
 * Translates the display's pairs of character and attribute bytes into console cells, blanking the
 * blinking ones in their off phase, and tells whether any cell on the screen blinks.
 */
#include "hosts/console/console_cells.h"

#include "text/cp866.h"

namespace pitank::console {

namespace {
constexpr std::uint8_t blink_bit = 0x80;
}

ConsoleRow console_row(const VideoState& video, int row, bool text_phase)
{
    ConsoleRow cells;
    for (int column = 0; column < screen_columns; ++column) {
        const int at = cell_offset(column + 1, row + 1);
        const std::uint8_t code = video.cells[at];
        const std::uint8_t attribute = video.cells[at + 1];
        const bool hidden = (attribute & blink_bit) != 0 && !text_phase;
        // Every character the display shows lies in Unicode's first plane.
        cells[column].character =
            hidden ? u' ' : static_cast<char16_t>(display_char(code, video.font_loaded));
        // Bit 7 is cleared in both phases, so 0x9E goes out as 0x1E and the two phases differ only
        // in the character.
        cells[column].attributes = attribute & ~blink_bit;
    }
    return cells;
}

bool has_blinking(const VideoState& video)
{
    for (int i = 1; i < screen_bytes; i += 2)
        if ((video.cells[i] & blink_bit) != 0) return true;
    return false;
}

}  // namespace pitank::console
