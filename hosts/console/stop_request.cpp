#include "hosts/console/stop_request.h"

#include <atomic>

#include "platform/exit_status.h"

namespace pitank::console {

namespace {
// How long a closing console's handler waits for the program to give the
// console back; Windows ends the process 5 s after the close anyway.
constexpr DWORD close_grace_ms = 4000;

std::atomic<int> requested_status{0};
HANDLE stop_event = nullptr;
HANDLE given_back_event = nullptr;

BOOL WINAPI on_control(DWORD type)
{
    switch (type) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT: {
            int none = 0;
            requested_status.compare_exchange_strong(none, status_interrupted);
            SetEvent(stop_event);
            return TRUE;
        }
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT: {
            int none = 0;
            requested_status.compare_exchange_strong(none, status_console_closed);
            SetEvent(stop_event);
            // Returning ends the process at once: wait for the give-back.
            WaitForSingleObject(given_back_event, close_grace_ms);
            return TRUE;
        }
        default:
            return FALSE;
    }
}
}  // namespace

StopRequest::StopRequest()
    : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      given_back_(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    requested_status = 0;
    stop_event = event_;
    given_back_event = given_back_;
    SetConsoleCtrlHandler(on_control, TRUE);
}

StopRequest::~StopRequest()
{
    SetConsoleCtrlHandler(on_control, FALSE);
    CloseHandle(event_);
    CloseHandle(given_back_);
}

int StopRequest::status() const
{
    return requested_status.load();
}

void StopRequest::raise_interrupt()
{
    int none = 0;
    requested_status.compare_exchange_strong(none, status_interrupted);
    SetEvent(event_);
}

void StopRequest::given_back()
{
    SetEvent(given_back_);
}

}  // namespace pitank::console
