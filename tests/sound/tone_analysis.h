// Reads square-wave tones back out of captured samples (48 kHz float mono):
// where sound is, and which frequencies sound for how long, found by counting
// the wave's sign changes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace pitank::test {

inline constexpr double rate = 48000.0;

// A stretch of sound between silences, in samples [begin, end).
struct SoundRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    double length_ms() const { return (end - begin) * 1000.0 / rate; }
};

// One steady frequency inside a run, times in ms from the start of the samples.
struct HeardTone {
    double hz = 0;
    double begin_ms = 0;
    double length_ms = 0;
};

// The samples of a raw float32 file.
std::vector<float> read_samples(const std::filesystem::path& file);

// Runs of sound; silence is min_gap or more samples in a row that are 0.
std::vector<SoundRun> sound_runs(std::span<const float> samples, std::size_t min_gap = 24);

// The tones of a run in order, split where the half period changes; a tone is
// taken from the edges of the run, or from the middle between the last sign
// change of one frequency and the first of the next, narrowed by their periods.
std::vector<HeardTone> heard_tones(std::span<const float> samples, SoundRun run);

// The largest magnitude in the run.
float peak(std::span<const float> samples, SoundRun run);

}  // namespace pitank::test
