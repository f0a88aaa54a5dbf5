#include "app/run.h"

#include "app/main_program.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/printer_port.h"
#include "platform/text_file.h"
#include "platform/video.h"
#include "record/globals.h"
#include "screen/cells.h"

namespace pitank {

ProgramStop run_program(Host& h)
{
    attach_host(h);
    try {
        main_program();
    } catch (const ProgramStop& stop) {
        return stop;
    }
}

void reset_program_state()
{
    reset_video();
    reset_console();
    reset_io();
    reset_typed_input();
    screen_save_buffer.fill(0);
    reset_globals();
}

}  // namespace pitank
