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
            case coil_design_item:
                coil_design();
                // Without a design the item that can mend it stays offered,
                // as the refusal chose it.
                if (design_calculated)
                    default_menu_item = wire_too_thick ? coil_design_item : output_item;
                break;
            case other_frequency_item:
                read_frequency();
                solve_pi_network();
                break;
            case other_load_item:
                read_load();
                solve_pi_network();
                break;
            case new_calculation_item:
                input_form();
                solve_pi_network();
                break;
            case output_item:
                output_results();
                break;
            default:  // the exit item
                restore_video_mode();
                halt(status_ok);
        }
    }
}

}  // namespace pitank
