// The program's own 8x16 glyphs for codes 128-255: the table that the font
// load puts into the display's character generator.
#pragma once

#include <cstdint>
#include <span>

#include "platform/font_glyphs.h"

namespace pitank {

// The program's glyphs for codes 128-255, in the layout of FontGlyphs.
extern const FontGlyphs screen_font;

// The 16 pixel rows of the program's glyph for a code of 128 or more.
std::span<const std::uint8_t, glyph_height> screen_glyph(std::uint8_t code);

}  // namespace pitank
