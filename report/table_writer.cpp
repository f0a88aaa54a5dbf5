#include "report/table_writer.h"

#include <span>
#include <string_view>

#include "platform/printer_port.h"
#include "platform/text_file.h"
#include "record/globals.h"
#include "screen/message_box.h"
#include "screen/tone.h"
#include "table/table_append.h"
#include "text/cp866.h"

namespace pitank {

namespace {

constexpr std::string_view file_failed = " Ошибка записи в файл RESULT.TBL !  "_cp;
constexpr std::string_view printer_not_ready = "      ПРИНТЕР НЕ ГОТОВ !      "_cp;
constexpr std::string_view printing_failed = " Ошибка печати !  "_cp;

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
    write_header_lines(result_file);
}

void write_table_row(const ResultRow& row)
{
    write_row_line(result_file, row);
}

void output_to_file(const ResultRow& row)
{
    output_rows_to_file(std::span(&row, 1));
}

void output_rows_to_file(std::span<const ResultRow> rows)
{
    if (append_to_table(result_file.name, rows, TableFiles::any).outcome != TableOutcome::written) {
        message_box(file_failed);
        default_menu_item = output_item;  // Enter tries again
        return;
    }
    confirm_tones();
    default_menu_item = other_frequency_item;
}

void output_to_printer(const ResultRow& row)
{
    rewrite(result_file);
    if (io_result() != 0) {
        abandon(result_file);
        message_box(printing_failed);
        default_menu_item = output_item;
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
            default_menu_item = output_item;
            return;
        }
    }
    write_table_row(row);
    close(result_file);
    if (const int code = io_result(); code != 0) {
        // The job was lost, with its header if it carried one. A printer
        // that is not ready says so whether or not the header went before.
        message_box(code == io_printer_not_ready ? printer_not_ready : printing_failed);
        default_menu_item = output_item;
        return;
    }
    if (header_due) {
        printer_header_done = true;
        default_menu_item = other_frequency_item;
    }
}

}  // namespace pitank
