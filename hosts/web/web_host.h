// pitank in the page: the cell screen drawn with the VGA's glyphs and
// colours into pictures the page shows, keys from the page, tones and waits
// from the page's audio and timers.
#pragma once

#include <cstdint>

#include "hosts/web/browser_imports.h"
#include "platform/host.h"
#include "platform/render/display_font.h"
#include "platform/render/screen_renderer.h"

namespace pitank {

class WebHost final : public Host {
public:
    // Draws with the ROM font and the program's glyphs.
    explicit WebHost(const RomFont& rom);

    // Draws the display in both blink phases and hands it to the page.
    void show(const VideoState& video) override;
    // The next key the page hands over; the page's input never ends.
    std::uint8_t next_key() override { return static_cast<std::uint8_t>(browser_next_key()); }
    // The tone through the page's audio, silent until the user's first key.
    void speaker_on(std::uint16_t hz) override { browser_speaker_on(hz); }
    void speaker_off() override { browser_speaker_off(); }
    // Waits on the page's timer, the tone sounding meanwhile.
    void wait(std::uint32_t ms) override { browser_wait(ms); }

private:
    DisplayFont font_;
    ScreenPainter lit_{font_};
    ScreenPainter dark_{font_};
};

}  // namespace pitank
