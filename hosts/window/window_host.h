// pitank in a window: the cell screen drawn with the VGA's glyphs and
// colours, blinking as the VGA blinked, keys from the window, tones from the
// sound card.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

#include "hosts/window/screen_window.h"
#include "hosts/window/tone_waiter.h"
#include "platform/host.h"
#include "platform/render/display_font.h"
#include "platform/render/screen_renderer.h"
#include "platform/sound/sound_card.h"

namespace pitank {

class WindowHost final : public Host {
public:
    // Reads the ROM font and opens the window; the sound device waits for
    // the first tone, and is never opened when the host is silent. Throws
    // RomFontError or WindowError.
    explicit WindowHost(bool silent = false);

    void show(const VideoState& video) override;
    // The next key typed in the window. Closing the window ends the program
    // with status 0, as the exit item does.
    std::uint8_t next_key() override;
    void speaker_on(std::uint16_t hz) override
    {
        if (!silent_) sound_.tone_on(hz);
    }
    void speaker_off() override { sound_.tone_off(); }
    // Sounds the speaker's tone, if on, for ms while the window goes on
    // taking keys; closing the window ends the program when the wait is over.
    void wait(std::uint32_t ms) override;

private:
    using Clock = std::chrono::steady_clock;

    enum class Outcome { handled, quit };

    bool blink_on(Clock::time_point now) const;
    Clock::time_point next_blink_change(Clock::time_point now) const;
    // Blocks until the next window event; redraws at each blink phase
    // change meanwhile, and sleeps for good when nothing blinks.
    SDL_Event next_event();
    Outcome handle(const SDL_Event& event);
    void repaint();

    bool silent_;
    DisplayFont font_;
    SdlVideo video_;
    ScreenWindow window_;
    ScreenPainter painter_{font_};
    VideoState shown_{};
    const Clock::time_point blink_epoch_ = Clock::now();
    std::deque<std::uint8_t> keys_;
    std::vector<std::uint8_t> decoded_;
    // Last, so that the sound stops before the window closes.
    SoundCard sound_;
    ToneWaiter tones_{sound_};
};

}  // namespace pitank
