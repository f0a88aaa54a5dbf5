// Running the whole program on a host.
#pragma once

#include "platform/host.h"
#include "platform/program_stop.h"

namespace pitank {

// Runs the program on the host until it ends and returns how it ended: the
// exit status and, for a stop by run-time error, the message. The host gives
// its terminal or window back, then calls print_stop_message and exits with
// the status.
ProgramStop run_program(Host& host);

// Puts every global of the program back to its start value (all zero, as in
// a fresh process), so that one process can run the program several times.
void reset_program_state();

}  // namespace pitank
