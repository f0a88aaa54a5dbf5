#include "platform/windows/windows_file.h"

#include <fcntl.h>
#include <io.h>

namespace pitank::windows {

namespace {
constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool identity(HANDLE h, BY_HANDLE_FILE_INFORMATION& info)
{
    return GetFileInformationByHandle(h, &info) != 0;
}
}  // namespace

std::wstring wide_name(const std::string& name)
{
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), wide.data(), n);
    return wide;
}

int open_shared(const std::string& name, DWORD access, DWORD disposition, UniqueFd& fd)
{
    const HANDLE h = CreateFileW(wide_name(name).c_str(), access, share_all, nullptr, disposition,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(h);
        return ERROR_TOO_MANY_OPEN_FILES;
    }
    fd.reset(descriptor);
    return 0;
}

bool is_folder(const std::string& name)
{
    const DWORD attributes = GetFileAttributesW(wide_name(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

HANDLE handle_of(const UniqueFd& fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd.get()));
}

bool names_file(const std::string& name, HANDLE h)
{
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that a folder put
    // there since is told apart rather than refused.
    const HANDLE named = CreateFileW(wide_name(name).c_str(), FILE_READ_ATTRIBUTES, share_all,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    const bool same = identity(h, a) && identity(named, b) &&
                      a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                      a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(named);
    return same;
}

}  // namespace pitank::windows
