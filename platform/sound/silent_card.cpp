// The sound card of a build without sound: every tone is silence of its
// length, so the program keeps its time.
#include <chrono>
#include <thread>

#include "platform/sound/sound_card.h"

namespace pitank {

struct SoundCard::Device {};

SoundCard::SoundCard() = default;

SoundCard::~SoundCard() = default;

void SoundCard::open_in_background() {}

bool SoundCard::device_opens()
{
    return false;
}

void SoundCard::tone_on(std::uint16_t hz)
{
    on_ = true;
    hz_ = hz;
}

void SoundCard::tone_off()
{
    on_ = false;
}

void SoundCard::wait(std::uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace pitank
