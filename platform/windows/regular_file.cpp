// Opening a regular file for reading on Windows, over CreateFileW: a disk
// file is what GetFileType calls FILE_TYPE_DISK; a console, NUL, a COM port
// or a pipe is not.
#include "platform/regular_file.h"

#include <windows.h>

#include <algorithm>

#include "platform/windows/windows_file.h"

namespace pitank {

FileOpening RegularFile::open(const std::string& name)
{
    fd_.reset();
    if (windows::is_folder(name)) return FileOpening::not_regular;
    UniqueFd fd;
    if (windows::open_shared(name, GENERIC_READ, OPEN_EXISTING, fd) != 0)
        return FileOpening::unreadable;
    if (GetFileType(windows::handle_of(fd)) != FILE_TYPE_DISK) return FileOpening::not_regular;
    fd_ = std::move(fd);
    return FileOpening::opened;
}

std::optional<std::size_t> RegularFile::read(std::span<char> buffer)
{
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1u << 30));
    DWORD got = 0;
    if (!ReadFile(windows::handle_of(fd_), buffer.data(), wanted, &got, nullptr))
        return std::nullopt;
    return got;
}

bool RegularFile::rewind()
{
    return SetFilePointerEx(windows::handle_of(fd_), LARGE_INTEGER{}, nullptr, FILE_BEGIN) != 0;
}

}  // namespace pitank
