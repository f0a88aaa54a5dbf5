// The sound card end to end: scripts of tones are played by a child process
// each (SDL opens one device per process), through SDL's disk driver into a
// file that is read back, or through devices that make no sound at all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "tone_analysis.h"

extern char** environ;

namespace pitank::test {
namespace {

namespace fs = std::filesystem;

// One wait of the card, as the script saw it; ms since the script began.
struct Wait {
    double start = 0;
    double end = 0;
    double delayed_start = 0;  // how long the machine had kept the process from running by start
    double delayed_end = 0;    // and by end
};

struct Played {
    int status = -1;
    std::vector<Wait> waits;
    std::vector<long> switches;
    std::vector<double> closed_after;  // ms each wait for fewer threads took
    std::vector<int> sdl_loaded;
    std::vector<int> listeners;
    std::vector<int> defaults;
    double destroy_ms = -1;
    std::string errors;          // what the child wrote on standard error
    std::vector<float> samples;  // what the disk driver wrote
};

std::string read_text(const fs::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SoundCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("pitank-sound-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Plays the script through SDL's disk driver, paced in real time. A
    // script that ends with "played" has all its sound in the samples.
    Played play_to_file(const std::vector<std::string>& script)
    {
        return play(script, {{"SDL_AUDIODRIVER", "disk"},
                             {"SDL_DISKAUDIOFILE", (folder_ / "out.raw").string()},
                             {"SDL_DISKAUDIODELAY", "5"}});
    }

    // Runs the script player with the sound environment replaced by `sound`.
    Played play(const std::vector<std::string>& script,
                const std::map<std::string, std::string>& sound)
    {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view text = *entry;
            if (text.starts_with("SDL_") || text.starts_with("AUDIODEV=")) continue;
            environment.emplace_back(text);
        }
        for (const auto& [name, value] : sound) environment.push_back(name + "=" + value);

        std::vector<std::string> arguments{SOUND_SCRIPT};
        arguments.insert(arguments.end(), script.begin(), script.end());
        const fs::path out = folder_ / "stdout.txt";
        const fs::path err = folder_ / "stderr.txt";

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, SOUND_SCRIPT, &actions, nullptr,
                                        pointers(arguments).data(), pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        Played played;
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << SOUND_SCRIPT << ": " << std::strerror(spawned);
            return played;
        }
        int status = 0;
        waitpid(child, &status, 0);
        played.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

        std::istringstream lines(read_text(out));
        std::string word;
        while (lines >> word) {
            if (word == "wait") {
                Wait wait;
                lines >> wait.start >> wait.end >> wait.delayed_start >> wait.delayed_end;
                played.waits.push_back(wait);
                continue;
            }
            double value = 0;
            lines >> value;
            if (word == "switches") played.switches.push_back(static_cast<long>(value));
            if (word == "threads") played.closed_after.push_back(value);
            if (word == "destroy") played.destroy_ms = value;
            if (word == "sdl") played.sdl_loaded.push_back(static_cast<int>(value));
            if (word == "listeners") played.listeners.push_back(static_cast<int>(value));
            if (word == "defaults") played.defaults.push_back(static_cast<int>(value));
        }
        played.errors = read_text(err);
        if (sound.contains("SDL_DISKAUDIOFILE"))
            played.samples = read_samples(sound.at("SDL_DISKAUDIOFILE"));
        return played;
    }

