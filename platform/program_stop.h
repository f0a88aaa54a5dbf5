// The program stop. It unwinds from deep inside a screen to the host's main,
// so that every resource is released and the host gives the terminal or the
// window back before the message is printed and the process ends.
#pragma once

#include <string>
#include <string_view>

#include "platform/exit_status.h"

namespace pitank {

struct ProgramStop {
    int status = 0;
    // "Runtime error N at WHERE.\r\n" for a stop by the I/O check, else empty.
    std::string message;
};

// Ends the program with the given exit status.
[[noreturn]] void halt(int status = status_ok);

// Ends the program with a run-time error message and the code as exit status.
[[noreturn]] void run_time_error(int code, std::string_view location);

// Writes a stop's message to standard output; the host calls it last.
void print_stop_message(const ProgramStop& stop);

}  // namespace pitank
