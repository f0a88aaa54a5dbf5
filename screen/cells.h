// The screen primitives: boxes, attributes, fills, frames, the hidden cursor
// and the save and restore of a window, all written straight into the cells.
#pragma once

#include <array>
#include <cstdint>

namespace pitank {

// The eight characters of a frame, in the order draw_frame takes them.
struct FrameSet {
    std::uint8_t top_left, top, top_right, left, right, bottom_left, bottom, bottom_right;
};

inline constexpr FrameSet double_frame{0xC9, 0xCD, 0xBB, 0xBA, 0xBA, 0xC8, 0xCD, 0xBC};
inline constexpr FrameSet single_frame{0xDA, 0xC4, 0xBF, 0xB3, 0xB3, 0xC0, 0xC4, 0xD9};
inline constexpr FrameSet joining_frame{0xC6, 0xCD, 0xB5, 0xB3, 0xB3, 0xC0, 0xC4, 0xD9};

// The one buffer of store_window: 2048 cells.
extern std::array<std::uint8_t, 4096> screen_save_buffer;

// The box becomes the console window, blank in the attribute, cursor home.
void clear_box(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
               std::uint8_t attribute);
// Sets the attributes of a rectangle, its corners first clamped to the screen.
void paint_attr(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                std::uint8_t attribute);
// Sets the attributes of n cells in screen order from column x, row y.
void paint_run(std::int16_t x, std::int16_t y, std::int16_t n, std::uint8_t attribute);
// A cleared box with a shadow one cell wide to its right and below.
void shadow_box(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                std::uint8_t box_attribute, std::uint8_t shadow_attribute);
// Every cell of the current window becomes the character in the attribute.
void fill_window(std::uint8_t character, std::uint8_t attribute);
// Writes a frame's characters onto the edge cells of the current window.
void draw_frame(std::uint8_t top_left, std::uint8_t top, std::uint8_t top_right, std::uint8_t left,
                std::uint8_t right, std::uint8_t bottom_left, std::uint8_t bottom,
                std::uint8_t bottom_right);
void draw_frame(const FrameSet& set);
// Moves the cursor below the last screen row, where it is not shown.
void hide_cursor();
// false: copies the current window's cells into screen_save_buffer;
// true: copies them back onto the current window.
void store_window(bool restore);

}  // namespace pitank
