#include "platform/render/rom_font.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "text/cp866.h"

namespace pitank {

namespace {

constexpr std::uint8_t psf1_magic[] = {0x36, 0x04};
constexpr std::uint8_t psf2_magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint8_t psf1_512_glyphs = 0x01;
constexpr std::uint8_t psf1_unicode_table = 0x06;
constexpr std::uint32_t psf2_unicode_table = 0x01;

// Where a PSF file keeps its glyphs and its Unicode table.
struct PsfLayout {
    int version = 0;
    std::size_t glyph_count = 0;
    std::size_t glyphs_at = 0;
    std::size_t table_at = 0;
};

// The glyph of each character in the font's table; the first one wins.
using CharacterGlyphs = std::unordered_map<char32_t, std::size_t>;

// Bytes of a font file, read with bounds checks.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes, std::size_t at = 0)
        : bytes_(bytes), at_(at)
    {
    }

    bool done() const { return at_ >= bytes_.size(); }

    std::uint8_t byte()
    {
        if (done()) throw RomFontError("the font's Unicode table is cut short");
        return bytes_[at_++];
    }

    std::uint16_t u16()
    {
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | (byte() << 8));
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_;
};

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

bool starts_with(std::span<const std::uint8_t> b, std::span<const std::uint8_t> magic)
{
    return b.size() >= magic.size() && std::equal(magic.begin(), magic.end(), b.begin());
}

PsfLayout psf1_layout(std::span<const std::uint8_t> psf)
{
    if (psf.size() < 4) throw RomFontError("the font file is cut short");
    const std::uint8_t mode = psf[2];
    if (psf[3] != RomFont::glyph_bytes) throw RomFontError("not an 8x16 font");
    if ((mode & psf1_unicode_table) == 0) throw RomFontError("the font has no Unicode table");
    const std::size_t count = (mode & psf1_512_glyphs) != 0 ? 512 : 256;
    return {1, count, 4, 4 + count * RomFont::glyph_bytes};
}

PsfLayout psf2_layout(std::span<const std::uint8_t> psf)
{
    if (psf.size() < 32) throw RomFontError("the font file is cut short");
    const std::uint32_t header_size = le32(psf, 8);
    const std::uint32_t flags = le32(psf, 12);
    const std::uint32_t count = le32(psf, 16);
    const std::uint32_t glyph_size = le32(psf, 20);
    const std::uint32_t height = le32(psf, 24);
    const std::uint32_t width = le32(psf, 28);
    if (width != 8 || height != 16 || glyph_size != RomFont::glyph_bytes)
        throw RomFontError("not an 8x16 font");
    if ((flags & psf2_unicode_table) == 0) throw RomFontError("the font has no Unicode table");
    if (header_size < 32 || header_size > psf.size() || count > max_font_file)
        throw RomFontError("the font file is damaged");
    return {2, count, header_size, header_size + std::size_t{count} * RomFont::glyph_bytes};
}

// PSF1: each glyph's characters as 16-bit values, 0xFFFE before sequences
// (which we do not use), 0xFFFF at the end.
CharacterGlyphs psf1_table(Reader table, std::size_t glyph_count)
{
    CharacterGlyphs glyphs;
    for (std::size_t g = 0; g < glyph_count; ++g) {
        bool in_sequences = false;
        for (std::uint16_t u = table.u16(); u != 0xFFFF; u = table.u16()) {
            if (u == 0xFFFE) in_sequences = true;
            if (!in_sequences) glyphs.emplace(u, g);
        }
    }
    return glyphs;
}

// One UTF-8 character of a PSF2 table, whose first byte is lead.
char32_t utf8_character(Reader& table, std::uint8_t lead)
{
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = lead & (0x7F >> (extra + (extra > 0 ? 1 : 0)));
    for (; extra > 0; --extra) c = (c << 6) | (table.byte() & 0x3F);
    return c;
}

// PSF2: each glyph's characters in UTF-8, 0xFE before sequences, 0xFF at
// the end.
CharacterGlyphs psf2_table(Reader table, std::size_t glyph_count)
{
    CharacterGlyphs glyphs;
    for (std::size_t g = 0; g < glyph_count; ++g) {
        bool in_sequences = false;
        for (std::uint8_t b = table.byte(); b != 0xFF; b = table.byte()) {
            if (b == 0xFE) {
                in_sequences = true;
                continue;
            }
            const char32_t c = utf8_character(table, b);
            if (!in_sequences) glyphs.emplace(c, g);
        }
    }
    return glyphs;
}

}  // namespace

void RomFont::set_glyph(std::uint8_t code, std::span<const std::uint8_t, glyph_bytes> rows)
{
    std::copy(rows.begin(), rows.end(), glyphs_.begin() + code * glyph_bytes);
}

RomFont parse_rom_font(std::span<const std::uint8_t> psf)
{
    PsfLayout layout;
    if (starts_with(psf, psf1_magic))
        layout = psf1_layout(psf);
    else if (starts_with(psf, psf2_magic))
        layout = psf2_layout(psf);
    else
        throw RomFontError("not a PSF console font");
    if (layout.table_at > psf.size()) throw RomFontError("the font file is cut short");

    const Reader table(psf, layout.table_at);
    const CharacterGlyphs glyphs = layout.version == 1 ? psf1_table(table, layout.glyph_count)
                                                       : psf2_table(table, layout.glyph_count);
    RomFont font;
    for (int code = 0; code < 256; ++code) {
        const auto found = glyphs.find(cp866_unicode[code]);
        if (found == glyphs.end()) continue;
        const std::size_t at = layout.glyphs_at + found->second * RomFont::glyph_bytes;
        font.set_glyph(static_cast<std::uint8_t>(code),
                       psf.subspan(at).first<RomFont::glyph_bytes>());
    }
    return font;
}

}  // namespace pitank
