#include "app/main_loop.h"

#include "app/main_menu.h"
#include "app/video_mode.h"
#include "coil/wire_check.h"
#include "pinet/input_form.h"
#include "pinet/solver.h"
#include "platform/program_stop.h"
#include "record/globals.h"
#include "report/result_row.h"

namespace pitank {

void main_loop()
{
    for (;;) {
        menu_choice = main_menu(default_menu_item);
        switch (menu_choice) {
            case 1:
                coil_design();
                // Without a design the item that can mend it stays offered,
                // as the refusal chose it.
                if (design_calculated) default_menu_item = wire_too_thick ? 1 : 5;
                break;
            case 2:
                read_frequency();
                solve_pi_network();
                break;
            case 3:
                read_load();
                solve_pi_network();
                break;
            case 4:
                input_form();
                solve_pi_network();
                break;
            case 5:
                output_results();
                break;
            default:
                restore_video_mode();
                halt(status_ok);
        }
    }
}

}  // namespace pitank
