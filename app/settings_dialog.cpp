#include "app/settings_dialog.h"

#include <array>
#include <cstdint>

#include "app/colour_schemes.h"
#include "app/credits.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/program_stop.h"
#include "record/globals.h"
#include "screen/cells.h"
#include "screen/tone.h"
#include "text/cp866.h"

namespace pitank {

namespace {
constexpr std::uint8_t mark = 0xFE;  // ■

enum class Effect : std::uint8_t { table_file, printer, colour, mono };

struct SettingsOption {
    std::int16_t mark_x, mark_y;  // in the 30 x 7 window of both groups
    int partner;                  // option number, 1-4
    Effect effect;
};

// Options 1 table file, 2 printer, 3 colour, 4 monochrome.
constexpr std::array<SettingsOption, 4> options{{
    {4, 2, 2, Effect::table_file},
    {4, 3, 1, Effect::printer},
    {4, 6, 4, Effect::colour},
    {4, 7, 3, Effect::mono},
}};

const SettingsOption& option(int number)
{
    return options[number - 1];
}

void carry_out(Effect effect)
{
    switch (effect) {
        case Effect::table_file:
            assign(result_file, "result.tbl");
            output_target = table_file_target;
            break;
        case Effect::printer:
            assign(result_file, "PRN");
            output_target = printer_target;
            break;
        case Effect::colour:
            colour_scheme();
            break;
        case Effect::mono:
            mono_scheme();
            break;
    }
}

void draw_title_and_help()
{
    clear_box(1, 1, 80, 25, 0x07);
    write_text("               Расчет П-контура лампового УМ КВ передатчика "_cp);
    write_text("\r\n\r\n");
    write_text(credits_banner);
    write_line();
    clear_box(1, 6, 80, 6, 0x70);
    write_text(" Выбор  : \"\x18\",\"\x19\""_cp);
    write_text(",    Отметить : \"Пробел\", "_cp);
    write_text("    Расчет :\"Enter\",  Выход : \"Esc\""_cp);
}

void draw_groups()
{
    clear_box(22, 8, 53, 16, 0x0F);
    set_window(22, 8, 53, 12);
    draw_frame(single_frame);
    set_window(23, 9, 52, 11);
    text_attr = 0x70;
    write_text("       ВЫВОД РЕЗУЛЬТАТА       "_cp);
    goto_xy(1, 2);
    text_attr = 0x0F;
    write_text("  [■] - В файл \"RESULT.TBL\""_cp);
    write_line();
    write_text("  [ ] - На принтер"_cp);
    set_window(22, 12, 53, 16);
    draw_frame(joining_frame);
    set_window(23, 13, 52, 15);
    text_attr = 0x70;
    write_text("           МОНИТОР            "_cp);
    goto_xy(1, 2);
    text_attr = 0x0F;
    write_text("  [■] - Цветной"_cp);
    write_line();
    write_text("  [ ] - Монохромный"_cp);
    set_window(23, 9, 52, 15);
    goto_xy(4, 2);
}

// The next key's code; the 0 of an extended key is passed over.
std::uint8_t read_settings_key()
{
    std::uint8_t key = read_key();
    while (key == 0) key = read_key();
    return key;
}
}  // namespace

void settings_dialog()
{
    draw_title_and_help();
    draw_groups();
    int current = 1;
    bool mark_request = false;
    output_target = table_file_target;
    assign(result_file, "result.tbl");
    colour_scheme();
    for (;;) {
        const std::uint8_t settings_key = read_settings_key();
        switch (settings_key) {
            case scan_up:
                current = current <= 1 ? 4 : current - 1;
                mark_request = false;
                tone(1000, 1);
                break;
            case scan_down:
                current = current >= 4 ? 1 : current + 1;
                mark_request = false;
                tone(1000, 1);
                break;
            case key_space:
                mark_request = true;
                tone(1000, 30);
                break;
            case key_esc:
                clear_box(1, 1, 80, 25, 0x07);
                halt(status_ok);
            default:
                break;
        }
        const SettingsOption& o = option(current);
        goto_xy(o.mark_x, o.mark_y);
        if (mark_request) {
            carry_out(o.effect);
            write_char(mark);
            goto_xy(option(o.partner).mark_x, option(o.partner).mark_y);
            write_char(' ');
            goto_xy(o.mark_x, o.mark_y);
        }
        if (settings_key == key_enter) return;
    }
}

}  // namespace pitank
