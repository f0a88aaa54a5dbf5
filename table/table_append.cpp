#include "table/table_append.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pitank {

namespace {

// Writes the last piece of a line together with its line end, in one write.
void write_last_piece(TextFile& file, std::string_view text)
{
    std::string line(text);
    line += design::table_line_end;
    write_text(file, line);
}

// Opens the file to take rows after its last one, and holds it against every
// other writer until it is closed or abandoned; false, with nothing changed,
// when it cannot. A missing file is created; an existing one that cannot be
// read is left alone.
bool open_table_file(TextFile& file)
{
    reset(file);
    const int code = io_result();
    if (code == 0) {
        close(file);  // reading it only showed that it can be read
        if (io_result() != 0) return false;
    } else if (code != io_file_not_found) {
        return false;
    }
    append_exclusive(file);
    return io_result() == 0;
}

// What the held file's two ends show, as it is now that this output holds
// it: another writer may have written or been stopped meanwhile.
design::TableEnd held_table_end(TextFile& file)
{
    const std::int64_t length = file_length(file);
    const auto head_bytes = std::min<std::int64_t>(length, design::header_bytes);
    const auto tail_bytes = std::min<std::int64_t>(length, design::end_bytes);
    const std::string head = read_held(file, 0, static_cast<std::size_t>(head_bytes));
    const std::string tail =
        read_held(file, length - tail_bytes, static_cast<std::size_t>(tail_bytes));
    return design::table_end(head, tail, static_cast<std::uint64_t>(length));
}

// Puts the held file back and tells the outcome.
TableOutput given_up(TextFile& file, TableOutput output, TableOutcome outcome)
{
    (void)abandon(file);  // one that cannot be put back still failed
    output.outcome = outcome;
    return output;
}

// Makes the file's end one that rows can follow: a torn end cut off, an
// unended row ended; false, with the code pending, when it cannot.
bool mend_end(TextFile& file, const design::TableEnd& end)
{
    if (end.torn == design::TornEnd::unended_row) {
        write_text(file, end.line_end_due);
    } else if (end.torn != design::TornEnd::none) {
        // No writer confirmed those bytes; the rows go after the last whole line.
        cut_held(file, static_cast<std::int64_t>(end.keep));
    }
    return io_result() == 0;
}

// Bytes of pending rows copied at a time: few writes, little memory.
constexpr std::size_t copied_piece = 64 * 1024;

// The output every append makes: the file held, its end checked and mended,
// the header when it has none, the rows that write_rows writes (false when
// they could not all be had), and the file closed, or put back as it was.
template <class WriteRows>
TableOutput append_through(std::string_view file_name, TableFiles files, WriteRows write_rows)
{
    TextFile file;
    assign(file, file_name);
    TableOutput output;
    if (!open_table_file(file)) return given_up(file, output, TableOutcome::failed);
    const design::TableEnd end = held_table_end(file);
    if (io_result() != 0) return given_up(file, output, TableOutcome::failed);
    if (files == TableFiles::tables && end.fault != design::TableFault::none) {
        output.fault = end.fault;
        return given_up(file, output, TableOutcome::not_a_table);
    }
    if (!mend_end(file, end)) return given_up(file, output, TableOutcome::failed);
    output.torn = end.torn;
    if (file_length(file) == 0) write_header_lines(file);
    if (!write_rows(file)) return given_up(file, output, TableOutcome::failed);
    close(file);  // the file's bytes go out here, so a full disk shows here
    if (io_result() != 0) {
        // Nothing half-written stays behind: the file is as it was before
        // (without the torn end). A file that cannot be put back is still
        // told as a failed output, and nothing more is written to it.
        return given_up(file, output, TableOutcome::failed);
    }
    output.outcome = TableOutcome::written;
    return output;
}

}  // namespace

void write_header_lines(TextFile& file)
{
    for (const design::TableLine& line : design::table_header()) {
        write_text(file, line.inputs);
        write_last_piece(file, line.results);
    }
}

void write_row_line(TextFile& file, const design::TableRow& row)
{
    const design::TableLine line = design::row_line(row);
    write_text(file, line.inputs);
    write_last_piece(file, line.results);
}

TableOutput append_to_table(std::string_view file_name, std::span<const design::TableRow> rows,
                            TableFiles files)
{
    return append_through(file_name, files, [rows](TextFile& file) {
        for (const design::TableRow& row : rows) write_row_line(file, row);
        return true;
    });
}

TableOutput append_to_table(std::string_view file_name, PendingRows& rows, TableFiles files)
{
    if (!rows.rewind()) return TableOutput{};
    return append_through(file_name, files, [&rows](TextFile& file) {
        // A piece at a time, so that no more than one is ever in memory.
        std::vector<char> piece(copied_piece);
        for (;;) {
            const auto got = rows.read(piece);
            if (!got) return false;
            if (*got == 0) return true;
            write_text(file, {piece.data(), *got});
            send_held(file);
            if (io_result() != 0) return false;
        }
    });
}

}  // namespace pitank
