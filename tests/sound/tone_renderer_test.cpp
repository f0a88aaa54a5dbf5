/*
 * Renders queued segments into a buffer, then checks single samples and what the tone analysis
 * reads back from the whole. A segment is a frequency and a length in samples, pushed with a lead
 * of silence before it; frequency 0 is silence. Where the end of the sound matters, a test renders
 * more samples than it queued, so that the tail is seen to be quiet. ideal_sample is the reference
 * for the wave's shape, with its phase counted from index 0 and no fades.
 */
#include "platform/sound/tone_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tone_analysis.h"

namespace pitank {
namespace {

using test::heard_tones;
using test::sound_runs;

std::vector<float> render(ToneRenderer& renderer, std::size_t count)
{
    std::vector<float> samples(count);
    // In pieces the size the card asks for, as the card does.
    for (std::size_t at = 0; at < count; at += 240) {
        renderer.render(std::span(samples).subspan(at, std::min<std::size_t>(240, count - at)));
    }
    return samples;
}

// The ideal square wave's mean over each sample, by brute force.
double ideal_sample(double hz, std::size_t index)
{
    constexpr int steps = 4000;
    double sum = 0;
    for (int s = 0; s < steps; ++s) {
        // Each step is judged at its middle. A sample that is high for 3/4 of its time and low for
        // the rest comes out near 0.5 * tone_level.
        const double phase = hz * (index + (s + 0.5) / steps) / sample_rate;
        sum += phase - std::floor(phase) < 0.5 ? 1.0 : -1.0;
    }
    return tone_level * sum / steps;
}

TEST(ToneRenderer, PlaysASegmentForExactlyItsLengthAfterTheLead)
{
    ToneRenderer renderer;
    ASSERT_TRUE(renderer.push({1000, 2400}, 100));
    EXPECT_FALSE(renderer.idle());
    const auto samples = render(renderer, 3000);

    const auto runs = sound_runs(samples);
    ASSERT_EQ(runs.size(), 1u);
    // Holds only if the fade already lifts the very first sample above the analysis's quiet
    // threshold; a first sample of 0 would move the run to 101.
    EXPECT_EQ(runs[0].begin, 100u);
    EXPECT_EQ(runs[0].end, 2500u);
    const auto tones = heard_tones(samples, runs[0]);
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_NEAR(tones[0].hz, 1000, 1);
    EXPECT_TRUE(renderer.idle());
}

TEST(ToneRenderer, EachSampleIsTheMeanOfTheSquareWaveOverIt)
{
    // 1100 Hz puts edges inside samples, where the mean lies between the levels.
    ToneRenderer renderer;
    renderer.push({1100, 4800}, 0);
    const auto samples = render(renderer, 4800);
    int between = 0;
    // The fades are left out at both ends because ideal_sample knows nothing of them.
    for (std::size_t i = fade_samples; i < 4800 - fade_samples; ++i) {
        ASSERT_NEAR(samples[i], ideal_sample(1100, i), 1e-3) << "sample " << i;
        if (std::abs(samples[i]) < tone_level - 1e-3) ++between;
    }
    // A half period is 21.8 samples here, so 4800 samples hold 220 of them and most edges fall
    // inside a sample. The count shows that such samples were really met, not just flat ones.
    EXPECT_GT(between, 50);
    EXPECT_NEAR(test::peak(samples, {0, 4800}), tone_level, 1e-6);
}

TEST(ToneRenderer, FadesInsideTheToneOnlyWhereItMeetsSilence)
{
    ToneRenderer renderer;
    renderer.push({1000, 480}, 0);
    renderer.push({2000, 480}, 0);  // straight on: no fade between the two
    renderer.push({0, 240}, 0);     // silence
    renderer.push({1000, 480}, 0);
    const auto samples = render(renderer, 1700);

    auto level = [&](std::size_t i) { return std::abs(samples[i]) / tone_level; };
    EXPECT_LT(level(0), 0.05);                    // rises from nothing
    EXPECT_NEAR(level(fade_samples), 1.0, 1e-6);  // full once the fade is over
    // 480 samples are 10 whole periods of 1000 Hz and 20 of 2000 Hz, so the second wave is at
    // phase 0 where it starts and ideal_sample can count from index 0 for both.
    for (std::size_t i = 480 - fade_samples; i < 480 + fade_samples; ++i) {
        EXPECT_NEAR(level(i), std::abs(ideal_sample(i < 480 ? 1000 : 2000, i)) / tone_level, 2e-3)
            << "sample " << i;
    }
    EXPECT_LT(level(959), 0.05);  // falls to nothing before the silence
    for (std::size_t i = 960; i < 1200; ++i) ASSERT_EQ(samples[i], 0.0f) << "sample " << i;
    EXPECT_LT(level(1200), 0.05);  // and rises again after it
    EXPECT_NEAR(level(1200 + fade_samples), 1.0, 1e-6);

    const auto runs = sound_runs(samples);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].begin, 0u);
    EXPECT_EQ(runs[0].end, 960u);
    EXPECT_EQ(runs[1].begin, 1200u);
    EXPECT_EQ(runs[1].end, 1680u);
}

