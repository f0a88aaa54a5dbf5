// pitank in a terminal: the cell screen through curses, the keys from the
// keyboard, the speaker through the sound card.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "hosts/terminal/curses_terminal.h"
#include "platform/host.h"
#include "platform/sound/sound_card.h"

namespace pitank {

class TerminalHost final : public Host {
public:
    // Enters the terminal; the sound device waits for the first tone, so
    // it never holds up the first screen. Throws TerminalUnavailable.
    TerminalHost();

    // Gives the terminal back exactly as it was; later calls do nothing.
    void give_back() { terminal_.give_back(); }

    // Shows the cells, or a notice while the terminal is under 80 x 25.
    void show(const VideoState& video) override;
    // Blocks for a key, reading nothing else meanwhile; keys typed while the
    // terminal is too small are kept until it is large enough. The end of
    // the terminal's input stops the program with status 3.
    std::uint8_t next_key() override;
    void speaker_on(std::uint16_t hz) override { sound_.tone_on(hz); }
    void speaker_off() override { sound_.tone_off(); }
    // Sleeps; a tone that is on sounds all the while.
    void wait(std::uint32_t ms) override { sound_.wait(ms); }

private:
    void redraw();
    void take(const TerminalEvent& event);

    CursesTerminal terminal_;
    SoundCard sound_;
    VideoState shown_;
    std::deque<std::uint8_t> pending_;
};

// The line shown while the terminal is smaller than 80 x 25.
std::string size_notice(int columns, int rows);

}  // namespace pitank
