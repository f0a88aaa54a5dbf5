// The screen as text, the way scripts and tests read it: the characters, the
// attribute bytes and the cursor of a display.
#pragma once

#include <string>

#include "platform/video.h"

namespace pitank {

// The display as UTF-8 text: 25 rows of 80 characters, an empty line, 25
// rows of attribute bytes in hex, and "cursor C R" (counted from 1).
std::string screen_dump(const VideoState& video);

}  // namespace pitank
