// The speaker on Windows: the sound card through the waveform audio API
// (waveOut), playing the same softly edged square wave as the Linux sound
// card. Each stretch the program waits with the speaker on becomes exactly
// that many samples; with no sound device the program runs silent, its
// waits unchanged.
#pragma once

#include <windows.h>

#include <cstdint>
#include <list>
#include <vector>

#include "platform/sound/tone_renderer.h"

namespace pitank {

class WaveOutSpeaker {
public:
    WaveOutSpeaker() = default;
    WaveOutSpeaker(const WaveOutSpeaker&) = delete;
    WaveOutSpeaker& operator=(const WaveOutSpeaker&) = delete;
    // Stops the sound and closes the device.
    ~WaveOutSpeaker();

    // The tone the next waits sound; the device is opened at the first.
    void on(std::uint16_t hz);
    void off();
    // Queues the sound of the next ms milliseconds: the tone while the
    // speaker is on; silence while it is off and sound is still playing, so
    // that the pauses between tones keep their length. Returns at once.
    void queue(std::uint32_t ms);

private:
    struct Buffer {
        WAVEHDR header{};
        std::vector<std::int16_t> samples;
    };

    bool open();
    bool playing();
    void release_played();
    void submit(std::uint16_t hz, std::uint64_t samples);

    HWAVEOUT device_ = nullptr;
    bool unavailable_ = false;
    bool on_ = false;
    std::uint16_t hz_ = 0;
    double owed_samples_ = 0.0;  // the fraction of a sample carried to the next wait
    ToneRenderer renderer_;
    std::list<Buffer> buffers_;  // queued on the device, in order
};

}  // namespace pitank
