// How much silence must go before a run of tones so that the sound card never
// asks for a sample the program has not yet queued.
//
// The program queues each tone when the previous one ends by the clock, but a
// sound card asks for samples ahead of time, often in bursts (a sound server
// filling its buffer, a mixer with long periods). The lead before a run must
// cover the largest burst: it is measured from the card's own requests.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace pitank {

class LeadEstimator {
public:
    using Clock = std::chrono::steady_clock;

    // Forgets every request (a new device, with a clock of its own).
    void reset();

    // The card asked for samples at the time when.
    void record(Clock::time_point when, std::uint32_t samples);

    // Samples of silence to put before a run that starts now: the largest
    // run-ahead of the card over the last seconds, one request, and room for
    // the program being a little late with the next tone.
    std::uint32_t lead_samples(Clock::time_point now) const;

private:
    struct Request {
        Clock::time_point when;
        double ahead;  // samples asked for so far, less those due by when
    };
    static constexpr std::size_t capacity = 1024;

    std::array<Request, capacity> requests_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    Clock::time_point origin_{};
    double asked_ = 0.0;
    std::uint32_t largest_request_ = 0;
};

}  // namespace pitank
