// The glyphs the display draws with, as the VGA held them: its ROM font for
// every code, and the glyphs a program loaded into the character generator
// for codes 128-255, shown while that font is loaded. The loaded glyphs are
// the program's data: whoever builds a display hands them over.
#pragma once

#include <cstdint>
#include <span>

#include "platform/font_glyphs.h"
#include "platform/render/rom_font.h"

namespace pitank {

struct DisplayFont {
    RomFont rom;
    FontGlyphs loaded{};

    // The glyph shown for a code: the loaded one for 128-255 while the
    // program's font is loaded, else the ROM font's.
    std::span<const std::uint8_t, glyph_height> glyph(std::uint8_t code, bool font_loaded) const
    {
        if (font_loaded && code >= first_font_code) return font_glyph(loaded, code);
        return rom.glyph(code);
    }
};

}  // namespace pitank
