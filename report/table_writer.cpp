#include "report/table_writer.h"

#include <span>
#include <string_view>

#include "design/table_text.h"
#include "platform/printer_port.h"
#include "platform/text_file.h"
#include "record/globals.h"
#include "screen/message_box.h"
#include "screen/tone.h"
#include "text/cp866.h"

namespace pitank {

namespace {

constexpr std::string_view file_failed = " Ошибка записи в файл RESULT.TBL !  "_cp;
constexpr std::string_view printer_not_ready = "      ПРИНТЕР НЕ ГОТОВ !      "_cp;
constexpr std::string_view printing_failed = " Ошибка печати !  "_cp;

// Writes the last piece of a line together with its line end, in one write.
void write_last_piece(std::string_view text)
{
    std::string line(text);
    line += design::table_line_end;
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
    for (const design::TableLine& line : design::table_header()) {
        write_text(result_file, line.inputs);
        write_last_piece(line.results);
    }
}

void write_table_row(const ResultRow& row)
{
    const design::TableLine line = design::row_line(row);
    write_text(result_file, line.inputs);
    write_last_piece(line.results);
}

void output_to_file(const ResultRow& row)
{
    output_rows_to_file(std::span(&row, 1));
}

void output_rows_to_file(std::span<const ResultRow> rows)
{
    bool header_due = false;
    bool written = open_table_file(header_due);
    if (written) {
        if (header_due) write_table_header();
        for (const ResultRow& row : rows) write_table_row(row);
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
    if (const int code = io_result(); code != 0) {
        // The job was lost, with its header if it carried one. A printer
        // that is not ready says so whether or not the header went before.
        message_box(code == io_printer_not_ready ? printer_not_ready : printing_failed);
        default_menu_item = 5;
        return;
    }
    if (header_due) {
        printer_header_done = true;
        default_menu_item = 2;
    }
}

}  // namespace pitank
