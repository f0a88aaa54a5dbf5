// pitank-window: the program in a window of its own, drawn with the VGA's
// glyphs and colours.
#include <cstdio>
#include <optional>

#include "app/run.h"
#include "hosts/window/window_host.h"
#include "platform/printer/system_printer.h"

int main()
{
    const pitank::SystemPrinter printer;
    std::optional<pitank::WindowHost> host;
    try {
        host.emplace();
    } catch (const pitank::RomFontError& e) {
        std::fprintf(
            stderr,
            "pitank-window: no console font for the screen: %s (Debian: console-setup-linux)\n",
            e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pitank-window: %s\n", e.what());
        return 1;
    }
    const pitank::ProgramStop stop = pitank::run_program(*host);
    host.reset();  // the window closes before the message appears
    pitank::print_stop_message(stop);
    return stop.status;
}
