// The one sound primitive: every beep, click and warble is made of tones.
#pragma once

#include <cstdint>

namespace pitank {

// Sounds the speaker at the frequency for the duration, then switches it off.
void tone(std::uint16_t hz, std::uint16_t ms);

}  // namespace pitank
