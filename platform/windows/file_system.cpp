// Opening files and naming their failures on Windows, over CreateFileW. The
// handle lives in a C run-time file descriptor, so TextFile and its UniqueFd
// stay the same on every system and closing the descriptor closes the
// handle.
#include "platform/file_system.h"

#include <windows.h>

#include "platform/text_file.h"
#include "platform/windows/windows_file.h"

namespace pitank {

int open_file(const std::string& name, OpenFor how, UniqueFd& fd, std::int64_t& length)
{
    if (windows::is_folder(name)) return ERROR_ACCESS_DENIED;  // a folder is no text file
    DWORD access = GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    if (how == OpenFor::writing_emptied) {
        access = GENERIC_WRITE;
        disposition = CREATE_ALWAYS;
    } else if (how == OpenFor::appending) {
        // FILE_APPEND_DATA without FILE_WRITE_DATA: every write lands at the
        // file's end, whoever else wrote meanwhile.
        access = FILE_APPEND_DATA | SYNCHRONIZE;
    }
    if (const int error = windows::open_shared(name, access, disposition, fd); error != 0)
        return error;
    LARGE_INTEGER size{};
    length = GetFileSizeEx(windows::handle_of(fd), &size) ? size.QuadPart : 0;
    return 0;
}

int last_error()
{
    return static_cast<int>(GetLastError());
}

int io_code_for(int error, int otherwise)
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

}  // namespace pitank
