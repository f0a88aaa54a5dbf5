#include "platform/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/file_write.h"

namespace pitank {

namespace {

// How often the open starts again because other writers removed or replaced
// the file it had opened, or a link led to another, before it gives up.
constexpr int open_attempts = 64;

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The path a symbolic link points to, relative to the link's own folder.
std::string link_target(const std::string& link)
{
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n < 0) return {};
    target.resize(static_cast<std::size_t>(n));
    const std::size_t slash = link.rfind('/');
    if (target.starts_with('/') || slash == std::string::npos) return target;
    return link.substr(0, slash + 1) + target;
}

// Opens the path for appending; a FIFO without a reader fails at once
// instead of holding the program, and the writes then wait as on any file.
int open_append(const std::string& path, int extra_flags)
{
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | extra_flags, 0666);
    if (fd >= 0)
        if (const int status = ::fcntl(fd, F_GETFL); status >= 0)
            ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

// Waits for the exclusive lock. A file system that has no locks still
// takes the output of a single writer.
void lock(int fd)
{
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

}  // namespace

int LockedFile::open(std::string_view name)
{
    fd_.reset();
    hold_.reset();
    created_path_.clear();
    path_ = name;
    const std::string& path = path_;
    std::string create = path;  // where a missing file is made
    for (int attempt = 0; attempt < open_attempts; ++attempt) {
        // Made here only if no one else made it, so that this output knows
        // whether the file is its own to remove again.
        int fd = open_append(create, O_CREAT | O_EXCL);
        const bool created = fd >= 0;
        if (!created) {
            if (errno != EEXIST) return errno;
            fd = open_append(path, 0);
            if (fd < 0) {
                if (errno != ENOENT) return errno;
                struct stat link {};
                if (::lstat(create.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
                    create = link_target(create);  // a dangling link: make its target
                continue;                          // else removed meanwhile: again
            }
        }
        UniqueFd held(fd);
        lock(fd);
        struct stat opened {
        }, named{};
        if (::fstat(fd, &opened) != 0) return errno;
        // Another writer may have taken back, and removed, the file while
        // this one waited; the rows then belong in the file now named.
        if (::stat(path.c_str(), &named) != 0 || !same_file(opened, named)) continue;
        fd_ = std::move(held);
        length_ = opened.st_size;
        if (created) created_path_ = create;
        return 0;
    }
    return EAGAIN;
}

int LockedFile::read(std::int64_t offset, std::size_t count, std::string& bytes) const
{
    bytes.clear();
    struct stat held {};
    if (::fstat(fd_.get(), &held) != 0) return errno;
    if (!S_ISREG(held.st_mode)) return 0;
    // The output's own descriptor only writes; the name stands for the held
    // file (the open made sure of it), and the check says it still does.
    const UniqueFd reader(::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!reader) return errno;
    struct stat opened {};
    if (::fstat(reader.get(), &opened) != 0) return errno;
    if (!same_file(held, opened)) return ESTALE;
    bytes.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(reader.get(), bytes.data() + got, count - got,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return 0;
}

int LockedFile::cut(std::int64_t length)
{
    if (::ftruncate(fd_.get(), static_cast<off_t>(length)) != 0) return errno;
    length_ = length;
    return 0;
}

int LockedFile::write(std::string_view bytes)
{
    if (!hold_) hold_ = std::make_unique<StopHold>();
    return write_all(fd_.get(), bytes);
}

int LockedFile::close()
{
    if (hold_ && hold_->stop_asked()) return EINTR;
    // Closing can report a write that failed late (a network file system);
    // the second descriptor keeps the lock for take_back then.
    UniqueFd spare(::dup(fd_.get()));
    if (fd_.reset() != 0) {
        const int error = errno;
        fd_ = std::move(spare);
        return error;
    }
    created_path_.clear();
    hold_.reset();
    return 0;
}

bool LockedFile::take_back()
{
    if (!fd_) return true;
    struct stat now {};
    bool restored = ::fstat(fd_.get(), &now) == 0;
    if (restored && !created_path_.empty() && length_ == 0) {
        // Only while the name still stands for this file: never someone
        // else's file put there since.
        struct stat named {};
        if (::stat(created_path_.c_str(), &named) == 0 && same_file(now, named))
            restored = ::unlink(created_path_.c_str()) == 0;
    } else if (restored && S_ISREG(now.st_mode) && now.st_size > length_) {
        restored = ::ftruncate(fd_.get(), length_) == 0;
    }
    fd_.reset();
    created_path_.clear();
    length_ = 0;
    hold_.reset();  // the file is whole again: a stop asked for acts now
    return restored;
}

}  // namespace pitank
