/*
 * Characters go straight into the video state's cells at the cursor that state holds; the window
 * corners and text_attr are kept here. Output runs through write_char, which pulls the cursor into
 * the window, then stores a cell or moves the cursor, with line_feed scrolling at the bottom row.
 * The host sees the result only when read_key or delay_ms shows it, so one must be attached by
 * then.
 */
#include "platform/console.h"

#include <algorithm>
#include <cstring>

#include "platform/host.h"
#include "platform/video.h"

namespace pitank {

std::uint8_t text_attr = 0x07;

namespace {
ConsoleWindow window;

std::uint8_t* cell(int column, int row)
{
    // A row is 80 cells of two bytes, character then attribute: column 5 of row 2 starts at byte 2
    // * 160 + 5 * 2 = 330.
    return &video().cells[row * 160 + column * 2];
}

void put_cursor(int column, int row)
{
    bios_set_cursor(row, column);
}

// Moves the window's rows up by one; the new bottom row is blank.
void scroll_up()
{
    const int width_bytes = (window.right - window.left + 1) * 2;
    // Going from the top down, each row is copied up before the next copy overwrites it; a window
    // of one row is only blanked.
    for (int row = window.top; row < window.bottom; ++row)
        std::memmove(cell(window.left, row), cell(window.left, row + 1), width_bytes);
    for (int column = window.left; column <= window.right; ++column) {
        cell(column, window.bottom)[0] = ' ';
        cell(column, window.bottom)[1] = text_attr;
    }
}

// The cursor as the console uses it: inside the window. The screen layer may
// have put it anywhere (below the last row, or outside the window).
std::pair<int, int> cursor_in_window()
{
    const VideoState& v = video();
    const int column = std::clamp<int>(v.cursor_column, window.left, window.right);
    const int row = std::clamp<int>(v.cursor_row, window.top, window.bottom);
    return {column, row};
}

void line_feed(int column, int row)
{
    if (row < window.bottom)
        ++row;
    else
        scroll_up();
    put_cursor(column, row);
}

void bell()
{
    sound_on(800);
    delay_ms(200);
    sound_off();
}
}  // namespace

ConsoleWindow& console_window()
{
    return window;
}

void set_window(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    if (x1 < 1 || x1 > x2 || x2 > 80 || y1 < 1 || y1 > y2 || y2 > 25) return;
    window = {static_cast<std::int16_t>(x1 - 1), static_cast<std::int16_t>(y1 - 1),
              static_cast<std::int16_t>(x2 - 1), static_cast<std::int16_t>(y2 - 1)};
    put_cursor(window.left, window.top);
}

void clear_window()
{
    for (int row = window.top; row <= window.bottom; ++row)
        for (int column = window.left; column <= window.right; ++column) {
            cell(column, row)[0] = ' ';
            cell(column, row)[1] = text_attr;
        }
    put_cursor(window.left, window.top);
}

void goto_xy(std::int16_t x, std::int16_t y)
{
    // The sums are made in int, so a large x or y cannot wrap round and pass the check below.
    const int column = window.left + x - 1;
    const int row = window.top + y - 1;
    if (x < 1 || y < 1 || column > window.right || row > window.bottom) return;
    put_cursor(column, row);
}

std::int16_t where_x()
{
    // The cursor is not clamped here as write_char does it: with left at 10 and the cursor in
    // column 5 the result is -4.
    return static_cast<std::int16_t>(video().cursor_column - window.left + 1);
}
std::int16_t where_y()
{
    return static_cast<std::int16_t>(video().cursor_row - window.top + 1);
}

void write_char(std::uint8_t c)
{
    auto [column, row] = cursor_in_window();
    switch (c) {
        case 7:
            bell();
            return;
        case 8:
            // Only the cursor moves; the character it lands on stays in its cell.
            if (column > window.left) put_cursor(column - 1, row);
            return;
        case 10:
            line_feed(column, row);
            return;
        case 13:
            put_cursor(window.left, row);
            return;
        default:
            cell(column, row)[0] = c;
            cell(column, row)[1] = text_attr;
            // The wrap happens at once, so filling the bottom right cell already scrolls the
            // window.
            if (column < window.right)
                put_cursor(column + 1, row);
            else
                line_feed(window.left, row);
    }
}

void write_text(std::string_view text)
{
    for (char c : text) write_char(static_cast<std::uint8_t>(c));
}

void write_line()
{
    write_char(13);
    write_char(10);
}

std::uint8_t read_key()
{
    host().show(video());
    return host().next_key();
}

void sound_on(std::uint16_t hz)
{
    host().speaker_on(hz);
}
void sound_off()
{
    host().speaker_off();
}

void delay_ms(std::uint32_t ms)
{
    host().show(video());
    host().wait(ms);
}

void reset_console()
{
    // Cells and cursor stay as they are.
    window = ConsoleWindow{};
    text_attr = 0x07;
}

}  // namespace pitank
