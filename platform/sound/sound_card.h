// The speaker, sounded through the sound card.
//
// Calls come from one thread at a time, in the program's order. The device
// is opened and closed on a thread of the card's own, so the program never
// waits for it except when a tone is due while the device is still opening.
// All threads of the card block every signal, so signals always reach the
// program's threads.
#pragma once

#include <cstdint>
#include <memory>

namespace pitank {

class SoundCard {
public:
    // Opens nothing yet.
    SoundCard();
    // Stops at once, also in the middle of a tone, and gives the device back.
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    // Starts opening the device and returns at once; calling it again does no
    // harm. A device left unused for a while is closed again (an open device
    // wakes the machine hundreds of times a second) and opened again by the
    // next tone.
    void open_in_background();

    // Opens the device, waiting for it as a tone would, and tells whether
    // there is one: false when it cannot be opened.
    bool device_opens();

    // The speaker on at hz (0 is silence): the following waits sound it.
    void tone_on(std::uint16_t hz);
    void tone_off();

    // Sleeps ms. While the speaker is on, exactly ms of the tone is played;
    // tones waited for one after another follow without a gap. Without a
    // sound device the wait takes the same time in silence.
    void wait(std::uint32_t ms);

private:
    struct Device;
    std::unique_ptr<Device> device_;
    bool on_ = false;
    std::uint16_t hz_ = 0;
};

}  // namespace pitank
