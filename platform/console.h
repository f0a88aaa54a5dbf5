// The text console: a window on the cell screen, the current attribute, text
// output with wrap and scroll, keys, line entry, the speaker and the timer.
// Everything is written on the cell screen; the host only shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pitank {

// The current window's corners, inclusive, counted from 0.
struct ConsoleWindow {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 79;
    std::int16_t bottom = 24;
};

ConsoleWindow& console_window();

// The attribute of cleared cells and written text; callers assign it.
extern std::uint8_t text_attr;

// Sets the window (1-based, inclusive) and homes the cursor in it; ignored
// unless 1 <= x1 <= x2 <= 80 and 1 <= y1 <= y2 <= 25.
void set_window(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
// Blanks the window in text_attr; cursor to its top-left cell.
void clear_window();
// Cursor to window column x, row y (from 1); ignored outside the window.
void goto_xy(std::int16_t x, std::int16_t y);
// The cursor's column and row relative to the window, from 1.
std::int16_t where_x();
std::int16_t where_y();

// Writes at the cursor in text_attr: 13 to the left edge, 10 a row down
// (scrolling on the last row), 8 one left, 7 the bell, every other code as a
// character; a character in the last column moves on to the next row.
void write_char(std::uint8_t c);
void write_text(std::string_view text);
// 13 then 10.
void write_line();

// Waits for a key and returns its code; an extended key gives 0 and then its
// scan code on the next call.
std::uint8_t read_key();

// Line entry: echoes typed characters into a line of at most 126, with
// Backspace and Esc editing, until Enter, which echoes 13 and 10.
std::string read_line();

void sound_on(std::uint16_t hz);
void sound_off();
void delay_ms(std::uint32_t ms);

// The console as a freshly started program finds it.
void reset_console();

}  // namespace pitank
