// pitank: the program in the terminal it is started from.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <string_view>

#include "app/run.h"
#include "hosts/common/command_line.h"
#include "hosts/common/messages.h"
#include "hosts/terminal/terminal_host.h"
#include "hosts/terminal/terminal_locale.h"
#include "platform/exit_status.h"
#include "platform/printer/system_printer.h"
#include "platform/program_stop.h"

namespace {

using pitank::status_failed;

// The --sound values are spelled out here by hand, so a change to sound_values or to the branches
// of route_for needs the same change in this text.
constexpr const char* help_text = pitank::translatable(
    "Usage: pitank [--sound=auto|device|bell|off]\n"
    "       pitank --help | --version\n"
    "\n"
    "Designs the output Pi-network of a valve short-wave transmitter and its\n"
    "tank coil, full screen in a terminal of at least 80x25 (the screens are in\n"
    "Russian). Each design can be appended to result.tbl in the current folder\n"
    "(CP866) or printed.\n"
    "\n"
    "Options:\n"
    "  --sound=auto    the tones on the sound card when the terminal is local and\n"
    "                  a card opens, else the terminal's bell once per sounding\n"
    "  --sound=device  the tones on the sound card only\n"
    "  --sound=bell    the terminal's bell once per sounding\n"
    "  --sound=off     no sound\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Keys: Up and Down choose, Space marks an option, Enter accepts or ends a\n"
    "number (typed with a point: 14.2), Backspace corrects, Esc ends; any key\n"
    "closes a message.\n"
    "\n"
    "Exit status: 0 at the end of a run; 1 when the terminal cannot be used;\n"
    "2 for a bad argument; 3 when the terminal's input ends; 128+N after\n"
    "signal N.\n");

constexpr std::array<std::string_view, 4> sound_values{"auto", "device", "bell", "off"};
// main reads the answer by position, as choices[0], so "sound" has to stay the first entry.
constexpr std::array<pitank::ChoiceOption, 1> options{{{"sound", sound_values}}};

// The route of the tones that --sound chose.
pitank::SoundRoute route_for(std::string_view sound)
{
    // "auto" has no branch of its own: it falls through to the test below, as would a value added
    // to sound_values without a branch here.
    if (sound == "device") return pitank::SoundRoute::device;
    if (sound == "bell") return pitank::SoundRoute::bell;
    if (sound == "off") return pitank::SoundRoute::off;
    // sshd sets these for a remote login. Only their presence counts, so even an empty value means
    // remote.
    const bool remote =
        std::getenv("SSH_CONNECTION") != nullptr || std::getenv("SSH_TTY") != nullptr;
    return pitank::automatic_route(remote);
}

// Runs the program and returns the process's exit status. The host is built outside the try, so an
// exception from its constructor passes on to main.
int run_in_terminal(pitank::SoundRoute route)
{
    const pitank::SystemPrinter printer;
    pitank::TerminalHost host(route);
    pitank::ProgramStop stop;
    try {
        stop = pitank::run_program(host);
    } catch (const std::exception& e) {
        // The terminal goes back before the message is printed; otherwise the text would meet a
        // screen still in use.
        host.give_back();
        std::fprintf(stderr, "pitank: %s\n", e.what());
        return status_failed;
    }
    host.give_back();
    pitank::print_stop_message(stop);
    return stop.status;
}

}  // namespace

int main(int argc, char** argv)
{
    pitank::use_messages();
    pitank::use_terminal_locale();
    const pitank::CommandLine line = pitank::read_command_line(
        std::span(argv + 1, static_cast<std::size_t>(argc - 1)), "pitank", help_text, options);
    // Decided before the terminal check, so a command line that ends here also works with its
    // output redirected.
    if (line.end_status) return *line.end_status;
    // One redirected stream is enough to refuse: with "pitank > file" the input is still a
    // terminal, but the screen has nowhere to go.
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        std::fprintf(stderr, "pitank: %s\n",
                     pitank::tr("standard input and output must be a terminal; "
                                "for scripts use pitank-batch"));
        return status_failed;
    }
    try {
        return run_in_terminal(route_for(line.choices[0]));
    } catch (const pitank::TerminalUnavailable& e) {
        // CursesTerminal throws this before it takes hold of stderr, so the message can be printed
        // directly.
        std::fprintf(stderr, "pitank: %s\n", e.what());
        return status_failed;
    }
}
