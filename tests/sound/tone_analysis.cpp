/*
 * Turns captured samples back into tones in stages. sound_runs cuts the capture into stretches of
 * sound; heard_tones takes one of them, collects the indices where the wave changes sign, groups
 * evenly spaced ones and gives each group a frequency and a length. Silence and sign are judged by
 * the same threshold. A run passed in must lie inside the samples, since the loops index without a
 * check.
 */
#include "tone_analysis.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace pitank::test {

namespace {

constexpr float quiet = 1e-6f;

struct Group {
    std::size_t first = 0;  // sample index of the group's first sign change
    std::size_t last = 0;   // and of its last
    std::size_t intervals = 0;
    // Averaging over the group resolves fractions of a sample: changes at 100, 105, 110 and 114
    // give 14 / 3 = 4.67. Needs at least one interval.
    double half_period() const { return static_cast<double>(last - first) / intervals; }
};

// Sample indices where the sign differs from the last sample that had one.
std::vector<std::size_t> sign_changes(std::span<const float> samples, SoundRun run)
{
    std::vector<std::size_t> changes;
    int sign = 0;
    for (std::size_t i = run.begin; i < run.end; ++i) {
        const int here = samples[i] > quiet ? 1 : samples[i] < -quiet ? -1 : 0;
        if (here == 0) continue;
        if (sign != 0 && here != sign) changes.push_back(i);
        sign = here;
    }
    return changes;
}

// Consecutive sign changes grouped while the gap between them stays about the same.
std::vector<Group> steady_groups(const std::vector<std::size_t>& changes)
{
    std::vector<Group> groups;
    for (std::size_t k = 1; k < changes.size(); ++k) {
        const double gap = static_cast<double>(changes[k] - changes[k - 1]);
        if (!groups.empty() && groups.back().last == changes[k - 1]) {
            Group& group = groups.back();
            const double mean = group.half_period();
            // Whole sample indices make short gaps uneven. At 5000 Hz a half period is 4.8
            // samples, so gaps of 4 and 5 must both pass although 15% is only 0.72.
            if (std::abs(gap - mean) <= std::max(1.5, 0.15 * mean)) {
                group.last = changes[k];
                ++group.intervals;
                continue;
            }
        }
        groups.push_back({changes[k - 1], changes[k], 1});
    }
    // A gap that straddles a change of frequency forms a group of its own.
    std::erase_if(groups, [](const Group& group) { return group.intervals < 3; });
    return groups;
}

}  // namespace

std::vector<float> read_samples(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    // Bytes after the last whole float are dropped, and a file that cannot be opened gives no
    // samples.
    std::copy_n(bytes.data(), samples.size() * sizeof(float),
                reinterpret_cast<char*>(samples.data()));
    return samples;
}

std::vector<SoundRun> sound_runs(std::span<const float> samples, std::size_t min_gap)
{
    std::vector<SoundRun> runs;
    // Starts as if silence came before the samples, so that sound at index 0 opens a run and
    // runs.back() below has one to extend.
    std::size_t silent = min_gap;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) <= quiet) {
            ++silent;
            continue;
        }
        if (silent >= min_gap) runs.push_back({i, i + 1});
        runs.back().end = i + 1;
        silent = 0;
    }
    return runs;
}

std::vector<HeardTone> heard_tones(std::span<const float> samples, SoundRun run)
{
    const std::vector<Group> groups = steady_groups(sign_changes(samples, run));
    std::vector<double> edges{static_cast<double>(run.begin)};
    for (std::size_t g = 1; g < groups.size(); ++g) {
        const Group& a = groups[g - 1];
        const Group& b = groups[g];
        // The border lies at most one half period of b before b's first change and at most one of
        // a after a's last. With a.last 1000, b.first 1030 and half periods of 24 and 12 that is
        // 1018 to 1024, so the edge is 1021.
        const double low = std::max<double>(a.last, b.first - b.half_period());
        const double high = std::min<double>(b.first, a.last + a.half_period());
        edges.push_back(low <= high ? (low + high) / 2 : (a.last + b.first) / 2.0);
    }
    edges.push_back(static_cast<double>(run.end));

    std::vector<HeardTone> tones;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        tones.push_back({rate / (2 * groups[g].half_period()), edges[g] * 1000 / rate,
                         (edges[g + 1] - edges[g]) * 1000 / rate});
    }
    return tones;
}

float peak(std::span<const float> samples, SoundRun run)
{
    float most = 0;
    for (std::size_t i = run.begin; i < run.end; ++i) most = std::max(most, std::abs(samples[i]));
    return most;
}

}  // namespace pitank::test
