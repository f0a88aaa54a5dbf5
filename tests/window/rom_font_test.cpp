// The display's own glyphs from PSF console fonts: each code's glyph found
// through the font's Unicode table, and broken fonts refused with a reason.
#include "platform/render/rom_font.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "text/cp866.h"

namespace pitank {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Glyph g of the test fonts has every row equal to g + 1, so that a shown
// glyph tells which one was taken.
void add_glyphs(Bytes& font, int count)
{
    for (int g = 0; g < count; ++g) font.insert(font.end(), 16, static_cast<std::uint8_t>(g + 1));
}

void add_u16(Bytes& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void add_u32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// 256 glyphs: glyph 0 is "A", glyph 1 "Б" and "Ж" (two characters), glyph 2
// carries "Я" only inside a sequence, which does not count; the rest carry
// nothing.
Bytes psf1_font()
{
    Bytes font = {0x36, 0x04, 0x02, 16};
    add_glyphs(font, 256);
    const std::vector<std::vector<std::uint16_t>> table = {
        {u'A'}, {u'Б', u'Ж'}, {0xFFFE, u'Я', 0x0301}};
    for (int g = 0; g < 256; ++g) {
        if (g < static_cast<int>(table.size()))
            for (const auto u : table[g]) add_u16(font, u);
        add_u16(font, 0xFFFF);
    }
    return font;
}

// The same in version 2, with UTF-8 in the table.
Bytes psf2_font(std::uint32_t width = 8)
{
    Bytes font = {0x72, 0xB5, 0x4A, 0x86};
    add_u32(font, 0);   // version
    add_u32(font, 32);  // header size
    add_u32(font, 1);   // has a Unicode table
    add_u32(font, 3);   // glyphs
    add_u32(font, 16);  // bytes a glyph
    add_u32(font, 16);  // height
    add_u32(font, width);
    add_glyphs(font, 3);
    const std::string table[] = {"A", "\xD0\x91\xD0\x96", "\xFE\xD0\xAF\xCC\x81"};
    for (const std::string& t : table) {
        font.insert(font.end(), t.begin(), t.end());
        font.push_back(0xFF);
    }
    return font;
}

std::uint8_t row0(const RomFont& f, std::uint8_t code)
{
    return f.glyph(code)[0];
}

TEST(RomFont, FindsEachCodesGlyphThroughTheUnicodeTable)
{
    for (const Bytes& psf : {psf1_font(), psf2_font()}) {
        const RomFont font = parse_rom_font(psf);
        EXPECT_EQ(row0(font, 'A'), 1);
        EXPECT_EQ(row0(font, 0x81), 2);  // Б
        EXPECT_EQ(row0(font, 0x86), 2);  // Ж
        EXPECT_EQ(row0(font, 0x9F), 0) << "a sequence is no glyph for Я";
        EXPECT_EQ(row0(font, 'B'), 0) << "a character the font lacks is blank";
    }
}

void write_file(const std::string& path, const Bytes& bytes, bool compressed)
{
    if (compressed) {
        gzFile f = gzopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        gzwrite(f, bytes.data(), static_cast<unsigned>(bytes.size()));
        gzclose(f);
    } else {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

TEST(RomFont, ReadsCompressedAndPlainFiles)
{
    test::TempFolder folder;
    write_file("font.psf.gz", psf1_font(), true);
    write_file("font.psf", psf2_font(), false);
    EXPECT_EQ(row0(load_rom_font("font.psf.gz"), 0x81), 2);
    EXPECT_EQ(row0(load_rom_font("font.psf"), 0x81), 2);
}

TEST(RomFont, RefusesWhatIsNoUsableFontAndSaysWhy)
{
    Bytes narrow = psf1_font();
    narrow[3] = 8;
    Bytes no_table = psf1_font();
    no_table[2] = 0x00;
    Bytes cut_glyphs = psf1_font();
    cut_glyphs.resize(4 + 100 * 16);
    Bytes cut_table = psf1_font();
    cut_table.resize(cut_table.size() - 3);
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a PSF"},
        {"other file", {'G', 'I', 'F', '8', '9', 'a'}, "not a PSF"},
        {"8x8 font", narrow, "8x16"},
        {"9 pixels wide", psf2_font(9), "8x16"},
        {"no table", no_table, "no Unicode table"},
        {"glyphs cut", cut_glyphs, "cut short"},
        {"table cut", cut_table, "cut short"},
    };
    for (const auto& c : cases) {
        try {
            parse_rom_font(c.bytes);
            ADD_FAILURE() << c.what << " was taken";
        } catch (const RomFontError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    try {
        load_rom_font("/nonexistent/font.psf.gz");
        ADD_FAILURE() << "a missing file was taken";
    } catch (const RomFontError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.psf.gz"), std::string::npos);
    }
}

TEST(RomFont, TheInstalledConsoleFontCoversCp866)
{
    const RomFont font = load_rom_font();
    std::vector<int> blank;
    for (int code = 1; code < 256; ++code) {
        const auto g = font.glyph(static_cast<std::uint8_t>(code));
        if (std::all_of(g.begin(), g.end(), [](std::uint8_t b) { return b == 0; }))
            blank.push_back(code);
    }
    // Blank by nature: the space and the no-break space; missing from the
    // font: the pictures ► and ◄ of codes 16 and 17.
    EXPECT_EQ(blank, (std::vector<int>{16, 17, 0x20, 0xFF}));
}

}  // namespace
}  // namespace pitank
