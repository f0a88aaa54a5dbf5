// How the program's cells become the Windows console's cells. The console
// takes the attribute byte as it is (the same 16 colours in the same nibbles)
// except bit 7: there it means a bright background, not blinking, so the host
// blinks such cells itself. Kept apart from the console calls so that it can
// be checked on any system.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "platform/video.h"

namespace pitank::console {

// One console cell, laid out as the console's CHAR_INFO: a UTF-16 character
// and the attribute word.
struct ConsoleCell {
    char16_t character = u' ';
    std::uint16_t attributes = 0;
    friend bool operator==(const ConsoleCell&, const ConsoleCell&) = default;
};

using ConsoleRow = std::array<ConsoleCell, screen_columns>;

// How long blinking cells show their text, and then their background alone,
// as the VGA blinked: 16 frames at 70 Hz.
inline constexpr std::chrono::microseconds blink_phase{228'571};

// The console's cells for one screen row (from 0). Blinking cells show their
// character while text_phase is true and a blank in their colours otherwise.
ConsoleRow console_row(const VideoState& video, int row, bool text_phase);

// True when any cell of the screen blinks (attribute bit 7).
bool has_blinking(const VideoState& video);

}  // namespace pitank::console
