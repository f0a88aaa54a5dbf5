#include "hosts/terminal/terminal_guard.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace pitank {

namespace {

// The signals whose default action ends the process.
constexpr std::array<int, 19> guarded_signals{
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
};

// Faults raised by the failing instruction itself.
constexpr bool fault_signal(int sig)
{
    return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGTRAP;
}

// Signals that mean the program went wrong: its held messages are shown.
constexpr bool crash_signal(int sig)
{
    return fault_signal(sig) || sig == SIGABRT;
}

// Everything the handler needs, prepared before it can run. Plain data only.
struct Armed {
    int tty_fd = -1;
    termios modes{};
    std::array<char, 512> reset{};
    std::size_t reset_length = 0;
    int real_stderr = -1;
    int held_messages = -1;
    std::array<struct sigaction, NSIG> before{};
    std::array<bool, NSIG> installed{};
};

Armed armed;
volatile sig_atomic_t is_armed = 0;
bool exit_hook_registered = false;

// write() until done or failed; async-signal-safe.
void write_all(int fd, const char* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

// Copies the held messages to the real standard error; async-signal-safe.
void show_held_messages()
{
    if (armed.held_messages < 0 || armed.real_stderr < 0) return;
    if (::lseek(armed.held_messages, 0, SEEK_SET) < 0) return;
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(armed.held_messages, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        write_all(armed.real_stderr, buffer, static_cast<std::size_t>(n));
    }
}

// Gives the terminal back once, from any context; async-signal-safe.
void give_back_now(bool after_crash)
{
    if (is_armed == 0) return;
    is_armed = 0;
    write_all(armed.tty_fd, armed.reset.data(), armed.reset_length);
    ::tcsetattr(armed.tty_fd, TCSANOW, &armed.modes);
    if (armed.real_stderr >= 0) ::dup2(armed.real_stderr, STDERR_FILENO);
    if (after_crash) show_held_messages();
}

extern "C" void on_signal(int sig, siginfo_t* info, void*)
{
    const int saved_errno = errno;
    give_back_now(crash_signal(sig));
    // Back to what the signal did before the program started (as a rule its
    // default action), and let it act.
    ::sigaction(sig, &armed.before[static_cast<std::size_t>(sig)], nullptr);
    errno = saved_errno;
    // A fault comes again from the same instruction when the handler
    // returns, with its own details; a sent signal is sent again and acts
    // as soon as the handler returns.
    if (fault_signal(sig) && info != nullptr && info->si_code > 0) return;
    ::raise(sig);
}

extern "C" void at_exit()
{
    give_back_now(false);
}

extern "C" void at_sanitizer_death()
{
    give_back_now(true);
}

}  // namespace

}  // namespace pitank

// Present only when a sanitizer runtime is linked in: its reports end the
// process without a signal.
extern "C" void __sanitizer_set_death_callback(void (*)()) __attribute__((weak));

namespace pitank {

TerminalGuard::TerminalGuard()
{
    for (int sig : guarded_signals) ::sigaction(sig, nullptr, &armed.before[sig]);
}

TerminalGuard::~TerminalGuard()
{
    disarm();
}

void TerminalGuard::arm(const TerminalRestore& restore)
{
    armed.tty_fd = restore.tty_fd;
    armed.modes = restore.modes;
    armed.reset_length = std::min(restore.reset_sequence.size(), armed.reset.size());
    std::memcpy(armed.reset.data(), restore.reset_sequence.data(), armed.reset_length);
    armed.real_stderr = restore.real_stderr;
    armed.held_messages = restore.held_messages;

    struct sigaction action {};
    action.sa_sigaction = on_signal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (int sig : guarded_signals) sigaddset(&action.sa_mask, sig);

    is_armed = 1;
    for (int sig : guarded_signals) {
        if (armed.before[sig].sa_handler == SIG_IGN) continue;
        armed.installed[sig] = ::sigaction(sig, &action, nullptr) == 0;
    }
    if (!exit_hook_registered) exit_hook_registered = std::atexit(at_exit) == 0;
    if (__sanitizer_set_death_callback != nullptr)
        __sanitizer_set_death_callback(at_sanitizer_death);
}

void TerminalGuard::disarm()
{
    is_armed = 0;
    for (int sig : guarded_signals) {
        if (!armed.installed[sig]) continue;
        ::sigaction(sig, &armed.before[sig], nullptr);
        armed.installed[sig] = false;
    }
}

SignalBlock::SignalBlock()
{
    sigset_t block;
    sigemptyset(&block);
    for (int sig : guarded_signals) sigaddset(&block, sig);
    ::pthread_sigmask(SIG_BLOCK, &block, &before_);
}

SignalBlock::~SignalBlock()
{
    ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace pitank
