// The glyphs a program loads for the upper half of the codes, in the shape
// the video service's font load takes them: 128 glyphs of 16 pixel rows for
// codes 128-255. Which glyphs they are is the program's; a display that
// draws pixels is handed them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pitank {

inline constexpr std::size_t glyph_height = 16;
inline constexpr std::size_t first_font_code = 128;
inline constexpr std::size_t screen_font_bytes = 2048;

// The glyph of code n starts at byte (n - 128) * 16; byte r is pixel row r
// (row 0 at the top), bit 7 the leftmost pixel.
using FontGlyphs = std::array<std::uint8_t, screen_font_bytes>;

// The 16 pixel rows of the glyph for a code of 128 or more.
constexpr std::span<const std::uint8_t, glyph_height> font_glyph(const FontGlyphs& glyphs,
                                                                 std::uint8_t code)
{
    const std::size_t start = static_cast<std::size_t>(code - first_font_code) * glyph_height;
    return std::span<const std::uint8_t, glyph_height>(glyphs.data() + start, glyph_height);
}

}  // namespace pitank
