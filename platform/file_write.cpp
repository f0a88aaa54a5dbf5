#include "platform/file_write.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace pitank {

namespace {

// SIGXFSZ ignored for the life of the object, then as it was: a write that
// meets the limit then fails with EFBIG instead of ending the process with
// half a line in the file.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigemptyset(&ignore.sa_mask);
        saved_ = ::sigaction(SIGXFSZ, &ignore, &old_) == 0;
    }
    ~FileSizeSignalIgnored()
    {
        if (saved_) ::sigaction(SIGXFSZ, &old_, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction old_ {};
    bool saved_ = false;
};

// True when this thread holds SIGXFSZ back (platform/stop_hold.h). Ignoring
// it then would throw away one that another program sent meanwhile.
bool file_size_signal_held()
{
    sigset_t blocked;
    return ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked) == 0 &&
           ::sigismember(&blocked, SIGXFSZ) == 1;
}

// Takes back the SIGXFSZ that a write at the limit raised while it was held:
// it belongs to the failed write, which reports it, and must not end the
// program once the hold lets it go. The kernel sends it as from this
// process; one that came from elsewhere is put back for the hold.
void forget_own_file_size_signal()
{
    sigset_t only;
    ::sigemptyset(&only);
    ::sigaddset(&only, SIGXFSZ);
    siginfo_t info{};
    const timespec at_once{};
    if (::sigtimedwait(&only, &info, &at_once) != SIGXFSZ) return;
    const bool own =
        info.si_code == SI_KERNEL || (info.si_code == SI_USER && info.si_pid == ::getpid());
    if (!own) ::raise(SIGXFSZ);
}

int write_every_byte(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace

int write_all(int fd, std::string_view bytes)
{
    if (file_size_signal_held()) {
        const int error = write_every_byte(fd, bytes);
        if (error == EFBIG) forget_own_file_size_signal();
        return error;
    }
    const FileSizeSignalIgnored ignored;
    return write_every_byte(fd, bytes);
}

}  // namespace pitank
