#include "pinet/input_form.h"

#include <string>

#include "platform/console.h"
#include "record/globals.h"
#include "screen/cells.h"
#include "screen/entry_field.h"
#include "screen/markup.h"
#include "text/cp866.h"

namespace pitank {

namespace {
constexpr std::string_view entry_place = "███████████ "_cp;

// One markup line of the panel: cursor place, then code and text pieces.
void panel_line(std::int16_t x, std::int16_t y, std::initializer_list<std::string_view> pieces)
{
    std::string line;
    for (std::string_view piece : pieces) line += piece;
    goto_xy(x, y);
    write_markup(line);
}

void draw_panel()
{
    const ColourScheme& s = scheme;
    shadow_box(3, 2, 78, 9, s.panel_attr, s.shadow_attr);
    draw_frame(double_frame);
    write_centred("[  ВВЕДИТЕ  ]"_cp);
    panel_line(3, 2,
               {s.label_code, " Анодное напряжение    :"_cp, s.entry_code, entry_place, s.unit_code,
                "В        "_cp, s.label_code, "   Частота :"_cp, s.entry_code, entry_place,
                s.unit_code, "МГц @"_cp});
    panel_line(3, 4,
               {s.label_code, " Суммарный анодный ток :"_cp, s.entry_code, entry_place, s.unit_code,
                "мА  "_cp, s.label_code, "  Сопр. нагрузки:"_cp, s.entry_code, entry_place,
                s.unit_code, "Ом @"_cp});
    panel_line(3, 6,
               {s.label_code, " Добротность контура   :"_cp, s.entry_code, entry_place,
                s.label_code, " Сопр.анод. нагрузки:         "_cp, s.unit_code, "   Ом@"_cp});
    panel_line(3, 7, {s.label_code, "( обычно Q = 10 ..20 ) @"_cp});
}

// The fields' windows follow from the anchor (field_column, field_row).
EntryField left_field(int row_offset, int width, std::string_view location)
{
    return {static_cast<std::int16_t>(field_column + 2),
            static_cast<std::int16_t>(field_column + 10),
            static_cast<std::int16_t>(field_row + row_offset),
            width,
            1,
            location};
}

EntryField right_field(int row_offset, int width, int decimals, std::string_view location)
{
    return {field_column,
            static_cast<std::int16_t>(field_column + 8),
            static_cast<std::int16_t>(field_row + row_offset),
            width,
            decimals,
            location};
}
}  // namespace

void input_form()
{
    draw_panel();
    field_column = 28;
    field_row = 3;
    read_field(left_field(0, 6, "anode_voltage"), calc.anode_voltage);
    read_field(left_field(2, 5, "anode_current"), calc.anode_current);
    read_field(left_field(4, 2, "loaded_q"), calc.loaded_q);
    read_frequency();
    read_load();
}

void read_frequency()
{
    field_column = 63;
    field_row = 3;
    read_field(right_field(0, 3, 3, "frequency"), calc.frequency);
}

void read_load()
{
    field_column = 63;
    field_row = 3;
    read_field(right_field(2, 4, 1, "load_resistance"), calc.load_resistance);
}

}  // namespace pitank
