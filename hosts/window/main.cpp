// pitank-window: the program in a window of its own, drawn with the VGA's
// glyphs and colours.
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "app/run.h"
#include "hosts/common/command_line.h"
#include "hosts/common/messages.h"
#include "hosts/window/window_host.h"
#include "platform/exit_status.h"
#include "platform/printer/system_printer.h"

namespace {

constexpr const char* help_text = pitank::translatable(
    "Usage: pitank-window [--sound=device|off]\n"
    "       pitank-window --help | --version\n"
    "\n"
    "Designs the output Pi-network of a valve short-wave transmitter and its\n"
    "tank coil, in a window drawn with the console's 8x16 glyphs (the screens\n"
    "are in Russian). Each design can be appended to result.tbl in the current\n"
    "folder (CP866) or printed.\n"
    "\n"
    "Options:\n"
    "  --sound=device  the tones on the sound card (the default)\n"
    "  --sound=off     no sound\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Keys: Up and Down choose, Space marks an option, Enter accepts or ends a\n"
    "number (typed with a point: 14.2), Backspace corrects, Esc ends; any key\n"
    "closes a message. Closing the window ends the program.\n"
    "\n"
    "Exit status: 0 at the end of a run or when the window is closed; 1 when\n"
    "there is no display or no console font; 2 for a bad argument; 128+N\n"
    "after signal N.\n");

constexpr std::array<std::string_view, 2> sound_values{"device", "off"};
constexpr std::array<pitank::ChoiceOption, 1> options{{{"sound", sound_values}}};

}  // namespace

int main(int argc, char** argv)
{
    pitank::use_messages();
    const pitank::CommandLine line =
        pitank::read_command_line(std::span(argv + 1, static_cast<std::size_t>(argc - 1)),
                                  "pitank-window", help_text, options);
    if (line.end_status) return *line.end_status;
    const pitank::SystemPrinter printer;
    std::optional<pitank::WindowHost> host;
    try {
        host.emplace(line.choices[0] == "off");
    } catch (const pitank::RomFontError& e) {
        std::fprintf(stderr, "pitank-window: %s: %s (Debian: console-setup-linux)\n",
                     pitank::tr("no console font for the screen"), e.what());
        return pitank::status_failed;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pitank-window: %s\n", e.what());
        return pitank::status_failed;
    }
    const pitank::ProgramStop stop = pitank::run_program(*host);
    host.reset();  // the window closes before the message appears
    pitank::print_stop_message(stop);
    return stop.status;
}
