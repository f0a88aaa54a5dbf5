// The host for scripts and tests: key codes from standard input, tones on
// standard error, and the screen dumped on standard output when the input
// ends while the program waits for a key.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/host.h"
#include "platform/tone_meter.h"

namespace pitank::batch {

class BatchHost final : public Host {
public:
    void show(const VideoState& video) override { shown_ = &video; }
    // The next byte of standard input; at its end the screen is dumped and
    // the program stops with status 3, or with status 1 and one line on
    // standard error when the dump cannot be written.
    std::uint8_t next_key() override;
    // Writes "tone HZ MS" for a tone still sounding.
    void speaker_on(std::uint16_t hz) override;
    // Writes "tone HZ MS" for the stretch the speaker was on.
    void speaker_off() override;
    // Takes no wall time: only counts the milliseconds of a sounding tone.
    void wait(std::uint32_t ms) override { speaker_.wait(ms); }

private:
    bool fill();

    const VideoState* shown_ = nullptr;
    std::array<std::uint8_t, 4096> input_{};
    std::size_t position_ = 0;
    std::size_t length_ = 0;
    ToneMeter speaker_;
};

// Writes the screen as text (UTF-8, through write_text): 25 rows of 80
// characters, an empty line, 25 rows of attribute bytes in hex, and
// "cursor C R"; 0, or the errno of the failed write.
int write_screen_dump(const VideoState& video, std::FILE* out);

}  // namespace pitank::batch
