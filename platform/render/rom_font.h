// The display's own glyphs, its "ROM font": codes 0-127 always, and 128-255
// until the program loads its font. They come from an 8x16 console font of
// the system (PSF version 1 or 2 with a Unicode table), each code's glyph
// found through the character CP866 gives it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pitank {

// The console font that Debian's console-setup-linux installs, which covers
// every CP866 character.
inline constexpr std::string_view default_rom_font_path =
    "/usr/share/consolefonts/FullCyrSlav-VGA16.psf.gz";

// No console font comes near this size; a bigger file is not one.
inline constexpr std::size_t max_font_file = 1 << 20;

// A font file that cannot serve as the ROM font: missing, unreadable, not a
// PSF font, not 8x16, or without a Unicode table.
class RomFontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RomFont {
public:
    static constexpr std::size_t glyph_bytes = 16;

    // Blank glyphs for every code.
    RomFont() = default;

    // The 16 pixel rows of a code's glyph, bit 7 the leftmost pixel.
    std::span<const std::uint8_t, glyph_bytes> glyph(std::uint8_t code) const
    {
        return std::span<const std::uint8_t, glyph_bytes>(glyphs_.data() + code * glyph_bytes,
                                                          glyph_bytes);
    }

    // Sets the glyph of a code.
    void set_glyph(std::uint8_t code, std::span<const std::uint8_t, glyph_bytes> rows);

private:
    std::array<std::uint8_t, 256 * glyph_bytes> glyphs_{};
};

// Reads a PSF font, gzip-compressed or plain; a code whose character the
// font lacks gets a blank glyph. Throws RomFontError.
RomFont load_rom_font(const std::string& path = std::string(default_rom_font_path));

// The same from the bytes of an uncompressed PSF file.
RomFont parse_rom_font(std::span<const std::uint8_t> psf);

}  // namespace pitank
