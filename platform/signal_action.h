// A POSIX signal's action changed for the life of an object, then put back as
// it was: for the few places where the programs must handle or ignore a
// signal for a while (the file-size limit during a write, the terminal's
// going on after a stop).
#pragma once

#include <signal.h>

namespace pitank {

class ScopedSignalAction {
public:
    // The signal handled by handler (or SIG_IGN) from now on.
    ScopedSignalAction(int signal, void (*handler)(int)) : signal_(signal)
    {
        struct sigaction action {};
        action.sa_handler = handler;
        ::sigemptyset(&action.sa_mask);
        installed_ = ::sigaction(signal_, &action, &before_) == 0;
    }
    // The signal's action as it was before.
    ~ScopedSignalAction()
    {
        if (installed_) ::sigaction(signal_, &before_, nullptr);
    }
    ScopedSignalAction(const ScopedSignalAction&) = delete;
    ScopedSignalAction& operator=(const ScopedSignalAction&) = delete;

private:
    int signal_;
    struct sigaction before_ {};
    bool installed_ = false;
};

}  // namespace pitank
