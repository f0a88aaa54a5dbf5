#include "screen/message_box.h"

#include <algorithm>

#include "platform/console.h"
#include "screen/cells.h"
#include "screen/colour_scheme.h"
#include "screen/tone.h"
#include "text/numbers.h"

namespace pitank {

namespace {
constexpr std::uint8_t shadow = 0x07;

// Ten tones, low and high in turn, climbing: 100, 1000, 200, 2000 ... 5000 Hz.
void warble()
{
    for (std::uint16_t i = 1; i <= 5; ++i) {
        tone(static_cast<std::uint16_t>(100 * i), 50);
        tone(static_cast<std::uint16_t>(1000 * i), 50);
    }
    sound_off();
}
}  // namespace

void message_box(std::string_view text)
{
    text = text.substr(0, std::min<std::size_t>(text.size(), 77));
    const auto length = static_cast<std::int16_t>(std::max<std::size_t>(text.size(), 2));
    const auto x = static_cast<std::int16_t>(round_half_even((81 - length) / 2.0));
    set_window(x, 10, x + length + 1, 16);
    store_window(false);
    shadow_box(x, 10, x + length, 14, scheme.alert_attr, shadow);
    draw_frame(double_frame);
    clear_box(x + 1, 12, x + length - 1, 13, scheme.alert_text_attr);
    write_text(text);
    hide_cursor();
    warble();
    read_key();
    set_window(x, 10, x + length + 1, 16);
    store_window(true);
}

}  // namespace pitank