    static std::vector<char*> pointers(std::vector<std::string>& texts)
    {
        std::vector<char*> result;
        for (auto& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    }

    fs::path folder_;
};

// The message box's ten tones, as the program plays them.
std::vector<std::string> warble()
{
    std::vector<std::string> script;
    for (int i = 1; i <= 5; ++i) {
        script.push_back("tone=" + std::to_string(100 * i) + ":50");
        script.push_back("tone=" + std::to_string(1000 * i) + ":50");
    }
    return script;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The card's time is checked against the time the process had the
// processors: a busy machine makes any thread wake late, and the kernel
// counts how long it kept each thread waiting to run (its run delay). A
// wait may be held up by its own thread or by the card's (opening the
// device, feeding it), so the delays of all of them count. A late wake-up
// is the machine's; a wait that ends early, or late by more than the
// machine kept the process from running, is the card's.
//
// Waits that follow one another without a pause keep their lengths' time:
// each ends no earlier than the lengths up to it after the first began, and
// no later than that, plus what the machine took from the process
// meanwhile, plus tolerance_ms.
void expect_keeps_time(std::span<const Wait> waits, double length_ms, double tolerance_ms = 5)
{
    ASSERT_FALSE(waits.empty());
    const Wait& first = waits.front();
    for (std::size_t w = 0; w < waits.size(); ++w) {
        const double due = length_ms * static_cast<double>(w + 1);
        const double since = waits[w].end - first.start;
        const double delayed = waits[w].delayed_end - first.delayed_start;
        EXPECT_GE(since, due - 0.01) << "wait " << w + 1 << " ended early";
        EXPECT_LE(since - delayed, due + tolerance_ms)
            << "wait " << w + 1 << " ended " << since << " ms after the first began, " << delayed
            << " ms of it kept from running";
    }
}

// The lateness a tone may come with and still follow the one before without
// a gap: the silence the card queues before a run leaves this much room.
constexpr double lateness_room_ms = 10;

// The places between the waits where the script came later than that room:
// kept from running by the machine, plus the time it spent in between on
// purpose (pause_ms, as a host drawing between tones), for more than the
// room. Only there may a gap part two tones that should follow one another.
int late_places(std::span<const Wait> waits, double pause_ms = 0)
{
    int late = 0;
    for (std::size_t w = 1; w < waits.size(); ++w) {
        const double delayed = waits[w].delayed_start - waits[w - 1].delayed_start;
        if (pause_ms + delayed > lateness_room_ms) {
            std::printf(
                "the machine kept the process from running %.1f ms before wait %zu: "
                "a gap may come before it\n",
                delayed, w + 1);
            ++late;
        }
    }
    return late;
}

// The tones of every run, in order.
std::vector<HeardTone> tones_of(const std::vector<float>& samples,
                                const std::vector<SoundRun>& runs)
{
    std::vector<HeardTone> tones;
    for (const auto& run : runs) {
        const auto heard = heard_tones(samples, run);
        tones.insert(tones.end(), heard.begin(), heard.end());
    }
    return tones;
}

double sound_ms(const std::vector<SoundRun>& runs)
{
    return std::accumulate(runs.begin(), runs.end(), 0.0,
                           [](double sum, const SoundRun& run) { return sum + run.length_ms(); });
}

TEST_F(SoundCardTest, AToneSoundsAtItsFrequencyForItsLengthAndLevel)
{
    const auto played =
        play_to_file({"open", "sleep=100", "opened", "tone=1000:50", "wait=100", "played"});
    ASSERT_EQ(played.status, 0);
    EXPECT_EQ(played.errors, "");  // SDL's notice about the disk driver is dropped

    const auto runs = sound_runs(played.samples);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].length_ms(), 50, 2);
    const auto tones = heard_tones(played.samples, runs[0]);
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_NEAR(tones[0].hz, 1000, 5);
    EXPECT_NEAR(peak(played.samples, runs[0]), 0.375, 0.01);
    ASSERT_EQ(played.waits.size(), 2u);
    expect_keeps_time(std::span(played.waits).first(1), 50);
}

TEST_F(SoundCardTest, TheFirstToneWaitsForTheDeviceAndAClickAndSilenceKeepTheirLengths)
{
    // No open beforehand: the click itself opens the device.
    const auto played =
        play_to_file({"tone=1000:1", "wait=30", "tone=2000:50", "wait=100", "played"});
    ASSERT_EQ(played.status, 0);
    const auto runs = sound_runs(played.samples);
    ASSERT_EQ(runs.size(), 2u);

    EXPECT_NEAR(runs[0].length_ms(), 1, 0.05);
    EXPECT_GT(peak(played.samples, runs[0]), 0.3);
    // The wait with the speaker off is silence, sample for sample, queued
    // behind the click while it is still queued: unless the machine kept the
    // script from coming back to the card in time.
    ASSERT_EQ(played.waits.size(), 4u);
    if (late_places(std::span(played.waits).first(3)) == 0) {
        EXPECT_NEAR((runs[1].begin - runs[0].end) / rate * 1000, 30, 2);
    }
    EXPECT_NEAR(runs[1].length_ms(), 50, 2);
    const auto tones = heard_tones(played.samples, runs[1]);
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_NEAR(tones[0].hz, 2000, 10);
}

TEST_F(SoundCardTest, TheMessageBoxWarbleIsTenTonesInOrderWithoutAGap)
{
    const auto played = play_to_file(std::vector<std::string>{"open", "sleep=100", "opened"} +
                                     warble() + std::vector<std::string>{"wait=100", "played"});
    ASSERT_EQ(played.status, 0);
    ASSERT_EQ(played.waits.size(), 11u);
    const auto tone_waits = std::span(played.waits).first(10);
    const auto runs = sound_runs(played.samples);
    ASSERT_GE(runs.size(), 1u);
    EXPECT_LE(runs.size(), 1u + late_places(tone_waits)) << "a gap in the warble";
    EXPECT_NEAR(sound_ms(runs), 500, 2);
    const auto tones = tones_of(played.samples, runs);
    ASSERT_EQ(tones.size(), 10u);
    for (int i = 1; i <= 5; ++i) {
        for (int high = 0; high < 2; ++high) {
            const auto& tone = tones[2 * (i - 1) + high];
            const double hz = (high ? 1000 : 100) * i;
            EXPECT_NEAR(tone.hz, hz, hz * 0.01) << hz << " Hz";
            EXPECT_NEAR(tone.length_ms, 50, 2) << hz << " Hz";
        }
    }
    expect_keeps_time(tone_waits, 50);
}

TEST_F(SoundCardTest, AHostThatTakesAWhileBetweenTonesStillGetsThemWithoutAGap)
{
    // Every tone starts 8 ms after the previous wait ended, as when the host
    // redraws in between: the waits make up for it instead of adding it up.
    std::vector<std::string> script{"open", "sleep=100", "opened"};
    for (const auto& tone : warble()) {
        script.push_back("sleep=8");
        script.push_back(tone);
    }
    script.push_back("wait=100");
    script.push_back("played");
    const auto played = play_to_file(script);
    ASSERT_EQ(played.status, 0);
    ASSERT_EQ(played.waits.size(), 11u);
    const auto runs = sound_runs(played.samples);
    ASSERT_GE(runs.size(), 1u);
    EXPECT_LE(runs.size(), 1u + late_places(std::span(played.waits).first(10), 8))
        << "a gap in the warble";
    EXPECT_NEAR(sound_ms(runs), 500, 2);
    EXPECT_EQ(tones_of(played.samples, runs).size(), 10u);
}

TEST_F(SoundCardTest, TheWireWarningIsTwoTonesWithTheirLengths)
{
    const auto played = play_to_file(
        {"open", "sleep=100", "opened", "tone=1200:500", "tone=1500:200", "wait=100", "played"});
    ASSERT_EQ(played.status, 0);
    ASSERT_EQ(played.waits.size(), 3u);
    const auto runs = sound_runs(played.samples);
    ASSERT_GE(runs.size(), 1u);
    EXPECT_LE(runs.size(), 1u + late_places(std::span(played.waits).first(2)));
    const auto tones = tones_of(played.samples, runs);
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_NEAR(tones[0].hz, 1200, 6);
    EXPECT_NEAR(tones[0].length_ms, 500, 2);
    EXPECT_NEAR(tones[1].hz, 1500, 8);
    EXPECT_NEAR(tones[1].length_ms, 200, 2);
}

TEST_F(SoundCardTest, WithoutASoundDeviceTonesTakeTheSameTimeInSilenceAndSayNothing)
{
    const std::vector<std::map<std::string, std::string>> devices{
        {{"SDL_AUDIODRIVER", "dummy"}},  // takes samples, plays none
        {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "pitank_no_such_pcm"}},  // cannot open
        {{"SDL_AUDIODRIVER", "pitank_no_such_driver"}},                     // cannot start
    };
    for (const auto& device : devices) {
        SCOPED_TRACE(device.begin()->second);
        const auto played =
            play(std::vector<std::string>{"tone=1000:1", "sleep=100"} + warble(), device);
        ASSERT_EQ(played.status, 0);
        EXPECT_EQ(played.errors, "");
        // Each tone ends 50 ms after the one before should have ended: a wait
        // that wakes late is made up for by the next, so the ends are checked.
        ASSERT_EQ(played.waits.size(), 11u);
        expect_keeps_time(std::span(played.waits).subspan(1), 50);
    }
}