TEST(ToneRenderer, AOneMillisecondClickSounds)
{
    ToneRenderer renderer;
    renderer.push({1000, 48}, 0);
    const auto samples = render(renderer, 100);
    // Only the run is checked, not heard_tones: one period has a single sign change, and a tone is
    // recognised from three steady intervals up.
    const auto runs = sound_runs(samples);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].end - runs[0].begin, 48u);
    EXPECT_GT(test::peak(samples, runs[0]), 0.9 * tone_level);
    EXPECT_GT(samples[20], 0.0f);  // a whole half period up, then down
    EXPECT_LT(samples[28], 0.0f);
}

TEST(ToneRenderer, BackToBackTonesKeepTheirFrequenciesAndLengths)
{
    // The message box's warble: 100, 1000, 200, 2000 ... 5000 Hz, 50 ms each.
    ToneRenderer renderer;
    std::vector<double> expected;
    for (int i = 1; i <= 5; ++i) {
        for (int hz : {100 * i, 1000 * i}) {
            renderer.push({static_cast<std::uint16_t>(hz), 2400}, 0);
            expected.push_back(hz);
        }
    }
    // 1000 samples more than the ten segments of 2400 hold.
    const auto samples = render(renderer, 25000);
    const auto runs = sound_runs(samples);
    // A single run means that no border between two tones leaves 24 or more quiet samples in a
    // row.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].end - runs[0].begin, 24000u);
    const auto tones = heard_tones(samples, runs[0]);
    ASSERT_EQ(tones.size(), expected.size());
    for (std::size_t t = 0; t < tones.size(); ++t) {
        EXPECT_NEAR(tones[t].hz, expected[t], expected[t] * 0.01) << "tone " << t;
        // 50 ms hold whole periods of each frequency, 5 at 100 Hz and 250 at 5000 Hz. A wave thus
        // ends low where the next starts high, which puts a sign change on the border itself.
        EXPECT_NEAR(tones[t].length_ms, 50, 1) << "tone " << t;
    }
}

TEST(ToneRenderer, ASegmentQueuedAfterTheQueueRanDryStartsANewRun)
{
    ToneRenderer renderer;
    renderer.push({1000, 480}, 0);
    // Twice the segment's length, so the queue is empty and silence has been rendered before the
    // next push.
    auto first = render(renderer, 960);
    EXPECT_TRUE(renderer.idle());
    renderer.push({1000, 480}, 300);
    const auto second = render(renderer, 960);
    const auto runs = sound_runs(second);
    ASSERT_EQ(runs.size(), 1u);
    // The lead counts from the first sample rendered after the push, not from the start of the
    // first rendering.
    EXPECT_EQ(runs[0].begin, 300u);
    EXPECT_EQ(runs[0].end, 780u);
    EXPECT_LT(std::abs(second[300]), 0.05 * tone_level);  // fades in again
    EXPECT_GT(second[300], 0.0f);                         // with the wave started afresh
}

TEST(ToneRenderer, RefusesSegmentsBeyondItsQueueAndClears)
{
    ToneRenderer renderer;
    // The limit of 10000 ends the loop with a failure if push never refuses.
    int taken = 0;
    while (renderer.push({1000, 48}, 0) && taken < 10000) ++taken;
    EXPECT_GT(taken, 100);
    EXPECT_LT(taken, 10000);
    renderer.clear();
    EXPECT_TRUE(renderer.idle());
    // A segment that survived clear() would be heard within these 480 samples, ten times the
    // length of one.
    const auto samples = render(renderer, 480);
    EXPECT_TRUE(sound_runs(samples).empty());
}

}  // namespace
}  // namespace pitank
