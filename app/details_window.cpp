#include "app/details_window.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "design/design_run.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_file.h"
#include "record/design_record.h"
#include "record/globals.h"
#include "screen/cells.h"
#include "screen/markup.h"
#include "screen/message_box.h"
#include "text/cp866.h"
#include "text/numbers.h"

namespace pitank {

namespace {
// The box, its shadow one cell right and below, and the cells saved.
constexpr std::int16_t left = 8, top = 5, right = 72, bottom = 20;
// A value field: its text right-aligned in value_width cells, then one
// blank cell, so that no text reaches the field's last column and wraps.
constexpr std::size_t value_width = 9;
// The columns of the three value fields of a line.
constexpr std::int16_t first_column = 27, second_column = 41, third_column = 55;

// A label in the box's colour at a screen cell.
void label(std::int16_t x, std::int16_t y, std::string_view text)
{
    set_window(left + 1, top + 1, right - 1, bottom - 1);
    text_attr = scheme.panel_attr;
    goto_xy(static_cast<std::int16_t>(x - left), static_cast<std::int16_t>(y - top));
    write_text(text);
    io_check("details_window");
}

// A number in a value field; one too long for it, or beyond the range of a
// double, shows as stars, never cut.
void value(std::int16_t x, std::int16_t y, double number, int decimals)
{
    std::string text = format_real(number, static_cast<int>(value_width), decimals);
    if (text.size() > value_width || !std::isfinite(number)) text.assign(value_width, '*');
    clear_box(x, y, static_cast<std::int16_t>(x + value_width), y, scheme.result_attr);
    write_text(text);
    io_check("details_window");
}

// The box with its title, and on its bottom edge what the keys do there,
// so that no line inside moves for it.
void draw_box(std::string_view keys_hint)
{
    shadow_box(left, top, right, bottom, scheme.panel_attr, scheme.shadow_attr);
    draw_frame(double_frame);
    goto_xy(1, 2);
    write_centred("ПОДРОБНОСТИ РАСЧЕТА"_cp);
    goto_xy(1, bottom - top + 1);
    write_centred(keys_hint);
    io_check("details_window");
}

void draw_ratings(const design::Design& d)
{
    const design::Ratings& r = *d.pi_ratings;
    label(11, 8, "Выходная мощность при КПД "_cp);
    label(37, 8, format_real(d.methods.efficiency, 1, 2));
    value(second_column, 8, r.power_out, 1);
    label(51, 8, " Вт"_cp);
    label(first_column, 10, "Амплитуда"_cp);
    label(first_column, 11, "ВЧ, В"_cp);
    label(second_column, 10, "С анодным"_cp);
    label(second_column, 11, "напряж., В*"_cp);
    label(third_column, 10, "Ток"_cp);
    label(third_column, 11, "действ., А"_cp);
    label(11, 12, "Конденсатор C1"_cp);
    value(first_column, 12, r.c1_peak, 1);
    value(second_column, 12, r.c1_peak_dc, 1);
    value(third_column, 12, r.c1_current, 2);
    label(11, 13, "Катушка L"_cp);
    value(first_column, 13, r.l_peak, 1);
    value(third_column, 13, r.l_current, 2);
    label(11, 14, "Конденсатор C2"_cp);
    value(first_column, 14, r.c2_peak, 1);
    value(third_column, 14, r.c2_current, 2);
}

// The 2nd and 3rd harmonics' attenuation on rows 16 and 17: the label with
// the harmonic's digit written into it at its column, the value in dB.
void harmonic_rows(std::string_view text, std::int16_t digit_x, double h2, double h3, int decimals)
{
    for (const int harmonic : {2, 3}) {
        const auto y = static_cast<std::int16_t>(14 + harmonic);
        label(11, y, text);
        label(digit_x, y, std::string(1, static_cast<char>('0' + harmonic)));
        value(second_column, y, harmonic == 2 ? h2 : h3, decimals);
        label(51, y, " дБ"_cp);
    }
}

void draw_harmonics(const design::Design& d)
{
    harmonic_rows("Ослабление  -й гармоники"_cp, 22, *d.h2, *d.h3, 1);
}

// What stopped the exact coil, after a dash in the field of its turns: the
// winding length of 0, the shape l/D, the diameter its one turn's
// inductance goes with, or the inductance for the turns. Each text ends
// before the window's last column, so that none wraps.
std::string_view exact_refusal_text(const design::Refusal& r)
{
    switch (r.quantity) {
        case design::Quantity::winding_length:
            return "        -  (l = 0)"_cp;
        case design::Quantity::nagaoka_coefficient:
            return "        -  (l/D вне пределов)"_cp;
        case design::Quantity::inductance_per_turn:
            return "        -  (D вне пределов)"_cp;
        case design::Quantity::turns:
            return "        -  (L вне пределов)"_cp;
        default:
            return "        -  (D, l вне пределов)"_cp;
    }
}

void draw_coil(const design::Design& d)
{
    // The coil is asked for only when one is designed for this network.
    if (!d.turns_classic) {
        label(11, 18, "Катушка не рассчитана"_cp);
        return;
    }
    label(11, 18, "Число витков: по формуле"_cp);
    value(second_column, 18, *d.turns_classic, 2);
    label(11, 19, "              точно"_cp);
    if (d.turns_exact) {
        value(second_column, 19, *d.turns_exact, 2);
    } else {
        label(second_column, 19, exact_refusal_text(d.exact_refusal));
    }
}

// The second page: the loaded Q, the blocking capacitor of the shunt feed,
// and the harmonics as a source of internal resistance R_a would give
// them, each at two decimals.
void draw_loaded_q(const design::Design& d)
{
    label(11, 8, "Нагруженная добротность"_cp);
    value(second_column, 8, *d.q_loaded, 2);
}

void draw_blocking(const design::Design& d)
{
    const design::BlockingCapacitor& cp = *d.blocking;
    label(11, 10, "Разделительный конденсатор Cp:"_cp);
    label(11, 11, "  наименьшая емкость, пФ"_cp);
    value(second_column, 11, cp.min_pf, 2);
    label(11, 12, "  ток действ., А"_cp);
    value(second_column, 12, cp.current_a, 2);
    label(11, 13, "  амплитуда ВЧ, В"_cp);
    value(second_column, 13, cp.rf_peak_v, 2);
    label(11, 14, "  пост. напряжение, В"_cp);
    value(second_column, 14, cp.dc_v, 2);
    // The supply is what Cp carries; it is rated above it.
    label(51, 14, " (запас 25...50 %)"_cp);
}

void draw_source_harmonics(const design::Design& d)
{
    label(11, 15, "Ослабление гармоник от источника с Ra:"_cp);
    harmonic_rows("   -й гармоники"_cp, 13, *d.h2_ra, *d.h3_ra, 2);
}

// What the first page's column of C1 with the anode's DC stands for: the
// circuit drawn is shunt-fed, where C1 carries RF alone.
void draw_series_feed_note()
{
    label(11, 18, "* C1 с анодным напряж.: при последовательном питании,"_cp);
    label(11, 19, "  без разделительного конденсатора Cp"_cp);
}

// A whole key: an extended key's scan code too, so that none is left to
// the menu or to the next page; true for Esc.
bool read_whole_key_is_esc()
{
    const std::uint8_t key = read_key();
    if (key == 0) read_key();
    return key == key_esc;
}

// The design of the record's entries by the program's own methods, with the
// coil when one was designed for them (its fields are zero until then).
design::Design recorded_design()
{
    std::optional<design::CoilSizes> sizes;
    if (calc.turns > 0) sizes = calc_coil_sizes();
    return design::design_run(calc_entries(), {}, sizes);
}
}  // namespace

void details_window()
{
    // Figures for entries that a refused calculation left behind would
    // belong to no design.
    const design::Design design = recorded_design();
    if (!design_calculated || !design.pi_ratings) {
        message_box(" Нет расчета для вывода !  "_cp);
        return;
    }
    set_window(left, top, right + 1, bottom + 1);
    store_window(false);
    draw_box(" Esc - выход, любая другая клавиша - стр. 2 "_cp);
    draw_ratings(design);
    draw_harmonics(design);
    draw_coil(design);
    hide_cursor();
    if (!read_whole_key_is_esc()) {
        draw_box(" Стр. 2. Любая клавиша - выход "_cp);
        draw_loaded_q(design);
        draw_blocking(design);
        draw_source_harmonics(design);
        draw_series_feed_note();
        hide_cursor();
        read_whole_key_is_esc();
    }
    set_window(left, top, right + 1, bottom + 1);
    store_window(true);
}

}  // namespace pitank
