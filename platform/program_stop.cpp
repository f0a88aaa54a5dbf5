#include "platform/program_stop.h"

#include <cstdio>

namespace pitank {

void halt(int status)
{
    throw ProgramStop{status, {}};
}

void run_time_error(int code, std::string_view location)
{
    std::string message = "Runtime error " + std::to_string(code) + " at ";
    message.append(location);
    message += ".\r\n";
    throw ProgramStop{code, std::move(message)};
}

void print_stop_message(const ProgramStop& stop)
{
    if (stop.message.empty()) return;
    std::fwrite(stop.message.data(), 1, stop.message.size(), stdout);
    std::fflush(stdout);
}

}  // namespace pitank
