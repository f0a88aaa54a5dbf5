// The requests that end a program from outside, held back while an output
// makes a file whole again: a stop asked for meanwhile waits until the output
// has finished or has taken its bytes back, and then acts as it would have.
// On POSIX systems these are SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and
// SIGXFSZ (a signal the program ignores is not held); on Windows Ctrl+C,
// Ctrl+Break and the console's close. SIGKILL and a power cut cannot be held.
#pragma once

#include <cstdint>

namespace pitank {

class StopHold {
public:
    // Holds the stops back from now on, in this thread.
    StopHold();
    StopHold(const StopHold&) = delete;
    StopHold& operator=(const StopHold&) = delete;
    // Lets them go: a stop that was asked for meanwhile acts now (as a rule
    // it ends the program, with the status it always gives).
    ~StopHold();

    // True when a stop was asked for since the hold began.
    bool stop_asked() const;

private:
    std::uint32_t held_ = 0;  // which of the stops this hold keeps back
};

}  // namespace pitank
