// The video mode around the program's screens, and its font.
#pragma once

namespace pitank {

// Stores the current video mode in saved_video_mode.
void save_video_mode();
// Sets the mode saved_video_mode: clears the screen, brings back the
// display's own font.
void restore_video_mode();
// From now on codes 128-255 show the program's glyphs.
void load_font();

}  // namespace pitank
