#include "platform/render/screen_renderer.h"

#include "platform/render/vga_palette.h"

namespace pitank {

namespace {

constexpr std::uint8_t blink_bit = 0x80;

std::uint8_t cell_char(const VideoState& v, int x, int y)
{
    return v.cells[(y * screen_columns + x) * 2];
}
std::uint8_t cell_attr(const VideoState& v, int x, int y)
{
    return v.cells[(y * screen_columns + x) * 2 + 1];
}

bool cursor_at(const VideoState& v, int x, int y)
{
    return cursor_visible(v) && v.cursor_column == x && v.cursor_row == y;
}

}  // namespace

bool has_blinking(const VideoState& video)
{
    if (cursor_visible(video) && video.cursor_column < screen_columns) return true;
    for (int i = 1; i < screen_bytes; i += 2)
        if ((video.cells[i] & blink_bit) != 0) return true;
    return false;
}

void render_cell(const VideoState& video, const DisplayFont& font, bool blink_on, int x, int y,
                 RgbImage& image)
{
    const std::uint8_t attr = cell_attr(video, x, y);
    const Rgb foreground = vga_palette[attr & 0x0F];
    // Bit 7 blinks, so the background has only the three bits below it.
    const Rgb background = vga_palette[(attr >> 4) & 0x07];
    const bool glyph_shown = blink_on || (attr & blink_bit) == 0;
    const bool cursor_shown = blink_on && cursor_at(video, x, y);
    const auto glyph = font.glyph(cell_char(video, x, y), video.font_loaded);

    for (int r = 0; r < cell_height; ++r) {
        const bool underline = cursor_shown && r >= cursor_first_row && r <= cursor_last_row;
        const std::uint8_t bits = underline ? 0xFF : glyph_shown ? glyph[r] : 0;
        for (int c = 0; c < cell_width; ++c) {
            const bool lit = (bits & (0x80 >> c)) != 0;
            image.set(x * cell_width + c, y * cell_height + r, lit ? foreground : background);
        }
    }
}

RgbImage render_screen(const VideoState& video, const DisplayFont& font, bool blink_on)
{
    RgbImage image(screen_width, screen_height);
    for (int y = 0; y < screen_rows; ++y)
        for (int x = 0; x < screen_columns; ++x) render_cell(video, font, blink_on, x, y, image);
    return image;
}

bool ScreenPainter::cell_changed(const VideoState& video, bool blink_on, int x, int y) const
{
    const int i = (y * screen_columns + x) * 2;
    if (video.cells[i] != drawn_.cells[i] || video.cells[i + 1] != drawn_.cells[i + 1]) return true;
    if (video.font_loaded != drawn_.font_loaded && video.cells[i] >= first_font_code) return true;
    if (blink_on != drawn_blink_on_ && (video.cells[i + 1] & blink_bit) != 0) return true;
    const bool cursor_now = blink_on && cursor_at(video, x, y);
    const bool cursor_before = drawn_blink_on_ && cursor_at(drawn_, x, y);
    return cursor_now != cursor_before;
}

bool ScreenPainter::update(const VideoState& video, bool blink_on)
{
    bool drew = false;
    for (int y = 0; y < screen_rows; ++y)
        for (int x = 0; x < screen_columns; ++x)
            if (!valid_ || cell_changed(video, blink_on, x, y)) {
                render_cell(video, font_, blink_on, x, y, image_);
                drew = true;
            }
    drawn_ = video;
    drawn_blink_on_ = blink_on;
    valid_ = true;
    return drew;
}

}  // namespace pitank
