#include "app/main_menu.h"

#include <array>
#include <string_view>

#include "app/details_window.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "record/globals.h"
#include "screen/cells.h"
#include "screen/tone.h"
#include "text/cp866.h"

namespace pitank {

namespace {
// Item k stands on screen row 15 + k, columns 60-76.
constexpr std::array<std::string_view, 6> menu_items{
    "    РАСЧЕТ LЇ    "_cp,  // 1 coil design
    " ДРУГАЯ  ЧАСТОТА "_cp,  // 2 other frequency
    " ДРУГАЯ НАГРУЗКА "_cp,  // 3 other load
    " РАСЧЕТ С НАЧАЛА "_cp,  // 4 calculation from the start
    "  ВЫВОД РЕЗУЛЬТ. "_cp,  // 5 output of the result
    "    В Ы Х О Д    "_cp,  // 6 exit
};
constexpr std::int16_t bar_width = 17;

void draw_menu()
{
    clear_box(59, 15, 77, 22, scheme.menu_attr);
    draw_frame(double_frame);
    set_window(60, 16, 77, 21);
    for (std::size_t i = 0; i + 1 < menu_items.size(); ++i) {
        write_text(menu_items[i]);
        write_line();
    }
    write_text(menu_items.back());  // no line end: the window never scrolls
}

// The next key of 0, 13 or 27; every other code is dropped.
std::uint8_t read_menu_key()
{
    for (;;) {
        const std::uint8_t key = read_key();
        if (key == 0 || key == key_enter || key == key_esc) return key;
    }
}
}  // namespace

void key_click()
{
    tone(1000, 1);
}

std::int16_t main_menu(std::int16_t first_item)
{
    draw_menu();
    std::int16_t current = first_item;
    for (;;) {
        const auto row = static_cast<std::int16_t>(15 + current);
        paint_run(60, row, bar_width, scheme.menu_bar_attr);
        hide_cursor();
        std::uint8_t code = read_menu_key();
        if (code == 0) code = read_key();
        if (code == scan_down) {
            current = current >= exit_item ? coil_design_item : current + 1;
            key_click();
        } else if (code == scan_up) {
            current = current <= coil_design_item ? exit_item : current - 1;
            key_click();
        } else if (code == key_esc) {
            current = exit_item;
        } else if (code == scan_f2) {
            details_window();
            // The window and attribute the menu leaves to its caller.
            set_window(60, 16, 77, 21);
            text_attr = scheme.menu_attr;
        }
        paint_attr(60, row, 76, row, scheme.menu_attr);
        if (code == key_enter || code == key_esc) return current;
    }
}

}  // namespace pitank
