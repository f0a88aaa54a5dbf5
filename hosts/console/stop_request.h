// Ctrl-C, Ctrl-Break and the console's close as the program's stop. Windows
// reports them on a thread of its own; the handler only raises an event,
// and the host, which waits on that event beside the keyboard, ends the
// program on its own thread so that the console is given back in order.
#pragma once

#include <windows.h>

namespace pitank::console {

class StopRequest {
public:
    // Installs the handler; one StopRequest at a time.
    StopRequest();
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;
    // Removes the handler.
    ~StopRequest();

    // Signalled once a stop was asked for.
    HANDLE event() const { return event_; }
    // The exit status of the stop asked for: 130 after Ctrl-C or Ctrl-Break,
    // 129 after the console was closed (as a hang-up ends the Linux program).
    int status() const;
    // Asks for a stop from the program's own thread (Ctrl-C read as a key).
    void raise_interrupt();
    // Tells a closing console's handler that the console has been given
    // back, so that it may let Windows end the process.
    void given_back();

private:
    HANDLE event_;
    HANDLE given_back_;
};

}  // namespace pitank::console
