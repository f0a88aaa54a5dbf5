// How a cell's attribute byte looks on the terminal at hand: which colours,
// which colour pair, and which of bold, blink and reverse. Pure tables, so
// every terminal kind can be checked without one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pitank {

// What the terminal can show.
enum class ColourDepth : std::uint8_t {
    mono,      // no colours: reverse video and bold
    ansi8,     // the eight ANSI colours; bright foregrounds in bold
    ansi16,    // the eight ANSI colours and their bright forms
    xterm256,  // xterm's 256 colours: the exact VGA colours
};

// The depth for a terminal with that many colours (0 when it has none).
ColourDepth colour_depth(int colours);

// The xterm-256 colours closest to the 16 VGA colours, by VGA number.
inline constexpr std::array<std::int16_t, 16> vga_xterm256{
    16, 19, 34, 37, 124, 127, 130, 145, 59, 63, 83, 87, 203, 207, 227, 231,
};

// The ANSI colour numbers of VGA colours 0-7 (VGA counts blue before red).
inline constexpr std::array<std::int16_t, 8> vga_ansi{0, 4, 2, 6, 1, 5, 3, 7};

// One attribute byte as the terminal shows it. Colours are terminal colour
// numbers; mono has none (-1).
struct CellStyle {
    std::int16_t foreground = -1;
    std::int16_t background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    // Which colour combination the style needs (see ColourPairs); -1 for
    // mono, which uses no colour pair.
    int combination = -1;
};

// The style of an attribute byte: foreground bits 0-3, background 4-6,
// blink bit 7.
CellStyle cell_style(std::uint8_t attribute, ColourDepth depth);

// The number of distinct colour combinations a depth uses.
constexpr int combinations(ColourDepth depth)
{
    return depth == ColourDepth::mono ? 0 : depth == ColourDepth::ansi8 ? 64 : 128;
}

// Gives every colour combination a pair number. Pair 0 is the terminal's own
// default colours and is never handed out. With pairs enough, combination c
// always gets pair 1 + c (1 + background * 16 + foreground); with fewer, the
// pairs go to combinations in the order they are first used, and once they
// run out a combination shares the pair of one with the same background.
class ColourPairs {
public:
    ColourPairs(ColourDepth depth, int terminal_pairs);

    struct Pair {
        int number = 0;
        bool new_pair = false;  // the caller must define it now
    };
    // The pair for a combination of cell_style().
    Pair pair_for(int combination);

private:
    int background_of(int combination) const;

    ColourDepth depth_;
    bool fixed_;
    int usable_;
    std::vector<int> given_;       // pair of each combination, 0 = none yet
    std::vector<int> background_;  // background of each pair handed out
};

}  // namespace pitank
