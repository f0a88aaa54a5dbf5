// Screens for the renderer's tests: cells written as CP866 text, and the
// pixels of the image read back.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/display_font.h"
#include "platform/render/rgb_image.h"
#include "platform/video.h"

namespace pitank::test {

// The installed ROM font, read once, with the program's glyphs loaded.
const DisplayFont& display_font();

// Every cell a blank in the attribute, the cursor hidden, the font loaded.
VideoState blank_screen(std::uint8_t attr = 0x07);

// Writes CP866 text from column x, row y (both from 0) in the attribute.
void put_text(VideoState& v, int x, int y, std::string_view text, std::uint8_t attr = 0x07);

// The pixels of one cell, row after row, as lit (foreground colour) or not.
std::vector<std::uint8_t> cell_bits(const RgbImage& image, int x, int y, Rgb lit);

// The groups of side-by-side pixels of the colour inside a rectangle of
// pixels, each group as its list of (x, y).
using PixelGroup = std::vector<std::pair<int, int>>;
std::vector<PixelGroup> pixel_groups(const RgbImage& image, Rgb colour, int x0, int y0, int x1,
                                     int y1);

}  // namespace pitank::test
