// pitank in a terminal: the cell screen through curses, the keys from the
// keyboard, the speaker through the sound card.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "hosts/terminal/curses_terminal.h"
#include "hosts/terminal/sounding_bell.h"
#include "platform/host.h"
#include "platform/sound/sound_card.h"

namespace pitank {

// Where the tones go: the sound card, falling back to the bell when no
// card opens (local); the card alone; the terminal's bell; nowhere.
enum class SoundRoute : std::uint8_t { local, device, bell, off };

// The route for --sound=auto: a terminal reached over SSH has its user
// elsewhere, so the bell, whose sound the user's own terminal makes.
SoundRoute automatic_route(bool remote_terminal);

class TerminalHost final : public Host {
public:
    // Enters the terminal; the sound device waits for the first tone, so
    // it never holds up the first screen. Throws TerminalUnavailable.
    explicit TerminalHost(SoundRoute route);

    // Gives the terminal back exactly as it was; later calls do nothing.
    void give_back() { terminal_.give_back(); }

    // Shows the cells, or a notice while the terminal is under 80 x 25.
    void show(const VideoState& video) override;
    // Blocks for a key, reading nothing else meanwhile; keys typed while the
    // terminal is too small are kept until it is large enough. The end of
    // the terminal's input stops the program with status 3.
    std::uint8_t next_key() override;
    void speaker_on(std::uint16_t hz) override;
    void speaker_off() override;
    // Sleeps; a tone that is on sounds all the while on the card, or rings
    // the bell once for its sounding. The time is the same on every route.
    void wait(std::uint32_t ms) override;

private:
    // Shows the screen last given, or the size notice in a small terminal.
    void redraw();
    // Queues a key's codes, redraws after a change of size, and stops the
    // program when the terminal's input has ended.
    void take(const TerminalEvent& event);

    CursesTerminal terminal_;
    SoundRoute route_;
    SoundCard sound_;
    SoundingBell bell_;
    std::uint16_t hz_ = 0;
    VideoState shown_;
    std::deque<std::uint8_t> pending_;
};

// The line shown while the terminal is smaller than 80 x 25.
std::string size_notice(int columns, int rows);

}  // namespace pitank
