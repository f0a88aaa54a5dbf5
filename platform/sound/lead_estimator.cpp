#include "platform/sound/lead_estimator.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/tone_renderer.h"

namespace pitank {

namespace {

using namespace std::chrono_literals;

// Bursts are looked for this far back; longer runs of tones are rare.
constexpr auto window = 2s;
// Time the program may take between the end of one tone and queuing the next.
constexpr std::uint32_t lateness_samples = sample_rate / 100;
// Never more than a quarter second of silence before a run.
constexpr std::uint32_t most_lead = sample_rate / 4;

double samples_in(LeadEstimator::Clock::duration span)
{
    return std::chrono::duration<double>(span).count() * sample_rate;
}

}  // namespace

void LeadEstimator::reset()
{
    next_ = 0;
    count_ = 0;
    asked_ = 0.0;
    largest_request_ = 0;
}

void LeadEstimator::record(Clock::time_point when, std::uint32_t samples)
{
    if (count_ == 0) origin_ = when;
    asked_ += samples;
    largest_request_ = std::max(largest_request_, samples);
    requests_[next_] = {when, asked_ - samples_in(when - origin_)};
    next_ = (next_ + 1) % capacity;
    count_ = std::min(count_ + 1, capacity);
}

std::uint32_t LeadEstimator::lead_samples(Clock::time_point now) const
{
    // The largest rise of "ahead" from an earlier request to a later one is
    // the most the card ran ahead of the clock within a run of that length.
    double lowest = 0.0;
    double rise = 0.0;
    bool first = true;
    for (std::size_t i = 0; i < count_; ++i) {
        const Request& request = requests_[(next_ + capacity - count_ + i) % capacity];
        if (now - request.when > window) continue;
        if (first || request.ahead < lowest) lowest = request.ahead;
        first = false;
        rise = std::max(rise, request.ahead - lowest);
    }
    const double lead = std::ceil(rise) + largest_request_ + lateness_samples;
    return static_cast<std::uint32_t>(std::min<double>(lead, most_lead));
}

}  // namespace pitank
