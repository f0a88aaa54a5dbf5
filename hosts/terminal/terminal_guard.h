// Gives the terminal back however the process ends while the screen is
// shown: a signal (Ctrl-C, kill, hang-up), a crash, or an exit from deep
// inside a library. Everything the signal handler does is async-signal-safe:
// it writes a reset sequence prepared in advance, puts back the terminal
// modes saved at start with tcsetattr, and puts standard error back.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string_view>

namespace pitank {

// What giving the terminal back takes, prepared while the terminal is entered.
struct TerminalRestore {
    int tty_fd = -1;
    termios modes{};                  // the terminal's modes as the program found them
    std::string_view reset_sequence;  // leaves the alternate screen, shows the cursor ...
    int real_stderr = -1;             // where standard error goes back to, or -1
    int held_messages = -1;           // messages held from the screen, shown after a crash
};

class TerminalGuard {
public:
    // Notes how the process handles each signal now, before the terminal
    // library installs handlers of its own. Signals ignored here stay ignored.
    TerminalGuard();
    TerminalGuard(const TerminalGuard&) = delete;
    TerminalGuard& operator=(const TerminalGuard&) = delete;
    // Disarms.
    ~TerminalGuard();

    // From now on every way out gives the terminal back as described. Call
    // once the terminal library has started, so that these handlers win.
    void arm(const TerminalRestore& restore);

    // The orderly way out has given the terminal back: the signals act as
    // they did before the program started.
    void disarm();
};

// Holds back the guarded signals while it lives (in this thread), so that
// the orderly way out is not cut in two; they act once it ends.
class SignalBlock {
public:
    SignalBlock();
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;
    ~SignalBlock();

private:
    sigset_t before_{};
};

}  // namespace pitank