TEST_F(SoundCardTest, SdlIsLoadedOnlyOnceTheDeviceIsWanted)
{
    // SDL brings some fifty libraries: a program that starts, or never
    // sounds, must not pay for them.
    const auto played = play({"loaded", "tone=1000:1", "loaded"}, {{"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_EQ(played.status, 0);
    EXPECT_EQ(played.sdl_loaded, (std::vector<int>{0, 1}));
}

TEST_F(SoundCardTest, SignalsStayWithTheProgram)
{
    // A terminal host must get SIGINT, SIGTERM and SIGWINCH on its own thread,
    // and Ctrl-C must keep its action: SDL would otherwise catch SIGINT and
    // SIGTERM for an event queue nobody reads.
    const auto played = play_to_file({"tone=1000:50", "signals"});
    ASSERT_EQ(played.status, 0);
    EXPECT_EQ(played.listeners, std::vector<int>{0});
    EXPECT_EQ(played.defaults, std::vector<int>{2});
}

TEST_F(SoundCardTest, ClosingInTheMiddleOfAToneDoesNotWait)
{
    // The speaker is left on with the tone's tail still queued, and the device
    // is still opening in the second script.
    for (const auto& script : {std::vector<std::string>{"open", "sleep=100", "on=440", "wait=300"},
                               std::vector<std::string>{"open"}}) {
        const auto played = play_to_file(script);
        ASSERT_EQ(played.status, 0);
        EXPECT_GE(played.destroy_ms, 0);
        EXPECT_LT(played.destroy_ms, 150);
    }
}

TEST_F(SoundCardTest, AnUnusedDeviceIsClosedSoNothingWakesAndOpensAgainForTheNextTone)
{
    // Open, the process has three threads: its own, the card's and SDL's,
    // which feeds the device. Closed, SDL's is gone.
    const auto played = play_to_file({"open", "sleep=50", "opened", "idle=400", "threads=2",
                                      "idle=1000", "tone=1000:50", "wait=100", "played"});
    ASSERT_EQ(played.status, 0);
    ASSERT_EQ(played.switches.size(), 2u);
    EXPECT_GT(played.switches[0], 50);  // open: the card's threads run every few ms
    // Closed half a second after the device was last wanted (at "opened"),
    // about 0.1 s into the wait for it; on a busy machine later, so only a
    // closing that takes much longer than that is the card's fault.
    ASSERT_EQ(played.closed_after.size(), 1u);
    EXPECT_LT(played.closed_after[0], 2000);
    EXPECT_LE(played.switches[1], 3);  // closed: only the sleeping thread itself
    // Opening again started the file afresh, with the tone in it.
    const auto runs = sound_runs(played.samples);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].length_ms(), 50, 2);
}

}  // namespace
}  // namespace pitank::test
