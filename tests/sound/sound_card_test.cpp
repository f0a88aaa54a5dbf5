// The sound card end to end: scripts of tones are played by a child process
// each (SDL opens one device per process), through SDL's disk driver into a
// file that is read back, or through devices that make no sound at all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "tone_analysis.h"

extern char** environ;

namespace pitank::test {
namespace {

namespace fs = std::filesystem;

struct Played {
    int status = -1;
    std::vector<double> waits;  // ms each wait took
    std::vector<long> switches;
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

    // Plays the script through SDL's disk driver, paced in real time.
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
        double value = 0;
        while (lines >> word >> value) {
            if (word == "wait") played.waits.push_back(value);
            if (word == "switches") played.switches.push_back(static_cast<long>(value));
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

double total(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

TEST_F(SoundCardTest, AToneSoundsAtItsFrequencyForItsLengthAndLevel)
{
    const auto played = play_to_file({"open", "sleep=100", "tone=1000:50", "wait=100"});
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
    EXPECT_NEAR(played.waits[0], 50, 5);
}

TEST_F(SoundCardTest, TheFirstToneWaitsForTheDeviceAndAClickAndSilenceKeepTheirLengths)
{
    // No open beforehand: the click itself opens the device.
    const auto played = play_to_file({"tone=1000:1", "wait=30", "tone=2000:50", "wait=100"});
    ASSERT_EQ(played.status, 0);
    const auto runs = sound_runs(played.samples);
    ASSERT_EQ(runs.size(), 2u);

    EXPECT_NEAR(runs[0].length_ms(), 1, 0.05);
    EXPECT_GT(peak(played.samples, runs[0]), 0.3);
    // The wait with the speaker off is silence, sample for sample.
    EXPECT_NEAR((runs[1].begin - runs[0].end) / rate * 1000, 30, 2);
    EXPECT_NEAR(runs[1].length_ms(), 50, 2);
    const auto tones = heard_tones(played.samples, runs[1]);
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_NEAR(tones[0].hz, 2000, 10);
}

TEST_F(SoundCardTest, TheMessageBoxWarbleIsTenTonesInOrderWithoutAGap)
{
    const auto played = play_to_file(std::vector<std::string>{"open", "sleep=100"} + warble() +
                                     std::vector<std::string>{"wait=100"});
    ASSERT_EQ(played.status, 0);
    const auto runs = sound_runs(played.samples);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].length_ms(), 500, 2);
    const auto tones = heard_tones(played.samples, runs[0]);
    ASSERT_EQ(tones.size(), 10u);
    for (int i = 1; i <= 5; ++i) {
        for (int high = 0; high < 2; ++high) {
            const auto& tone = tones[2 * (i - 1) + high];
            const double hz = (high ? 1000 : 100) * i;
            EXPECT_NEAR(tone.hz, hz, hz * 0.01) << hz << " Hz";
            EXPECT_NEAR(tone.length_ms, 50, 2) << hz << " Hz";
        }
    }
    EXPECT_NEAR(total(played.waits) - 100, 500, 5);
}

TEST_F(SoundCardTest, AHostThatTakesAWhileBetweenTonesStillGetsThemWithoutAGap)
{
    // Every tone starts 4 ms after the previous wait ended, as when the host
    // redraws in between: the waits make up for it instead of adding it up.
    std::vector<std::string> script{"open", "sleep=100"};
    for (const auto& tone : warble()) {
        script.push_back("sleep=4");
        script.push_back(tone);
    }
    script.push_back("wait=100");
    const auto played = play_to_file(script);
    ASSERT_EQ(played.status, 0);
    const auto runs = sound_runs(played.samples);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].length_ms(), 500, 2);
    EXPECT_EQ(heard_tones(played.samples, runs[0]).size(), 10u);
}

TEST_F(SoundCardTest, TheWireWarningIsTwoTonesWithTheirLengths)
{
    const auto played =
        play_to_file({"open", "sleep=100", "tone=1200:500", "tone=1500:200", "wait=100"});
    ASSERT_EQ(played.status, 0);
    const auto runs = sound_runs(played.samples);
    ASSERT_EQ(runs.size(), 1u);
    const auto tones = heard_tones(played.samples, runs[0]);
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
        double end = 0;
        for (std::size_t w = 1; w < played.waits.size(); ++w) {
            end += played.waits[w];
            EXPECT_NEAR(end, 50.0 * w, 5) << "tone " << w;
        }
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
    const auto played = play_to_file(
        {"open", "sleep=50", "idle=400", "sleep=1000", "idle=1000", "tone=1000:50", "wait=100"});
    ASSERT_EQ(played.status, 0);
    ASSERT_EQ(played.switches.size(), 2u);
    EXPECT_GT(played.switches[0], 50);  // open: the card's threads run every few ms
    EXPECT_LE(played.switches[1], 3);   // closed: only the sleeping thread itself
    // Opening again started the file afresh, with the tone in it.
    const auto runs = sound_runs(played.samples);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].length_ms(), 50, 2);
}

}  // namespace
}  // namespace pitank::test
