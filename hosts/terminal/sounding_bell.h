// When a tone rings the terminal's bell instead: once for each sounding
// (a message box's warble, the output's confirmation, a typo, the warning),
// not for the short clicks that answer a key.
#pragma once

#include <cstdint>

namespace pitank {

class SoundingBell {
public:
    // A key was read: the next sounding rings again.
    void key_read() { rung_ = false; }

    // True when a wait of ms with the speaker on (or off) should ring the
    // bell: the first tone of a sounding's length since the last key.
    bool rings(bool speaker_on, std::uint32_t ms);

private:
    bool rung_ = false;
};

}  // namespace pitank
