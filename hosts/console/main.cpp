// pitank.exe: the program in the Windows console it is started from, or in
// a console window of its own when started from the desktop.
#include <cstdio>
#include <exception>
#include <string_view>

#include "app/run.h"
#include "hosts/console/console_host.h"
#include "hosts/console/console_session.h"
#include "hosts/console/stop_request.h"
#include "platform/program_stop.h"
#include "platform/standard_streams.h"
#include "platform/system_printer.h"

namespace {

constexpr int status_failed = 1;
constexpr int status_usage = 2;

constexpr std::string_view help_text =
    "Usage: pitank [--help | --version]\n"
    "\n"
    "Designs the output Pi-network of a valve short-wave transmitter and its tank\n"
    "coil, full screen in this console (80 x 25). The screens are in Russian.\n"
    "\n"
    "Keys: Up, Down and Enter choose; Space switches a setting; numbers are typed\n"
    "and ended with Enter; Esc leaves the settings or the menu and ends the program.\n"
    "Each design is appended to result.tbl in the current folder (CP866 text), or\n"
    "printed on the default printer.\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 after the exit item or Esc; 1 when not started in a console;\n"
    "2 for an unknown option; 129 when the console window was closed; 130 after\n"
    "Ctrl-C or Ctrl-Break; the run-time error code after a stop by the I/O check.\n";

void print(std::string_view text, std::FILE* to)
{
    std::fwrite(text.data(), 1, text.size(), to);
}

int run_in_console()
{
    pitank::console::StopRequest stop_request;
    pitank::console::ConsoleSession session;
    const auto printer = pitank::system_printer();
    pitank::attach_printer(*printer);
    pitank::console::ConsoleHost host(session, stop_request);
    pitank::ProgramStop stop;
    try {
        stop = pitank::run_program(host);
    } catch (const std::exception& e) {
        session.give_back();
        stop_request.given_back();
        std::fprintf(stderr, "pitank: %s\n", e.what());
        return status_failed;
    }
    session.give_back();
    stop_request.given_back();
    pitank::print_stop_message(stop);
    return stop.status;
}

}  // namespace

int main(int argc, char** argv)
{
    pitank::use_binary_streams();
    if (argc > 1) {
        const std::string_view argument = argv[1];
        if (argument == "--help" && argc == 2) {
            print(help_text, stdout);
            return 0;
        }
        if (argument == "--version" && argc == 2) {
            print("pitank " PITANK_VERSION "\n", stdout);
            return 0;
        }
        // The first argument that is not a lone --help or --version.
        const bool first_known = argument == "--help" || argument == "--version";
        std::fprintf(stderr, "pitank: unknown option '%s'; see 'pitank --help'\n",
                     argv[first_known ? 2 : 1]);
        return status_usage;
    }
    try {
        return run_in_console();
    } catch (const pitank::console::ConsoleUnavailable& e) {
        std::fprintf(stderr,
                     "pitank: %s; start pitank in a console window, or use pitank-batch for "
                     "scripts\n",
                     e.what());
        return status_failed;
    }
}
