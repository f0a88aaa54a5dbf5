// pitank.exe: the program in the Windows console it is started from, or in
// a console window of its own when started from the desktop.
#include <cstdio>
#include <exception>
#include <span>

#include "app/run.h"
#include "hosts/common/command_line.h"
#include "hosts/console/console_host.h"
#include "hosts/console/console_session.h"
#include "hosts/console/stop_request.h"
#include "messages/messages.h"
#include "platform/exit_status.h"
#include "platform/printer/system_printer.h"
#include "platform/program_stop.h"
#include "platform/standard_streams.h"

namespace {

using pitank::status_failed;

constexpr const char* help_text = pitank::translatable(
    "Usage: pitank [--help | --version]\n"
    "\n"
    "Designs the output Pi-network of a valve short-wave transmitter and its tank\n"
    "coil, full screen in this console (80 x 25). The screens are in Russian.\n"
    "\n"
    "Keys: Up, Down and Enter choose; Space switches a setting; numbers are typed\n"
    "and ended with Enter; Esc leaves the settings or the menu and ends the program\n"
    "(in a number it clears what is typed). F2 at the menu shows the details of the\n"
    "design: the output power, the parts' voltages and currents, the harmonics.\n"
    "Each design is appended to result.tbl in the current folder (CP866 text), or\n"
    "printed on the default printer.\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 after the exit item or Esc; 1 when not started in a console;\n"
    "2 for an unknown option; 129 when the console window was closed; 130 after\n"
    "Ctrl-C or Ctrl-Break; the run-time error code after a stop by the I/O check.\n");

// Runs the program with the console taken over and returns its exit status. The session is built
// outside the try block, so ConsoleUnavailable passes through to main().
int run_in_console()
{
    // Built first and so destroyed last: the control handler is in place before the console is
    // taken over and stays until the session has ended.
    pitank::console::StopRequest stop_request;
    pitank::console::ConsoleSession session;
    const pitank::SystemPrinter printer;
    pitank::console::ConsoleHost host(session, stop_request);
    pitank::ProgramStop stop;
    try {
        stop = pitank::run_program(host);
    } catch (const std::exception& e) {
        // The session's buffer vanishes with it, so the found one must be back before the message
        // is written, or the text would be lost.
        session.give_back();
        stop_request.given_back();
        std::fprintf(stderr, "pitank: %s\n", e.what());
        return status_failed;
    }
    session.give_back();
    // Only after give_back(): this releases a close handler that may be waiting, and Windows can
    // end the process as soon as that handler returns.
    stop_request.given_back();
    pitank::print_stop_message(stop);
    return stop.status;
}

}  // namespace

int main(int argc, char** argv)
{
    pitank::use_binary_streams();
    pitank::use_messages();
    // Arguments are read before the session exists, so the help and version texts go to the
    // ordinary output.
    const pitank::CommandLine line = pitank::read_command_line(
        std::span(argv + 1, static_cast<std::size_t>(argc - 1)), "pitank", help_text, {});
    // This tests whether a status is present, not its value: --help ends here with status 0.
    if (line.end_status) return *line.end_status;
    try {
        return run_in_console();
    } catch (const pitank::console::ConsoleUnavailable& e) {
        // The session throws this before it switches buffers, so the message lands on the console
        // or stream the user already has.
        std::fprintf(stderr, "pitank: %s; %s\n", e.what(),
                     pitank::tr("start pitank in a console window, or use pitank-batch for "
                                "scripts"));
        return status_failed;
    }
}
