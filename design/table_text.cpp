#include "design/table_text.h"

#include "text/cp866.h"
#include "text/numbers.h"

namespace pitank::design {

namespace {

struct HeaderPieces {
    std::string_view inputs;
    std::string_view results;
};

// clang-format off
constexpr std::array<HeaderPieces, 6> header_pieces{{
    {"┌──────────┬────────────┬───────────┬────────────┬─────────────"_cp,
     "╥───────────┬─────────────┬───────────┬──────────────────────────────────────────────────┐"_cp},
    {"│Напряжение│ Суммарный  │Добротность│  Частота,  │Сопротивление"_cp,
     "║Емкость C1 │Индуктивность│Емкость C2 │            Конструктивные параметры L            │"_cp},
    {"│ анода, В │  анодный   │  контура  │    МГц     │ нагрузки, Ом"_cp,
     "║(со стороны│   L, мкГн   │(со стороны├───────────┬─────────────┬──────────┬─────────────┤"_cp},
    {"│          │    ток,    │           │            │             "_cp,
     "║ лампы ),  │             │ нагрузки),│Диам. карк.│Длина намотки│Число вит.│Диам.провода.│"_cp},
    {"│          │    мА      │           │            │             "_cp,
     "║    пФ     │             │    пФ     │    мм     │     мм      │          │     мм      │"_cp},
    {"╞══════════╪════════════╪═══════════╪════════════╪═════════════"_cp,
     "╬═══════════╪═════════════╪═══════════╪═══════════╪═════════════╪══════════╪═════════════╡"_cp},
}};
// clang-format on

constexpr bool header_pieces_fit()
{
    for (const HeaderPieces& line : header_pieces)
        if (line.inputs.size() != 63 || line.inputs.size() + line.results.size() != line_width)
            return false;
    return true;
}
static_assert(header_pieces_fit(), "every header line is 63 + 90 characters");

// What stands before each cell of a row, so that every border falls under
// one of the header's and each number starts at its column's fixed place;
// the row ends with its own closing border.
// clang-format off
constexpr std::array<std::string_view, row_cells> row_borders{
    "│"_cp,    // 1         cell 1 at 2-11
    "│  "_cp,  // 12-14     cell 2 at 15-24
    "│ "_cp,   // 25-26     cell 3 at 27-36
    "│  "_cp,  // 37-39     cell 4 at 40-49
    "│  "_cp,  // 50-52     cell 5 at 53-62
    " ║ "_cp,  // 63-65     cell 6 at 66-75
    "│  "_cp,  // 76-78     cell 7 at 79-88
    " │ "_cp,  // 89-91     cell 8 at 92-101
    "│ "_cp,   // 102-103   cell 9 at 104-113
    "│  "_cp,  // 114-116   cell 10 at 117-126
    " │"_cp,   // 127-128   cell 11 at 129-138
    "│  "_cp,  // 139-141   cell 12 at 142-151
};
constexpr std::string_view row_end = " │"_cp;  // 152-153
// clang-format on

// An exact zero stays readable as "nothing there" rather than a column of
// 0.00.
constexpr std::string_view zero_text = "  ──    "_cp;

constexpr double mm_per_cm = 10;

// The text of cells [first, last) of the row, each after its border.
std::string row_part(const TableRow& row, std::size_t first, std::size_t last)
{
    std::string text;
    for (std::size_t i = first; i < last; ++i) {
        text += row_borders[i];
        text += row.cells[i];
    }
    if (last == row.cells.size()) text += row_end;
    return text;
}

}  // namespace

const std::array<TableLine, 6>& table_header()
{
    static const std::array<TableLine, 6> lines = [] {
        std::array<TableLine, 6> out;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = {std::string(header_pieces[i].inputs), std::string(header_pieces[i].results)};
        return out;
    }();
    return lines;
}

std::string_view zero_mark()
{
    return zero_text;
}

std::string format_cell(double value)
{
    std::string cell = " ";
    cell += value == 0.0 ? std::string(zero_text) : format_real(value, 5, 2);
    cell.resize(cell_width, ' ');
    return cell;
}

TableRow table_row(const Entries& e, const Network& n, const CoilSizes& s, const Coil& c)
{
    const double former_diameter_mm = s.former_diameter * mm_per_cm;
    const double winding_length_mm = s.winding_length * mm_per_cm;
    return {{
        format_cell(e.anode_voltage),
        format_cell(e.anode_current),
        format_cell(e.loaded_q),
        format_cell(e.frequency),
        format_cell(e.load_resistance),
        format_cell(n.c1),
        format_cell(n.inductance),
        format_cell(n.c2),
        format_cell(former_diameter_mm),
        format_cell(winding_length_mm),
        format_cell(c.turns),
        format_cell(c.wire_diameter),
    }};
}

TableLine row_line(const TableRow& row)
{
    return {row_part(row, 0, input_cells), row_part(row, input_cells, row.cells.size())};
}

}  // namespace pitank::design
