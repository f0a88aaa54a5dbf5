// Opening a regular file for reading on POSIX systems.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pitank {

namespace {
bool is_regular(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

FileOpening RegularFile::open(const std::string& name)
{
    fd_.reset();
    // What the name stands for is known before it is opened: opening a
    // device may itself act (a tape rewinds, a line is dialled).
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return FileOpening::unreadable;
    if (!S_ISREG(st.st_mode)) return FileOpening::not_regular;
    // Something else may stand there by now: opened without waiting (a FIFO
    // without a writer would hold open() for ever) and looked at again.
    const int opened = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (opened < 0) return FileOpening::unreadable;
    UniqueFd fd(opened);
    if (!is_regular(opened)) return FileOpening::not_regular;
    if (const int status = ::fcntl(opened, F_GETFL); status >= 0)
        (void)::fcntl(opened, F_SETFL, status & ~O_NONBLOCK);
    fd_ = std::move(fd);
    return FileOpening::opened;
}

std::optional<std::size_t> RegularFile::read(std::span<char> buffer)
{
    for (;;) {
        const ssize_t got = ::read(fd_.get(), buffer.data(), buffer.size());
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return std::nullopt;
    }
}

bool RegularFile::rewind()
{
    return ::lseek(fd_.get(), 0, SEEK_SET) == 0;
}

}  // namespace pitank
