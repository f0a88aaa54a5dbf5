// Plays a script of speaker commands through the sound card, one device per
// process, and reports how long each step took on standard output.
//
//   open          open_in_background()
//   on=HZ, off    speaker on at HZ, speaker off
//   wait=MS       wait(MS), reported as "wait <elapsed ms>"
//   tone=HZ:MS    on, wait, off, as the program's tone does
//   sleep=MS      sleeps without the card
//   idle=MS       sleeps, reported as "switches <context switches of all threads>"
// At the end the card is destroyed, reported as "destroy <elapsed ms>".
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
