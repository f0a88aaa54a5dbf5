/*
 * Reads the screen back from video memory, where a cell is a character byte followed by its
 * attribute byte. The text helpers go through char_at and the colour checks through attr_at.
 */
#include "tests/support/screen_text.h"

#include "platform/video.h"
#include "record/globals.h"
#include "text/cp866.h"

namespace pitank::test {

std::string screen_text(int x, int y, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) text.push_back(static_cast<char>(char_at(x + i, y)));
    return text;
}

std::string screen_row(int y)
{
    return screen_text(1, y, 80);
}

std::uint8_t char_at(int x, int y)
{
    return video().cells[cell_offset(x, y)];
}
std::uint8_t attr_at(int x, int y)
{
    return video().cells[cell_offset(x, y) + 1];
}

bool all_attr(int x1, int y1, int x2, int y2, std::uint8_t attribute)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (attr_at(x, y) != attribute) return false;
    return true;
}

int bar_item()
{
    int found = 0;
    // Item 1 is looked for on row 16. A second match turns found into -1, and further ones keep it
    // there because -1 is not 0 either.
    for (int item = coil_design_item; item <= exit_item; ++item)
        if (all_attr(60, 15 + item, 76, 15 + item, 0x0E)) found = found != 0 ? -1 : item;
    return found;
}

std::string utf8(std::string_view cp866)
{
    return utf8_of_cp866(cp866);
}

std::string row_utf8(int y)
{
    return utf8(screen_row(y));
}

}  // namespace pitank::test
