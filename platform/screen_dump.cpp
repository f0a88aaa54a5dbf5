#include "platform/screen_dump.h"

#include "text/cp866.h"

namespace pitank {

std::string screen_dump(const VideoState& video)
{
    std::string dump;
    dump.reserve(10000);
    for (int row = 0; row < screen_rows; ++row) {
        for (int column = 0; column < screen_columns; ++column)
            append_utf8(dump, display_char(video.cells[cell_offset(column + 1, row + 1)],
                                           video.font_loaded));
        dump += '\n';
    }
    dump += '\n';
    constexpr char hex[] = "0123456789ABCDEF";
    for (int row = 0; row < screen_rows; ++row) {
        for (int column = 0; column < screen_columns; ++column) {
            const std::uint8_t attribute = video.cells[cell_offset(column + 1, row + 1) + 1];
            dump += hex[attribute >> 4];
            dump += hex[attribute & 0x0F];
        }
        dump += '\n';
    }
    dump += "cursor " + std::to_string(video.cursor_column + 1) + ' ' +
            std::to_string(video.cursor_row + 1) + '\n';
    return dump;
}

}  // namespace pitank
