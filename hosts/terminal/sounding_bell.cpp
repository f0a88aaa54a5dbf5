#include "hosts/terminal/sounding_bell.h"

namespace pitank {

namespace {
// The program's soundings are made of tones of 50 ms and more; its key
// clicks last 1 and 30 ms. A bell for every click would ring at each move
// of a menu bar.
constexpr std::uint32_t shortest_sounding_tone_ms = 50;
}  // namespace

bool SoundingBell::rings(bool speaker_on, std::uint32_t ms)
{
    if (!speaker_on || ms < shortest_sounding_tone_ms || rung_) return false;
    rung_ = true;
    return true;
}

}  // namespace pitank
