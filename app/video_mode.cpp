#include "app/video_mode.h"

#include "platform/video.h"
#include "record/globals.h"

namespace pitank {

void save_video_mode()
{
    saved_video_mode = bios_get_mode();
}
void restore_video_mode()
{
    bios_set_mode(saved_video_mode);
}
void load_font()
{
    bios_load_font();
}

}  // namespace pitank
