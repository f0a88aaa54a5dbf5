#include "platform/sound/tone_renderer.h"

#include <algorithm>
#include <cmath>

namespace pitank {

namespace {

// The integral of a square wave (+1 for the first half period, -1 for the
// second) from 0 to x periods; it repeats every period.
double square_integral(double x)
{
    x -= std::floor(x);
    return x < 0.5 ? x : 1.0 - x;
}

// The mean of the square wave over one sample that starts at phase and spans
// step periods: edges inside a sample become an in-between level instead of
// a hard jump, which keeps the aliases of high tones down.
double averaged_square(double phase, double step)
{
    return (square_integral(phase + step) - square_integral(phase)) / step;
}

}  // namespace

bool ToneRenderer::push(ToneSegment segment, std::uint32_t lead_samples)
{
    if (segment.samples == 0) return true;
    if (count_ == capacity) return false;
    if (count_ == 0) {
        lead_left_ = lead_samples;
        position_ = 0;
        phase_ = 0.0;
        continues_ = false;
    }
    queue_[(head_ + count_) % capacity] = segment;
    ++count_;
    return true;
}

void ToneRenderer::render(std::span<float> out)
{
    for (float& sample : out) {
        if (count_ == 0) {
            sample = 0.0f;
        } else if (lead_left_ > 0) {
            sample = 0.0f;
            --lead_left_;
        } else {
            sample = next_sample(queue_[head_]);
        }
    }
}

void ToneRenderer::clear()
{
    count_ = 0;
    lead_left_ = 0;
    position_ = 0;
}

float ToneRenderer::next_sample(const ToneSegment& segment)
{
    const std::uint64_t length = segment.samples;
    const std::uint64_t fade = std::min<std::uint64_t>(fade_samples, length / 2);
    if (position_ == 0) fade_in_ = !continues_;
    // Whether the tone runs on is settled once its fade would begin, so a
    // segment queued a moment later cannot cut into a fade half done.
    if (position_ == length - std::max<std::uint64_t>(fade, 1)) {
        const ToneSegment* next = after_front();
        fade_out_ = next == nullptr || next->hz == 0;
    }

    float value = 0.0f;
    if (segment.hz != 0) {
        const double step = segment.hz / static_cast<double>(sample_rate);
        double gain = 1.0;
        if (fade > 0) {
            const double middle = static_cast<double>(position_) + 0.5;
            if (fade_in_) gain = std::min(gain, middle / fade);
            if (fade_out_) gain = std::min(gain, (length - middle) / fade);
        }
        value = static_cast<float>(tone_level * gain * averaged_square(phase_, step));
        phase_ += step;
        phase_ -= std::floor(phase_);
    }

    if (++position_ == length) {
        continues_ = segment.hz != 0 && !fade_out_;
        pop_front();
    }
    return value;
}

const ToneSegment* ToneRenderer::after_front() const
{
    return count_ > 1 ? &queue_[(head_ + 1) % capacity] : nullptr;
}

void ToneRenderer::pop_front()
{
    head_ = (head_ + 1) % capacity;
    --count_;
    position_ = 0;
}

}  // namespace pitank
