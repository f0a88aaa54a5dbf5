// pitank: the program in the terminal it is started from.
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "app/run.h"
#include "hosts/terminal/terminal_host.h"
#include "hosts/terminal/terminal_locale.h"
#include "platform/printer/system_printer.h"
#include "platform/program_stop.h"

namespace {

// The status of a run that could not start or broke down on its own.
constexpr int status_failed = 1;

int run_in_terminal()
{
    const pitank::SystemPrinter printer;
    pitank::TerminalHost host;
    pitank::ProgramStop stop;
    try {
        stop = pitank::run_program(host);
    } catch (const std::exception& e) {
        host.give_back();
        std::fprintf(stderr, "pitank: %s\n", e.what());
        return status_failed;
    }
    host.give_back();
    pitank::print_stop_message(stop);
    return stop.status;
}

}  // namespace

int main()
{
    pitank::use_terminal_locale();
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        std::fputs(
            "pitank: standard input and output must be a terminal; "
            "for scripts use pitank-batch\n",
            stderr);
        return status_failed;
    }
    try {
        return run_in_terminal();
    } catch (const pitank::TerminalUnavailable& e) {
        std::fprintf(stderr, "pitank: %s\n", e.what());
        return status_failed;
    }
}
