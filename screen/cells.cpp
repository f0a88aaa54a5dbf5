#include "screen/cells.h"

#include <algorithm>
#include <cstring>

#include "platform/console.h"
#include "platform/video.h"

namespace pitank {

std::array<std::uint8_t, 4096> screen_save_buffer{};

namespace {
// The cell in column x, row y (from 1).
std::uint8_t* cell(int x, int y)
{
    return &video().cells[cell_offset(x, y)];
}

int clamp_column(int x)
{
    return std::clamp(x, 1, 80);
}
int clamp_row(int y)
{
    return std::clamp(y, 1, 25);
}

// The current window in screen columns and rows, from 1.
struct Rect {
    int left, top, right, bottom;
    int width() const { return right - left + 1; }
};

Rect current_window()
{
    const ConsoleWindow& w = console_window();
    return {w.left + 1, w.top + 1, w.right + 1, w.bottom + 1};
}
}  // namespace

void clear_box(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
               std::uint8_t attribute)
{
    set_window(x1, y1, x2, y2);
    text_attr = attribute;
    clear_window();
}

void paint_attr(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                std::uint8_t attribute)
{
    const int left = clamp_column(x1), right = clamp_column(x2);
    const int top = clamp_row(y1), bottom = clamp_row(y2);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) cell(x, y)[1] = attribute;
}

void paint_run(std::int16_t x, std::int16_t y, std::int16_t n, std::uint8_t attribute)
{
    const int first = cell_offset(x, y) + 1;
    for (int i = 0; i < n; ++i) {
        const int offset = first + 2 * i;
        if (offset < 0 || offset >= screen_bytes) return;  // never past the screen
        video().cells[offset] = attribute;
    }
}

void shadow_box(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                std::uint8_t box_attribute, std::uint8_t shadow_attribute)
{
    paint_attr(x1 + 1, y1 + 1, x2 + 1, y2 + 1, shadow_attribute);
    clear_box(x1, y1, x2, y2, box_attribute);
}

void fill_window(std::uint8_t character, std::uint8_t attribute)
{
    const Rect w = current_window();
    for (int y = w.top; y <= w.bottom; ++y)
        for (int x = w.left; x <= w.right; ++x) {
            cell(x, y)[0] = character;
            cell(x, y)[1] = attribute;
        }
}

void draw_frame(std::uint8_t top_left, std::uint8_t top, std::uint8_t top_right, std::uint8_t left,
                std::uint8_t right, std::uint8_t bottom_left, std::uint8_t bottom,
                std::uint8_t bottom_right)
{
    const Rect w = current_window();
    if (w.width() < 3 || w.bottom == w.top) return;  // too small to hold a frame
    auto edge_row = [&](int y, std::uint8_t first, std::uint8_t middle, std::uint8_t last) {
        cell(w.left, y)[0] = first;
        for (int x = w.left + 1; x < w.right; ++x) cell(x, y)[0] = middle;
        cell(w.right, y)[0] = last;
    };
    edge_row(w.top, top_left, top, top_right);
    for (int y = w.top + 1; y <= w.bottom; ++y) {
        cell(w.left, y)[0] = left;
        cell(w.right, y)[0] = right;
    }
    edge_row(w.bottom, bottom_left, bottom, bottom_right);
}

void draw_frame(const FrameSet& s)
{
    draw_frame(s.top_left, s.top, s.top_right, s.left, s.right, s.bottom_left, s.bottom,
               s.bottom_right);
}

void hide_cursor()
{
    bios_set_cursor(0x25, 0);
}

void store_window(bool restore)
{
    const Rect w = current_window();
    const std::size_t row_bytes = 2 * static_cast<std::size_t>(w.width());
    for (int y = w.top; y <= w.bottom; ++y) {
        const std::size_t at = row_bytes * static_cast<std::size_t>(y - w.top);
        if (at + row_bytes > screen_save_buffer.size()) return;  // the buffer holds 2048 cells
        if (restore)
            std::memcpy(cell(w.left, y), &screen_save_buffer[at], row_bytes);
        else
            std::memcpy(&screen_save_buffer[at], cell(w.left, y), row_bytes);
    }
}

}  // namespace pitank
