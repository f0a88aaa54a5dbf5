// Plays a script of speaker commands through the sound card, one device per
// process, and reports how long each step took on standard output.
//
//   open          open_in_background()
//   on=HZ, off    speaker on at HZ, speaker off
//   wait=MS       wait(MS), reported as "wait <elapsed ms>"
//   tone=HZ:MS    on, wait, off, as the program's tone does
//   sleep=MS      sleeps without the card
//   idle=MS       sleeps, reported as "switches <context switches of all threads>"
//   loaded        reported as "sdl 1" when SDL is loaded into the process, else "sdl 0"
//   signals       reported as "listeners <threads besides this one that would
//                 take SIGINT, SIGTERM, SIGHUP or SIGWINCH>" and as
//                 "defaults <how many of SIGINT and SIGTERM have their default action>"
// At the end the card is destroyed, reported as "destroy <elapsed ms>".
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/sound/sound_card.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::uint32_t number(std::string_view text)
{
    std::uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Voluntary and involuntary context switches of every thread of the process.
long context_switches()
{
    long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.find("ctxt_switches:") == std::string::npos) continue;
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

void timed_wait(pitank::SoundCard& card, std::uint32_t ms)
{
    const auto start = Clock::now();
    card.wait(ms);
    std::printf("wait %.2f\n", ms_since(start));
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
