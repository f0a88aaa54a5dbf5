// Markup lines: one screen line in several colours, written straight into
// the cells; "$" and two digits set the attribute, "@" ends the text and "#"
// ends the line and puts the cursor under its first cell.
#pragma once

#include <cstdint>
#include <string_view>

namespace pitank {

// Writes a markup line (at most 255 characters) from screen column
// where_x() + 1, row where_y() + 1, at most 80 cells.
void write_markup(std::string_view text);

// Writes a plain text centred in the current window on the cursor's row.
void write_centred(std::string_view text);

// The attribute of a colour escape's two digits.
constexpr std::uint8_t markup_attribute(std::uint8_t first, std::uint8_t second)
{
    auto value = [](std::uint8_t d) { return (d & 0x0F) + ((d & 0x40) ? 9 : 0); };
    const int v = value(first);
    const int swapped = ((v & 0x0F) << 4) | ((v >> 4) & 0x0F);
    return static_cast<std::uint8_t>((swapped + value(second)) & 0xFF);
}

}  // namespace pitank
