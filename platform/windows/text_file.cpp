// The text files on Windows: the same procedures and pending codes as on
// POSIX systems, over CreateFileW. The handle lives in a C run-time file
// descriptor, so TextFile and its UniqueFd stay the same on every system and
// closing the descriptor closes the handle.
#include "platform/text_file.h"

#include <windows.h>

#include <utility>

#include "platform/file_write.h"
#include "platform/printer_port.h"
#include "platform/program_stop.h"
#include "platform/windows/windows_file.h"

namespace pitank {

namespace {
int pending_code = 0;

// The I/O code for a failed Windows call.
int code_for(int error, int otherwise)
{
    switch (error) {
        case 0:
            return 0;
        case ERROR_FILE_NOT_FOUND:
            return io_file_not_found;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_DIRECTORY:
            return io_path_not_found;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
            return io_access_denied;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_FILE_TOO_LARGE:
        case ERROR_WRITE_FAULT:
        case ERROR_CRC:
            return io_disk_write_error;
        default:
            return otherwise;
    }
}

bool is_printer_name(std::string_view name)
{
    if (name.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if ((name[i] & ~0x20) != "PRN"[i]) return false;
    return true;
}

bool is_folder(const std::string& name)
{
    const DWORD attributes = GetFileAttributesW(windows::wide_name(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Opens the file's name; true when it worked, else the code is pending.
bool open_handle(TextFile& f, DWORD access, DWORD disposition)
{
    if (is_folder(f.name)) {  // a folder is no text file
        set_io_code(io_access_denied);
        return false;
    }
    if (const int error = windows::open_shared(f.name, access, disposition, f.fd); error != 0) {
        set_io_code(code_for(error, io_access_denied));
        return false;
    }
    LARGE_INTEGER size{};
    f.length_at_open = GetFileSizeEx(windows::handle_of(f.fd), &size) ? size.QuadPart : 0;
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
        return code_for(error, io_disk_write_error);
    return code_for(file.close(), io_disk_write_error);
}

// Opens the file (emptied, or for adding at its end) or the printer for
// writing.
void open_for_output(TextFile& f, bool emptied)
{
    if (pending_code != 0) return;
    f.fd.reset();
    f.mode = FileMode::closed;
    if (f.device) {
        printer().open();
        start_output(f);
        return;
    }
    // FILE_APPEND_DATA without FILE_WRITE_DATA: every write lands at the
    // file's end, whoever else wrote meanwhile.
    const DWORD access = emptied ? GENERIC_WRITE : FILE_APPEND_DATA | SYNCHRONIZE;
    if (!open_handle(f, access, emptied ? CREATE_ALWAYS : OPEN_EXISTING)) return;
    if (emptied) f.length_at_open = 0;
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
    if (pending_code != 0) return;
    f.fd.reset();
    f.mode = FileMode::closed;
    if (f.device) {
        set_io_code(io_access_denied);  // the printer cannot be read
        return;
    }
    if (open_handle(f, GENERIC_READ, OPEN_EXISTING)) f.mode = FileMode::input;
}

void rewrite(TextFile& f)
{
    open_for_output(f, true);
}

void append(TextFile& f)
{
    open_for_output(f, false);
}

void append_exclusive(TextFile& f)
{
    if (pending_code != 0) return;
    f.fd.reset();
    f.mode = FileMode::closed;
    if (f.device) {
        set_io_code(io_access_denied);  // the printer takes no appending
        return;
    }
    if (is_folder(f.name)) {
        set_io_code(io_access_denied);
        return;
    }
    if (const int error = f.shared.open(f.name); error != 0) {
        set_io_code(code_for(error, io_access_denied));
        return;
    }
    f.length_at_open = f.shared.length_at_lock();
    start_output(f);
}

void write_text(TextFile& f, std::string_view text)
{
    if (pending_code != 0) return;
    if (f.mode != FileMode::output) {
        set_io_code(f.mode == FileMode::closed ? io_file_not_open : 105);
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
        code = code_for(write_all(f.fd.get(), f.pending_bytes), io_disk_write_error);
    }
    f.pending_bytes.clear();
    if (const int closed = f.fd.reset(); closed != 0 && code == 0) code = io_disk_write_error;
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
