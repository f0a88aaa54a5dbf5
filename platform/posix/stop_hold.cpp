// The stops held back as blocked signals: they stay pending, and act when
// the mask is given back.
#include "platform/stop_hold.h"

#include <signal.h>

#include <array>
#include <cstddef>

namespace pitank {

namespace {

// The signals that end a program when it is asked, from outside, to stop;
// SIGPIPE and SIGXFSZ too, as a reader gone or a limit met elsewhere.
constexpr std::array<int, 6> stop_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ};

bool is_held(std::uint32_t held, std::size_t i)
{
    return (held >> i & 1U) != 0;
}

sigset_t signal_set(std::uint32_t held)
{
    sigset_t set;
    ::sigemptyset(&set);
    for (std::size_t i = 0; i < stop_signals.size(); ++i)
        if (is_held(held, i)) ::sigaddset(&set, stop_signals[i]);
    return set;
}

}  // namespace

StopHold::StopHold()
{
    sigset_t blocked;
    if (::pthread_sigmask(SIG_BLOCK, nullptr, &blocked) != 0) return;
    for (std::size_t i = 0; i < stop_signals.size(); ++i) {
        const int sig = stop_signals[i];
        // One blocked already is for whoever blocked it to let go; one the
        // program ignores never stops it (nohup's SIGHUP), and held, it would
        // only make the output fail.
        struct sigaction now {};
        if (::sigismember(&blocked, sig) == 1) continue;
        if (::sigaction(sig, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
        held_ |= 1U << i;
    }
    const sigset_t held = signal_set(held_);
    if (::pthread_sigmask(SIG_BLOCK, &held, nullptr) != 0) held_ = 0;
}

StopHold::~StopHold()
{
    const sigset_t held = signal_set(held_);
    ::pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}

bool StopHold::stop_asked() const
{
    sigset_t pending;
    if (::sigpending(&pending) != 0) return false;
    for (std::size_t i = 0; i < stop_signals.size(); ++i)
        if (is_held(held_, i) && ::sigismember(&pending, stop_signals[i]) == 1) return true;
    return false;
}

}  // namespace pitank
