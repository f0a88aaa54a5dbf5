#include "hosts/terminal/stderr_hold.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace pitank {

namespace {

// An unnamed file for the messages; /dev/null when none can be made.
UniqueFd open_hold(bool& is_file)
{
    const char* dir = std::getenv("TMPDIR");
    for (const char* d : {dir, "/tmp"}) {
        if (d == nullptr || *d == '\0') continue;
        const int fd = ::open(d, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) {
            is_file = true;
            return UniqueFd(fd);
        }
    }
    is_file = false;
    return UniqueFd(::open("/dev/null", O_WRONLY | O_CLOEXEC));
}

}  // namespace

StderrHold::StderrHold() : real_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3))
{
    held_ = open_hold(held_is_file_);
    if (!real_ || !held_) return;
    std::fflush(stderr);
    ::dup2(held_.get(), STDERR_FILENO);
}

StderrHold::~StderrHold()
{
    release();
}

void StderrHold::release()
{
    if (!real_) return;
    std::fflush(stderr);
    ::dup2(real_.get(), STDERR_FILENO);
    real_.reset();
    held_.reset();
}

}  // namespace pitank
