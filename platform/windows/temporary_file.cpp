// A temporary file on Windows: made in the folder GetTempPathW names and
// deleted by the system when its handle closes.
#include "platform/temporary_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>

#include "platform/windows/windows_file.h"

namespace pitank {

bool TemporaryFile::open()
{
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t name[MAX_PATH + 1] = {};
    if (GetTempPathW(MAX_PATH + 1, folder) == 0) return false;
    // Passing 0 makes Windows pick an unused name and create an empty file under it, which the
    // next call takes over.
    if (GetTempFileNameW(folder, L"ptk", 0, name) == 0) return false;
    const HANDLE h = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // With no handle there is no delete-on-close, so the empty file is removed by name.
        DeleteFileW(name);
        return false;
    }
    // On success the descriptor owns the handle; only on failure must it be closed here, which
    // also deletes the file.
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(h);
        return false;
    }
    fd_.reset(descriptor);
    pending_.clear();
    return true;
}

bool TemporaryFile::rewind()
{
    // If the flush fails, the file pointer stays where it was.
    return flush() &&
           SetFilePointerEx(windows::handle_of(fd_), LARGE_INTEGER{}, nullptr, FILE_BEGIN) != 0;
}

std::optional<std::size_t> TemporaryFile::read(std::span<char> buffer)
{
    // The cap keeps the size within a DWORD; at the end of the file the result is 0, not nullopt.
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1u << 30));
    DWORD got = 0;
    if (!ReadFile(windows::handle_of(fd_), buffer.data(), wanted, &got, nullptr))
        return std::nullopt;
    return got;
}

}  // namespace pitank
