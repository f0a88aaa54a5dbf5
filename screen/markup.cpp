#include "screen/markup.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/video.h"
#include "text/numbers.h"

namespace pitank {

namespace {
constexpr std::size_t max_text = 255;
constexpr int max_cells = 80;
}  // namespace

void write_markup(std::string_view text)
{
    text = text.substr(0, std::min(text.size(), max_text));
    const int wx = where_x();
    const int wy = where_y();
    int index = wy * screen_columns + wx;  // cell of column wx + 1, row wy + 1
    std::uint8_t attribute = 0;
    std::size_t i = 0;
    // The end of the text, even inside an escape, ends the line as "@" does.
    auto next = [&](std::uint8_t& c) {
        if (i >= text.size()) return false;
        c = static_cast<std::uint8_t>(text[i++]);
        return true;
    };
    for (int budget = max_cells; budget > 0; --budget) {
        std::uint8_t c = 0;
        if (!next(c) || c == '@') return;
        if (c == '#') break;
        if (c == '$') {
            std::uint8_t d1 = 0, d2 = 0;
            if (!next(d1) || !next(d2) || !next(c)) return;
            attribute = markup_attribute(d1, d2);
        }
        if (index < 0 || index >= screen_columns * screen_rows) return;  // off the screen
        video().cells[2 * index] = c;
        video().cells[2 * index + 1] = attribute;
        ++index;
    }
    bios_set_cursor(std::clamp(wy + 1, 0, 255), std::clamp(wx, 0, 255));
}

void write_centred(std::string_view text)
{
    const ConsoleWindow& w = console_window();
    const auto n = static_cast<double>(text.size());
    const std::int64_t x = round_half_even((w.right - w.left - n) / 2.0);
    if (x >= 1 && x <= w.right - w.left + 1) goto_xy(static_cast<std::int16_t>(x), where_y());
    write_text(text);
}

}  // namespace pitank
