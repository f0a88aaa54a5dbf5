// The stops held back on Windows: a console control handler, first in line
// once the first output has held them, notes Ctrl+C, Ctrl+Break or the
// console's close while an output holds them and keeps the event waiting
// until the output is whole again; then it hands the event on, to the
// program's own handler or to Windows' default, which ends the process with
// the status it always gives.
#include "platform/stop_hold.h"

#include <windows.h>

#include <atomic>
#include <mutex>

namespace pitank {

namespace {

// How long a stop waits for an output at most: Windows ends the process of
// a closing console 5 s after the close whatever its handlers do.
constexpr DWORD longest_wait_ms = 4000;

// Every output's hold shares one handler, so the state is the process's.
struct Holds {
    std::mutex lock;
    int count = 0;
    HANDLE released = nullptr;  // set while no output holds the stops
    std::atomic<bool> asked{false};
};

Holds holds;

BOOL WINAPI on_control(DWORD type)
{
    switch (type) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            holds.asked = true;
            WaitForSingleObject(holds.released, longest_wait_ms);
            return FALSE;  // the next handler, or Windows' own, acts on it now
        default:
            return FALSE;
    }
}

// The handler stays for the life of the process: taking it away while it
// waits could wait for the very console lock it is called under.
void install_handler()
{
    static const bool installed = [] {
        holds.released = CreateEventW(nullptr, TRUE, TRUE, nullptr);
        return SetConsoleCtrlHandler(on_control, TRUE) != 0;
    }();
    (void)installed;
}

}  // namespace

StopHold::StopHold()
{
    install_handler();
    const std::lock_guard<std::mutex> guard(holds.lock);
    if (holds.count++ == 0) {
        holds.asked = false;
        ResetEvent(holds.released);
    }
    held_ = 1;
}

StopHold::~StopHold()
{
    const std::lock_guard<std::mutex> guard(holds.lock);
    if (--holds.count == 0) SetEvent(holds.released);
}

bool StopHold::stop_asked() const
{
    return holds.asked.load();
}

}  // namespace pitank
