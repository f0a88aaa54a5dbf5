// The cell screen as the VGA drew it in 80x25 text mode: 8x16 glyphs, the
// 16 colours, blinking cells and the underline cursor, as a 640x400 image.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>

#include "platform/render/display_font.h"
#include "platform/render/rgb_image.h"
#include "platform/video.h"

namespace pitank {

inline constexpr int cell_width = 8;
inline constexpr int cell_height = 16;
inline constexpr int screen_width = screen_columns * cell_width;
inline constexpr int screen_height = screen_rows * cell_height;

// How long each blink phase lasts: 16 frames at 70 Hz.
inline constexpr std::chrono::microseconds blink_phase{228'571};

// The cursor is an underline on these pixel rows of its cell.
inline constexpr int cursor_first_row = 14;
inline constexpr int cursor_last_row = 15;

// True when the picture changes with the blink phase: some cell blinks or
// the cursor is shown.
bool has_blinking(const VideoState& video);

// Draws the cell in column x, row y (both from 0) as it looks in the given
// blink phase, cursor included.
void render_cell(const VideoState& video, const DisplayFont& font, bool blink_on, int x, int y,
                 RgbImage& image);

// The whole screen in the given blink phase.
RgbImage render_screen(const VideoState& video, const DisplayFont& font, bool blink_on = true);

// An image of the display that is brought up to date cell by cell: only
// cells that changed, or that the blink phase or the cursor touches, are
// drawn again.
class ScreenPainter {
public:
    explicit ScreenPainter(const DisplayFont& font)
        : font_(font), image_(screen_width, screen_height)
    {
    }

    // Brings the image up to the display in the blink phase; true when any
    // cell was drawn.
    bool update(const VideoState& video, bool blink_on);

    const RgbImage& image() const { return image_; }

private:
    bool cell_changed(const VideoState& video, bool blink_on, int x, int y) const;

    const DisplayFont& font_;
    RgbImage image_;
    VideoState drawn_{};
    bool drawn_blink_on_ = true;
    bool valid_ = false;
};

}  // namespace pitank
