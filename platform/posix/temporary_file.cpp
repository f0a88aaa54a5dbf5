// A temporary file on POSIX systems: made in TMPDIR (or /tmp) and unlinked
// at once, so that it goes with the descriptor whatever stops the program.
#include "platform/temporary_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace pitank {

bool TemporaryFile::open()
{
    const char* folder = std::getenv("TMPDIR");
    std::string name = std::string(folder && *folder ? folder : "/tmp") + "/pitank-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    fd_.reset(fd);
    ::unlink(name.c_str());
    pending_.clear();
    return true;
}

bool TemporaryFile::rewind()
{
    return flush() && ::lseek(fd_.get(), 0, SEEK_SET) == 0;
}

std::optional<std::size_t> TemporaryFile::read(std::span<char> buffer)
{
    for (;;) {
        const ssize_t got = ::read(fd_.get(), buffer.data(), buffer.size());
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return std::nullopt;
    }
}

}  // namespace pitank
