#include "app/main_program.h"

#include "app/main_loop.h"
#include "app/main_screen.h"
#include "app/settings_dialog.h"
#include "app/video_mode.h"
#include "pinet/input_form.h"
#include "pinet/solver.h"
#include "platform/video.h"
#include "record/globals.h"

namespace pitank {

namespace {
constexpr std::uint8_t text_mode_80x25 = 3;
}

void main_program()
{
    settings_dialog();
    save_video_mode();
    bios_set_mode(text_mode_80x25);
    load_font();
    printer_header_done = false;
    wire_too_thick = false;
    default_menu_item = coil_design_item;
    circuit_box_left = 2;
    circuit_box_top = 12;
    paint_main_screen();
    input_form();
    solve_pi_network();
    main_loop();
}

}  // namespace pitank
