// The program's own 8x16 glyphs for codes 128-255: the table that the font
// load puts into the display's character generator.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pitank {

inline constexpr std::size_t glyph_height = 16;
inline constexpr std::size_t first_font_code = 128;
inline constexpr std::size_t screen_font_bytes = 2048;

// 128 glyphs of 16 bytes: the glyph of code n starts at byte (n - 128) * 16,
// byte r is pixel row r (row 0 at the top), bit 7 the leftmost pixel.
extern const std::array<std::uint8_t, screen_font_bytes> screen_font;

// The 16 pixel rows of the program's glyph for a code of 128 or more.
std::span<const std::uint8_t, glyph_height> screen_glyph(std::uint8_t code);

}  // namespace pitank
