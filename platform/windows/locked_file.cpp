// The table held by one writer at a time on Windows, with the guarantees it
// has on POSIX systems: LockFileEx instead of flock, the file's index
// instead of its inode. Windows locks are mandatory for the bytes they
// cover, so every writer locks the same one byte far past any end of file:
// the writers wait for each other, and whoever only reads the table never
// waits. The error numbers returned are Windows' own (GetLastError).
#include "platform/locked_file.h"

#include <windows.h>

#include <string>

#include "platform/file_write.h"
#include "platform/windows/windows_file.h"

namespace pitank {

namespace {

// How often the open starts again because other writers removed or replaced
// the file it had opened before it gives up.
constexpr int open_attempts = 64;

// Writing, cutting back and removing, all through the one handle.
constexpr DWORD access = GENERIC_READ | GENERIC_WRITE | DELETE;

// Waits for the writers' lock.
bool lock(HANDLE h)
{
    OVERLAPPED at{};
    at.Offset = 0xFFFFFFFF;
    at.OffsetHigh = 0x7FFFFFFF;
    return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at) != 0;
}

// A file that another writer is removing refuses to be opened until it is
// gone; such a file is as good as removed.
bool being_removed(int error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_ACCESS_DENIED ||
           error == ERROR_DELETE_PENDING;
}

// Renames the file that is about to be removed out of the table's way. A
// file marked for removal is only gone once every handle to it is closed,
// and a writer that waited for it would still find it under the table's
// name; renamed, it opens the table anew instead.
void move_aside(const std::string& path)
{
    const std::string aside = path + ".removed-" + std::to_string(GetCurrentProcessId()) + "-" +
                              std::to_string(GetTickCount64());
    MoveFileExW(windows::wide_name(path).c_str(), windows::wide_name(aside).c_str(), 0);
}

}  // namespace

int LockedFile::open(std::string_view name)
{
    fd_.reset();
    hold_.reset();
    created_path_.clear();
    path_ = name;
    const std::string& path = path_;
    if (windows::is_folder(path)) return ERROR_ACCESS_DENIED;  // no table, and never one
    int error = 0;
    for (int attempt = 0; attempt < open_attempts; ++attempt) {
        // Made here only if no one else made it, so that this output knows
        // whether the file is its own to remove again.
        UniqueFd held;
        error = windows::open_shared(path, access, CREATE_NEW, held);
        const bool created = error == 0;
        if (!created) {
            const int create_error = error;
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS &&
                error != ERROR_ACCESS_DENIED)
                return error;
            error = windows::open_shared(path, access, OPEN_EXISTING, held);
            if (error != 0) {
                // Neither there nor to be made: a folder that takes no files.
                if (error == ERROR_FILE_NOT_FOUND && create_error == ERROR_ACCESS_DENIED)
                    return create_error;
                if (!being_removed(error)) return error;
                Sleep(1);  // another writer is removing it this moment
                continue;
            }
        }
        const HANDLE h = windows::handle_of(held);
        if (!lock(h)) return static_cast<int>(GetLastError());
        // Another writer may have taken back, and removed, the file while
        // this one waited; the rows then belong in the file now named.
        if (!windows::names_file(path, h)) continue;
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(h, &size)) return static_cast<int>(GetLastError());
        fd_ = std::move(held);
        length_ = size.QuadPart;
        if (created) created_path_ = path;
        return 0;
    }
    return error != 0 ? error : ERROR_BUSY;
}

int LockedFile::read(std::int64_t offset, std::size_t count, std::string& bytes) const
{
    bytes.clear();
    // The handle reads too; every write goes to the end, wherever this left
    // the file's pointer.
    const HANDLE h = windows::handle_of(fd_);
    if (GetFileType(h) != FILE_TYPE_DISK) return 0;
    bytes.resize(count);
    std::size_t got = 0;
    while (got < count) {
        OVERLAPPED at{};
        const auto from = static_cast<std::uint64_t>(offset) + got;
        at.Offset = static_cast<DWORD>(from & 0xFFFFFFFFU);
        at.OffsetHigh = static_cast<DWORD>(from >> 32);
        DWORD n = 0;
        if (!ReadFile(h, bytes.data() + got, static_cast<DWORD>(count - got), &n, &at)) {
            const auto error = static_cast<int>(GetLastError());
            if (error == ERROR_HANDLE_EOF) break;
            return error;
        }
        if (n == 0) break;
        got += n;
    }
    bytes.resize(got);
    return 0;
}

int LockedFile::cut(std::int64_t length)
{
    const HANDLE h = windows::handle_of(fd_);
    LARGE_INTEGER at{};
    at.QuadPart = length;
    if (!SetFilePointerEx(h, at, nullptr, FILE_BEGIN) || !SetEndOfFile(h))
        return static_cast<int>(GetLastError());
    length_ = length;
    return 0;
}

int LockedFile::write(std::string_view bytes)
{
    if (!hold_) hold_ = std::make_unique<StopHold>();
    // The writers hold the lock, so the end is where the next row goes.
    const LARGE_INTEGER none{};
    if (!SetFilePointerEx(windows::handle_of(fd_), none, nullptr, FILE_END))
        return static_cast<int>(GetLastError());
    return write_all(fd_.get(), bytes);
}

int LockedFile::close()
{
    if (hold_ && hold_->stop_asked()) return ERROR_OPERATION_ABORTED;
    // Windows has told every write's failure at the write; closing the
    // handle lets the lock go.
    if (fd_.reset() != 0) return ERROR_WRITE_FAULT;
    created_path_.clear();
    hold_.reset();
    return 0;
}

bool LockedFile::take_back()
{
    if (!fd_) return true;
    const HANDLE h = windows::handle_of(fd_);
    LARGE_INTEGER size{};
    bool restored = GetFileSizeEx(h, &size) != 0;
    if (restored && !created_path_.empty() && length_ == 0) {
        // Only while the name still stands for this file: never someone
        // else's file put there since. Removed when the handle closes.
        if (windows::names_file(created_path_, h)) {
            move_aside(created_path_);
            FILE_DISPOSITION_INFO remove{TRUE};
            restored = SetFileInformationByHandle(h, FileDispositionInfo, &remove, sizeof remove);
        }
    } else if (restored && GetFileType(h) == FILE_TYPE_DISK && size.QuadPart > length_) {
        LARGE_INTEGER at{};
        at.QuadPart = length_;
        restored = SetFilePointerEx(h, at, nullptr, FILE_BEGIN) && SetEndOfFile(h);
    }
    fd_.reset();
    created_path_.clear();
    length_ = 0;
    hold_.reset();  // the file is whole again: a stop asked for acts now
    return restored;
}

}  // namespace pitank
