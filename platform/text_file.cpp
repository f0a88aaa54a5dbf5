#include "platform/text_file.h"

#include <utility>

#include "platform/file_system.h"
#include "platform/file_write.h"
#include "platform/printer_port.h"
#include "platform/program_stop.h"

namespace pitank {

namespace {
int pending_code = 0;

bool is_printer_name(std::string_view name)
{
    if (name.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if ((name[i] & ~0x20) != "PRN"[i]) return false;
    return true;
}

// Every open first lets the file go; false (nothing done) while a code is
// pending.
bool close_for_opening(TextFile& f)
{
    if (pending_code != 0) return false;
    f.fd.reset();
    f.mode = FileMode::closed;
    return true;
}

// Opens the file's name; true when it worked, else the code is pending.
bool open_fd(TextFile& f, OpenFor how)
{
    std::int64_t length = 0;
    if (const int error = open_file(f.name, how, f.fd, length); error != 0) {
        set_io_code(io_code_for(error, io_access_denied));
        return false;
    }
    f.length_at_open = length;
    return true;
}

void start_output(TextFile& f)
{
    f.mode = FileMode::output;
    f.pending_bytes.clear();
}

// Sends the bytes to the held file and lets it go; the I/O code of a
// failure, when the file stays held for abandon, or 0.
int send_and_close(LockedFile& file, std::string_view bytes)
{
    if (const int error = file.write(bytes); error != 0)
        return io_code_for(error, io_disk_write_error);
    return io_code_for(file.close(), io_disk_write_error);
}

// Opens the file (emptied, or for appending) or the printer for writing.
void open_for_output(TextFile& f, OpenFor how)
{
    if (!close_for_opening(f)) return;
    if (f.device) {
        printer().open();
        start_output(f);
        return;
    }
    if (!open_fd(f, how)) return;
    if (how == OpenFor::writing_emptied) f.length_at_open = 0;
    start_output(f);
}
}  // namespace

void assign(TextFile& f, std::string_view name)
{
    f.fd.reset();
    f = TextFile{};
    f.name = name;
    f.device = is_printer_name(name);
}

void reset(TextFile& f)
{
    if (!close_for_opening(f)) return;
    if (f.device) {
        set_io_code(io_access_denied);  // the printer cannot be read
        return;
    }
    if (open_fd(f, OpenFor::reading)) f.mode = FileMode::input;
}

void rewrite(TextFile& f)
{
    open_for_output(f, OpenFor::writing_emptied);
}

void append(TextFile& f)
{
    open_for_output(f, OpenFor::appending);
}

void append_exclusive(TextFile& f)
{
    if (!close_for_opening(f)) return;
    if (f.device) {
        set_io_code(io_access_denied);  // the printer takes no appending
        return;
    }
    if (const int error = f.shared.open(f.name); error != 0) {
        set_io_code(io_code_for(error, io_access_denied));
        return;
    }
    f.length_at_open = f.shared.length_at_lock();
    start_output(f);
}

std::string read_held(TextFile& f, std::int64_t offset, std::size_t count)
{
    std::string bytes;
    if (pending_code != 0) return bytes;
    if (!f.shared.is_open()) {
        set_io_code(io_file_not_open);
        return bytes;
    }
    if (const int error = f.shared.read(offset, count, bytes); error != 0) {
        set_io_code(io_code_for(error, io_access_denied));
        bytes.clear();
    }
    return bytes;
}

void cut_held(TextFile& f, std::int64_t length)
{
    if (pending_code != 0) return;
    if (!f.shared.is_open()) {
        set_io_code(io_file_not_open);
        return;
    }
    if (const int error = f.shared.cut(length); error != 0) {
        set_io_code(io_code_for(error, io_disk_write_error));
        return;
    }
    f.length_at_open = length;
}

void write_text(TextFile& f, std::string_view text)
{
    if (pending_code != 0) return;
    if (f.mode != FileMode::output) {
        set_io_code(f.mode == FileMode::closed ? io_file_not_open : io_file_not_open_for_output);
        return;
    }
    if (f.device) {
        if (const int code = printer().write(text); code != 0) set_io_code(code);
        return;
    }
    f.pending_bytes.append(text);
}

void write_line(TextFile& f)
{
    write_text(f, "\r\n");
}

void send_held(TextFile& f)
{
    if (pending_code != 0) return;
    if (!f.shared.is_open() || f.mode != FileMode::output) {
        set_io_code(io_file_not_open);
        return;
    }
    if (const int error = f.shared.write(f.pending_bytes); error != 0) {
        set_io_code(io_code_for(error, io_disk_write_error));
        return;
    }
    f.pending_bytes.clear();
}

void close(TextFile& f)
{
    const FileMode mode = f.mode;
    f.mode = FileMode::closed;
    int code = 0;
    if (mode == FileMode::closed) {
        code = io_file_not_open;
    } else if (f.device) {
        code = printer().close();
    } else if (f.shared.is_open()) {
        code = pending_code != 0 ? pending_code : send_and_close(f.shared, f.pending_bytes);
    } else if (mode == FileMode::output && pending_code == 0) {
        code = io_code_for(write_all(f.fd.get(), f.pending_bytes), io_disk_write_error);
    }
    f.pending_bytes.clear();
    if (const int closed = f.fd.reset(); closed != 0 && code == 0)
        code = io_code_for(last_error(), io_disk_write_error);
    // While a code is pending the close only lets the file go.
    if (code != 0 && pending_code == 0) pending_code = code;
}

bool abandon(TextFile& f)
{
    if (f.device && f.mode == FileMode::output) printer().close();
    const bool restored = f.shared.take_back();
    f.pending_bytes.clear();
    f.fd.reset();
    f.mode = FileMode::closed;
    return restored;
}

std::int64_t file_length(const TextFile& f)
{
    return f.length_at_open;
}

int io_result()
{
    return std::exchange(pending_code, 0);
}

void set_io_code(int code)
{
    if (pending_code == 0) pending_code = code;
}

void io_check(std::string_view location)
{
    if (pending_code != 0) run_time_error(std::exchange(pending_code, 0), location);
}

void reset_io()
{
    pending_code = 0;
}

}  // namespace pitank
