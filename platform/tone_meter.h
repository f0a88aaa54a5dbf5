// The tones of a speaker whose waits are counted, not slept: the bookkeeping
// of the hosts that take no wall time (pitank-batch, the tests' scripted
// host), which report each tone as a frequency and a length.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace pitank {

// One tone as it sounded: its frequency and the milliseconds waited while
// the speaker was on.
struct Tone {
    std::uint16_t hz;
    std::uint64_t ms;
    bool operator==(const Tone&) const = default;
};

class ToneMeter {
public:
    // Switches the speaker on at hz; a tone still sounding ends first and is
    // given back.
    std::optional<Tone> on(std::uint16_t hz)
    {
        std::optional<Tone> ended = off();
        sounding_ = Tone{hz, 0};
        return ended;
    }

    // Switches the speaker off: the tone that ended, none when it was off.
    std::optional<Tone> off() { return std::exchange(sounding_, std::nullopt); }

    // Adds the milliseconds to the sounding tone; a silent wait counts for none.
    void wait(std::uint32_t ms)
    {
        if (sounding_) sounding_->ms += ms;
    }

private:
    std::optional<Tone> sounding_;
};

}  // namespace pitank
