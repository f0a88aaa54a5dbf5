// Plays a script of speaker commands through the sound card, one device per
// process, and reports how long each step took on standard output.
//
//   open          open_in_background()
//   opened        device_opens(): waits until the device is open (or cannot be)
//   on=HZ, off    speaker on at HZ, speaker off
//   wait=MS       wait(MS), reported as "wait START END DELAYED_START DELAYED_END":
//                 when it began and ended, and how long the machine had kept
//                 the threads of the process from running by each of those
//                 moments (the kernel's run delay), all in ms since the
//                 script began
//   tone=HZ:MS    on, wait, off, as the program's tone does
//   sleep=MS      sleeps without the card
//   idle=MS       sleeps, reported as "switches <voluntary context switches of
//                 all threads>": each time a thread went to sleep, as one
//                 that wakes now and then does; a busy machine taking the
//                 processor from a running thread does not count
//   played        waits (10 s at most) until the disk driver's file
//                 (SDL_DISKAUDIOFILE) ends in 20 ms of silence after some
//                 sound: the card has taken every sample queued, however
//                 late a busy machine let it
//   threads=N     waits (10 s at most) until the process has no more than N
//                 threads, reported as "threads <ms waited>"
//   loaded        reported as "sdl 1" when SDL is loaded into the process, else "sdl 0"
//   signals       reported as "listeners <threads besides this one that would
//                 take SIGINT, SIGTERM, SIGHUP or SIGWINCH>" and as
//                 "defaults <how many of SIGINT and SIGTERM have their default action>"
// At the end the card is destroyed, reported as "destroy <elapsed ms>".
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sound/sound_card.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The time the threads of the process have been ready to run but kept
// waiting for a processor, in ms, added up; 0 where the kernel does not tell
// (no schedstat). The script's waits may also wait for the card's threads.
double run_delay_ms()
{
    double total_ns = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "schedstat");
        double running_ns = 0;
        double waiting_ns = 0;
        if (stat >> running_ns >> waiting_ns) total_ns += waiting_ns;
    }
    return total_ns / 1e6;
}

const Clock::time_point script_start = Clock::now();
const double delay_at_start = run_delay_ms();

std::uint32_t number(std::string_view text)
{
    std::uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Voluntary context switches of every thread of the process.
long context_switches()
{
    long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (!line.starts_with("voluntary_ctxt_switches:")) continue;
            total += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

bool default_action(int signal)
{
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

// Threads other than the calling one that leave any of the host's signals unblocked.
int signal_listeners()
{
    constexpr unsigned long host_signals =
        1ul << (SIGINT - 1) | 1ul << (SIGTERM - 1) | 1ul << (SIGHUP - 1) | 1ul << (SIGWINCH - 1);
    int listeners = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == std::to_string(gettid())) continue;
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (!line.starts_with("SigBlk:")) continue;
            const unsigned long blocked = std::stoul(line.substr(7), nullptr, 16);
            if ((blocked & host_signals) != host_signals) ++listeners;
        }
    }
    return listeners;
}

bool sdl_loaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libSDL2") != std::string::npos) return true;
    }
    return false;
}

// True when the raw float samples of the file end in silence of
// `silence` samples after a sample that is not.
bool ends_in_silence(const char* file, std::size_t silence)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    float sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    const auto last_sound =
        std::find_if(samples.rbegin(), samples.rend(), [](float s) { return s != 0; });
    return last_sound != samples.rend() &&
           static_cast<std::size_t>(last_sound - samples.rbegin()) >= silence;
}

std::size_t thread_count()
{
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

void await_threads(std::size_t most)
{
    const auto start = Clock::now();
    while (thread_count() > most && Clock::now() < start + std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::printf("threads %.2f\n", ms_since(start));
}

void await_played()
{
    const char* file = std::getenv("SDL_DISKAUDIOFILE");
    if (file == nullptr) return;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!ends_in_silence(file, 48000 / 50) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void timed_wait(pitank::SoundCard& card, std::uint32_t ms)
{
    const double delayed_start = run_delay_ms() - delay_at_start;
    const double start = ms_since(script_start);
    card.wait(ms);
    const double end = ms_since(script_start);
    std::printf("wait %.3f %.3f %.3f %.3f\n", start, end, delayed_start,
                run_delay_ms() - delay_at_start);
}

}  // namespace

int main(int argc, char** argv)
{
    std::optional<pitank::SoundCard> card(std::in_place);
    for (int i = 1; i < argc; ++i) {
        const std::string_view step = argv[i];
        const auto equals = step.find('=');
        const std::string_view name = step.substr(0, equals);
        const std::string_view value = equals == step.npos ? "" : step.substr(equals + 1);
        if (name == "open") {
            card->open_in_background();
        } else if (name == "opened") {
            card->device_opens();
        } else if (name == "on") {
            card->tone_on(static_cast<std::uint16_t>(number(value)));
        } else if (name == "off") {
            card->tone_off();
        } else if (name == "wait") {
            timed_wait(*card, number(value));
        } else if (name == "tone") {
            const auto colon = value.find(':');
            card->tone_on(static_cast<std::uint16_t>(number(value.substr(0, colon))));
            timed_wait(*card, number(value.substr(colon + 1)));
            card->tone_off();
        } else if (name == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(number(value)));
        } else if (name == "idle") {
            const long before = context_switches();
            std::this_thread::sleep_for(std::chrono::milliseconds(number(value)));
            std::printf("switches %ld\n", context_switches() - before);
        } else if (name == "signals") {
            std::printf("listeners %d\n", signal_listeners());
            std::printf("defaults %d\n", default_action(SIGINT) + default_action(SIGTERM));
        } else if (name == "threads") {
            await_threads(number(value));
        } else if (name == "played") {
            await_played();
        } else if (name == "loaded") {
            std::printf("sdl %d\n", sdl_loaded() ? 1 : 0);
        } else {
            std::fprintf(stderr, "unknown step %s\n", argv[i]);
            return 2;
        }
    }
    const auto start = Clock::now();
    card.reset();
    std::printf("destroy %.2f\n", ms_since(start));
    return 0;
}
