#include "hosts/web/web_host.h"

#include <string>

#include "app/screen_font.h"
#include "platform/screen_dump.h"

namespace pitank {

WebHost::WebHost(const RomFont& rom) : font_{rom, screen_font} {}

void WebHost::show(const VideoState& video)
{
    const bool lit_changed = lit_.update(video, true);
    const bool dark_changed = dark_.update(video, false);
    const std::string text = screen_dump(video);
    browser_show(lit_.image().pixels.data(), dark_.image().pixels.data(),
                 lit_changed || dark_changed, has_blinking(video), text.c_str());
}

}  // namespace pitank
