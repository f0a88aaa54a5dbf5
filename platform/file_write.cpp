#include "platform/file_write.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/signal_action.h"

namespace pitank {

namespace {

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
    // Ignored meanwhile, a write that meets the limit fails with EFBIG
    // instead of ending the process with half a line in the file.
    const ScopedSignalAction ignored(SIGXFSZ, SIG_IGN);
    return write_every_byte(fd, bytes);
}

}  // namespace pitank
