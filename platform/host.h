// The one seam between the program and whatever shows it. A host shows the
// display, hands over key codes, switches the speaker and waits; nothing else
// of the program knows which host runs it.
#pragma once

#include <cstdint>

#include "platform/video.h"

namespace pitank {

class Host {
public:
    virtual ~Host() = default;

    // Shows the display as it now stands. Called before every wait, so a
    // screen is always visible while the program blocks.
    virtual void show(const VideoState& video) = 0;

    // Blocks until the next key code. An extended key is delivered as two
    // codes: 0, then its scan code. A host whose input has ended throws
    // ProgramStop.
    virtual std::uint8_t next_key() = 0;

    // The speaker: a tone of the given frequency until speaker_off.
    virtual void speaker_on(std::uint16_t hz) = 0;
    virtual void speaker_off() = 0;

    // Waits the given milliseconds (a scripted host need not take real time).
    virtual void wait(std::uint32_t ms) = 0;
};

// The host of this run; the program cannot run without one.
void attach_host(Host& host);
Host& host();

}  // namespace pitank
