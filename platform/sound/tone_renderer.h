// The speaker's sound as samples: a queue of tone and silence segments,
// each rendered sample-exactly as a softly edged square wave.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pitank {

// The sound card runs at this rate, one float channel.
inline constexpr std::uint32_t sample_rate = 48000;

// Peak level of the square wave, as a share of full scale.
inline constexpr float tone_level = 0.375f;

// Samples of the fade at the start and end of a tone (half a millisecond).
inline constexpr std::uint32_t fade_samples = sample_rate / 2000;

// A stretch of sound: a square wave at hz, or silence when hz is 0.
struct ToneSegment {
    std::uint16_t hz = 0;
    std::uint64_t samples = 0;
};

class ToneRenderer {
public:
    // True while nothing is queued: the next segment starts a new run.
    bool idle() const { return count_ == 0; }

    // Queues a segment to follow the ones queued; a segment pushed while idle
    // is preceded by lead_samples of silence and starts the wave afresh.
    // False (and nothing queued) when the queue is full.
    bool push(ToneSegment segment, std::uint32_t lead_samples);

    // Fills out with the next samples; silence once the queue has run dry.
    void render(std::span<float> out);

    // Drops everything queued.
    void clear();

private:
    static constexpr std::size_t capacity = 256;

    float next_sample(const ToneSegment& segment);
    const ToneSegment* after_front() const;
    void pop_front();

    std::array<ToneSegment, capacity> queue_{};
    std::size_t head_ = 0;
    std::size_t count_ = 0;

    std::uint32_t lead_left_ = 0;  // silence still due before the run's first segment
    std::uint64_t position_ = 0;   // samples of the front segment already rendered
    double phase_ = 0.0;           // of the wave, in periods, 0 <= phase < 1
    bool fade_in_ = true;          // the front segment starts from silence
    bool fade_out_ = true;         // the front segment ends in silence
    bool continues_ = false;       // the segment just finished ran on into the next
};

}  // namespace pitank
