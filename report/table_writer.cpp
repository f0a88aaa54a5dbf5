#include "report/table_writer.h"

#include <array>
#include <string_view>

#include "app/globals.h"
#include "platform/cp866.h"
#include "platform/text_file.h"
#include "screen/message_box.h"
#include "screen/tone.h"

namespace pitank {

namespace {

struct HeaderLine {
    std::string_view inputs;   // positions 1-63: the Pi-network's entries
    std::string_view results;  // positions 64-153: its results and the coil
};

// clang-format off
constexpr std::array<HeaderLine, 6> table_header{{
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
    for (const HeaderLine& line : table_header)
        if (line.inputs.size() != 63 || line.results.size() != 90) return false;
    return true;
}
static_assert(header_pieces_fit(), "every header line is 63 + 90 characters");

// What stands before each cell of a row, so that every border falls under
// one of the header's and each number starts at its column's fixed place;
// the row ends with its own closing border.
// clang-format off
constexpr std::array<std::string_view, 12> row_borders{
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
// Cells 1-5 (the entries) go in the first write, 6-12 in the second.
constexpr std::size_t input_cells = 5;

constexpr std::string_view file_failed = " Ошибка записи в файл RESULT.TBL !  "_cp;
constexpr std::string_view printer_not_ready = "      ПРИНТЕР НЕ ГОТОВ !      "_cp;
constexpr std::string_view printing_failed = " Ошибка печати !  "_cp;

constexpr std::string_view line_end = "\r\n";

// The text of cells [first, last) of the row, each after its border.
std::string row_part(const ResultRow& row, std::size_t first, std::size_t last)
{
    std::string text;
    for (std::size_t i = first; i < last; ++i) {
        text += row_borders[i];
        text += row.cells[i];
    }
    if (last == row.cells.size()) text += row_end;
    return text;
}

// Writes the last piece of a line together with its line end, in one write.
void write_last_piece(std::string_view text)
{
    std::string line(text);
    line += line_end;
    write_text(result_file, line);
}

// Opens "result.tbl" to take a row after its last one, and holds it against
// every other writer until it is closed or abandoned; false, with nothing
// changed, when it cannot. A missing file is created; an existing one that
// cannot be read is left alone. The header is due on a file that holds
// nothing yet, whether new or empty, as it is once this output holds it:
// another writer may have written it meanwhile.
bool open_table_file(bool& header_due)
{
    reset(result_file);
    const int code = io_result();
    if (code == 0) {
        close(result_file);  // reading it only showed that it can be read
        if (io_result() != 0) return false;
    } else if (code != io_file_not_found) {
        return false;
    }
    append_exclusive(result_file);
    if (io_result() != 0) return false;
    header_due = file_length(result_file) == 0;
    return true;
}

// The three rising tones that confirm a row in the file.
void confirm_tones()
{
    tone(500, 50);
    tone(1000, 50);
    tone(2000, 50);
}

}  // namespace

void write_table_header()
{
    for (const HeaderLine& line : table_header) {
        write_text(result_file, line.inputs);
        write_last_piece(line.results);
    }
}

void write_table_row(const ResultRow& row)
{
    write_text(result_file, row_part(row, 0, input_cells));
    write_last_piece(row_part(row, input_cells, row.cells.size()));
}

void output_to_file(const ResultRow& row)
{
    bool header_due = false;
    bool written = open_table_file(header_due);
    if (written) {
        if (header_due) write_table_header();
        write_table_row(row);
        close(result_file);  // the file's bytes go out here, so a full disk shows here
        written = io_result() == 0;
    }
    if (!written) {
        // Nothing half-written stays behind: the file is as it was before. A
        // file that cannot be put back is still told as a failed output, and
        // nothing more is written to it.
        abandon(result_file);
        message_box(file_failed);
        default_menu_item = 5;  // Enter tries again
        return;
    }
    confirm_tones();
    default_menu_item = 2;
}

void output_to_printer(const ResultRow& row)
{
    rewrite(result_file);
    if (io_result() != 0) {
        abandon(result_file);
        message_box(printing_failed);
        default_menu_item = 5;
        return;
    }
    const bool header_due = !printer_header_done;
    if (header_due) {
        write_table_header();
        if (io_result() != 0) {
            // Nothing of this output was printed; the header is due again.
            close(result_file);
            (void)io_result();
            message_box(printer_not_ready);
            default_menu_item = 5;
            return;
        }
    }
    write_table_row(row);
    close(result_file);
    if (io_result() != 0) {
        // The job was lost, with its header if it carried one.
        message_box(printing_failed);
        default_menu_item = 5;
        return;
    }
    if (header_due) {
        printer_header_done = true;
        default_menu_item = 2;
    }
}

}  // namespace pitank
