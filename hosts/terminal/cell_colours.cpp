/*
 * Turns VGA attribute bytes into terminal styles and hands out colour pair numbers for them.
 * colour_depth() sorts the terminal into one of four depths, cell_style() gives the colours and a
 * combination number for that depth, and ColourPairs maps combinations to pairs, remembering each
 * choice in given_. Both sides must use the same depth, because the numbering differs between
 * them.
 */
#include "hosts/terminal/cell_colours.h"

namespace pitank {

namespace {

constexpr int foreground_bits(std::uint8_t a)
{
    return a & 0x0F;
}
constexpr int background_bits(std::uint8_t a)
{
    return (a >> 4) & 0x07;
}
constexpr bool blink_bit(std::uint8_t a)
{
    return (a & 0x80) != 0;
}
constexpr bool bright(int vga)
{
    return vga >= 8;
}

// Green, cyan, brown and light grey: the backgrounds that a monochrome
// display shows as light, so reverse video.
constexpr bool light_background(int vga)
{
    return vga == 2 || vga == 3 || vga == 6 || vga == 7;
}

CellStyle mono_style(std::uint8_t a)
{
    CellStyle s;
    s.bold = bright(foreground_bits(a));
    s.blink = blink_bit(a);
    s.reverse = light_background(background_bits(a));
    return s;
}

}  // namespace

ColourDepth colour_depth(int colours)
{
    // Counts in between fall to the lower depth: 88 colours give ansi16. Zero or a negative count
    // gives mono.
    if (colours >= 256) return ColourDepth::xterm256;
    if (colours >= 16) return ColourDepth::ansi16;
    if (colours >= 8) return ColourDepth::ansi8;
    return ColourDepth::mono;
}

CellStyle cell_style(std::uint8_t a, ColourDepth depth)
{
    if (depth == ColourDepth::mono) return mono_style(a);
    const int fg = foreground_bits(a);
    const int bg = background_bits(a);
    CellStyle s;
    s.blink = blink_bit(a);
    switch (depth) {
        case ColourDepth::xterm256:
            s.foreground = vga_xterm256[fg];
            s.background = vga_xterm256[bg];
            // Foreground and background packed into one index: attribute 0x1E has background 1 and
            // foreground 14, so 1 * 16 + 14 = 30.
            s.combination = bg * 16 + fg;
            break;
        case ColourDepth::ansi16:
            s.foreground = static_cast<std::int16_t>(vga_ansi[fg & 7] + (bright(fg) ? 8 : 0));
            s.background = vga_ansi[bg];
            s.combination = bg * 16 + fg;
            break;
        default:  // ansi8: the bright colours are the bold forms of the dark ones
            s.foreground = vga_ansi[fg & 7];
            s.background = vga_ansi[bg];
            s.bold = bright(fg);
            // Bold carries the brightness, so bright and dark forms share a pair: 0x1E gives 1 * 8
            // + 6 = 14, the same as 0x16.
            s.combination = bg * 8 + (fg & 7);
            break;
    }
    return s;
}

ColourPairs::ColourPairs(ColourDepth depth, int terminal_pairs)
    : depth_(depth),
      fixed_(terminal_pairs > combinations(depth)),
      usable_(terminal_pairs > 1 ? terminal_pairs - 1 : 0),
      given_(static_cast<std::size_t>(combinations(depth)), 0)
{
}

int ColourPairs::background_of(int combination) const
{
    // Undoes the packing in cell_style(), so the divisor must match the multiplier used there for
    // the depth.
    return combination / (depth_ == ColourDepth::ansi8 ? 8 : 16);
}

ColourPairs::Pair ColourPairs::pair_for(int combination)
{
    if (combination < 0 || combination >= static_cast<int>(given_.size())) return {};
    int& given = given_[static_cast<std::size_t>(combination)];
    // Zero in given_ means nothing assigned yet. The flag is true only when a pair number is first
    // handed out for its own combination.
    if (given != 0) return {given, false};
    if (fixed_) {
        given = 1 + combination;
        return {given, true};
    }
    // Too few pairs for a fixed numbering, so they go out in order of first use; background_[i]
    // records the background of pair i + 1.
    if (static_cast<int>(background_.size()) < usable_) {
        background_.push_back(background_of(combination));
        given = static_cast<int>(background_.size());
        return {given, true};
    }
    // Out of pairs: the right background at least, and the text may suffer.
    for (std::size_t i = 0; i < background_.size(); ++i)
        if (background_[i] == background_of(combination))
            return {given = static_cast<int>(i) + 1, false};
    // No pair has this background, so pair 1 is shared, or 0 when none is usable. With two pairs
    // on backgrounds 1 and 4, a new combination on 4 gets pair 2 and one on 0 gets pair 1.
    return {given = background_.empty() ? 0 : 1, false};
}

}  // namespace pitank
