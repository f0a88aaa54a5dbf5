// Keeps library messages (the sound system's, for one) off the screen while
// the program shows it: standard error goes into an unnamed temporary file
// until the terminal is given back.
#pragma once

#include "platform/unique_fd.h"

namespace pitank {

class StderrHold {
public:
    // Sends standard error to the hold from now on.
    StderrHold();
    StderrHold(const StderrHold&) = delete;
    StderrHold& operator=(const StderrHold&) = delete;
    // Puts standard error back.
    ~StderrHold();

    // Puts standard error back now; later calls do nothing.
    void release();

    // The real standard error, and the file that holds the messages (-1 when
    // they go to /dev/null), for a crash to show them.
    int real_stderr() const { return real_.get(); }
    int held_messages() const { return held_is_file_ ? held_.get() : -1; }

private:
    UniqueFd real_;
    UniqueFd held_;
    bool held_is_file_ = false;
};

}  // namespace pitank
