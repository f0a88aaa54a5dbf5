#include "report/table_writer.h"

#include <algorithm>
#include <span>
#include <string>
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
// cannot be read is left alone.
bool open_table_file()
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
    return io_result() == 0;
}

// What the held file's two ends show, as it is now that this output holds
// it: another writer may have written or been stopped meanwhile.
design::TableEnd held_table_end()
{
    const std::int64_t length = file_length(result_file);
    const auto head_bytes = std::min<std::int64_t>(length, design::header_bytes);
    const auto tail_bytes = std::min<std::int64_t>(length, design::end_bytes);
    const std::string head = read_held(result_file, 0, static_cast<std::size_t>(head_bytes));
    const std::string tail =
        read_held(result_file, length - tail_bytes, static_cast<std::size_t>(tail_bytes));
    return design::table_end(head, tail, static_cast<std::uint64_t>(length));
}

// Puts the held file back and tells the outcome.
TableOutput given_up(TableOutput output, TableOutcome outcome)
{
    (void)abandon(result_file);  // one that cannot be put back still failed
    output.outcome = outcome;
    return output;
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

TableOutput append_rows_to_table(std::span<const ResultRow> rows, TableFiles files)
{
    TableOutput output;
    if (!open_table_file()) return given_up(output, TableOutcome::failed);
    const design::TableEnd end = held_table_end();
    if (io_result() != 0) return given_up(output, TableOutcome::failed);
    if (files == TableFiles::tables && end.fault != design::TableFault::none) {
        output.fault = end.fault;
        return given_up(output, TableOutcome::not_a_table);
    }
    if (end.torn != design::TornEnd::none) {
        // No writer confirmed those bytes; the rows go after the last whole line.
        cut_held(result_file, static_cast<std::int64_t>(end.keep));
        if (io_result() != 0) return given_up(output, TableOutcome::failed);
        output.torn = end.torn;
    }
    if (file_length(result_file) == 0) write_table_header();
    for (const ResultRow& row : rows) write_table_row(row);
    close(result_file);  // the file's bytes go out here, so a full disk shows here
    if (io_result() != 0) {
        // Nothing half-written stays behind: the file is as it was before
        // (without the torn end). A file that cannot be put back is still
        // told as a failed output, and nothing more is written to it.
        return given_up(output, TableOutcome::failed);
    }
    output.outcome = TableOutcome::written;
    return output;
}

void output_to_file(const ResultRow& row)
{
    output_rows_to_file(std::span(&row, 1));
}

void output_rows_to_file(std::span<const ResultRow> rows)
{
    if (append_rows_to_table(rows, TableFiles::any).outcome != TableOutcome::written) {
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
