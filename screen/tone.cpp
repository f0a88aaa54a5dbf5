#include "screen/tone.h"

#include "platform/console.h"

namespace pitank {

void tone(std::uint16_t hz, std::uint16_t ms)
{
    sound_on(hz);
    delay_ms(ms);
    sound_off();
}

}  // namespace pitank
