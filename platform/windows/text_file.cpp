// The text files on Windows: the same procedures and pending codes as on
// POSIX systems, over CreateFileW. The handle lives in a C run-time file
// descriptor (_open_osfhandle), so TextFile and its UniqueFd stay the same on
// every system and closing the descriptor closes the handle.
#include "platform/text_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/printer_port.h"
#include "platform/program_stop.h"

namespace pitank {

namespace {
int pending_code = 0;

// The I/O code for a failed Windows call.
int code_for(DWORD error, int otherwise)
{
    switch (error) {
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

// The file's name as Windows takes it: UTF-16 from the UTF-8 name.
std::wstring wide_name(const std::string& name)
{
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), wide.data(), n);
    return wide;
}

HANDLE handle_of(const UniqueFd& fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd.get()));
}

// The file as it stands in the folder: exists, and is a folder.
struct PathState {
    bool exists = false;
    bool folder = false;
};

PathState path_state(const std::string& name)
{
    const DWORD attributes = GetFileAttributesW(wide_name(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};
    return {true, (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}

// Opens the file's name; true when it worked, else the code is pending.
// Other programs may read, write and remove the file meanwhile, as on POSIX.
bool open_handle(TextFile& f, DWORD access, DWORD disposition)
{
    if (path_state(f.name).folder) {  // a folder is no text file
        set_io_code(io_access_denied);
        return false;
    }
    const HANDLE h = CreateFileW(wide_name(f.name).c_str(), access,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        set_io_code(code_for(GetLastError(), io_access_denied));
        return false;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        set_io_code(io_access_denied);
        return false;
    }
    f.fd.reset(fd);
    LARGE_INTEGER size{};
    f.length_at_open = GetFileSizeEx(h, &size) ? size.QuadPart : 0;
    return true;
}

// Writes all bytes to the file; the I/O code of a failure, or 0.
int write_all(HANDLE h, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
        if (!WriteFile(h, bytes.data(), chunk, &written, nullptr))
            return code_for(GetLastError(), io_disk_write_error);
        bytes.remove_prefix(written);
    }
    return 0;
}

// Cuts the named file back to the length; its other bytes stay.
void cut_back(const std::string& name, std::int64_t length)
{
    const HANDLE h = CreateFileW(wide_name(name).c_str(), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    LARGE_INTEGER at{};
    at.QuadPart = length;
    if (SetFilePointerEx(h, at, nullptr, FILE_BEGIN)) SetEndOfFile(h);
    CloseHandle(h);
}

void start_output(TextFile& f)
{
    f.mode = FileMode::output;
    f.pending_bytes.clear();
    f.unfinished = !f.device;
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
    const bool existed = path_state(f.name).exists;
    // FILE_APPEND_DATA without FILE_WRITE_DATA: every write lands at the
    // file's end, whoever else wrote meanwhile.
    const DWORD access = emptied ? GENERIC_WRITE : FILE_APPEND_DATA | SYNCHRONIZE;
    if (!open_handle(f, access, emptied ? CREATE_ALWAYS : OPEN_EXISTING)) return;
    f.created = !existed;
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
    } else if (mode == FileMode::output && pending_code == 0) {
        code = write_all(handle_of(f.fd), f.pending_bytes);
        f.pending_bytes.clear();
    }
    if (const int closed = f.fd.reset(); closed != 0 && code == 0) code = io_disk_write_error;
    if (code == 0) f.unfinished = false;
    // While a code is pending the close only lets the file go.
    if (code != 0 && pending_code == 0) pending_code = code;
}

void abandon(TextFile& f)
{
    if (f.device && f.mode == FileMode::output) printer().close();
    f.fd.reset();  // Windows removes or cuts a file best once it is closed
    if (f.unfinished) {
        if (f.created)
            DeleteFileW(wide_name(f.name).c_str());
        else
            cut_back(f.name, f.length_at_open);
    }
    f.unfinished = false;
    f.pending_bytes.clear();
    f.mode = FileMode::closed;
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
