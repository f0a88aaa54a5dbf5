// pitank-batch: the whole program driven by key codes on standard input.
#include "app/run.h"
#include "hosts/batch/batch_host.h"
#include "platform/standard_streams.h"
#include "platform/system_printer.h"

int main()
{
    pitank::use_binary_streams();
    pitank::batch::BatchHost host;
    const auto printer = pitank::system_printer();
    pitank::attach_printer(*printer);
    const pitank::ProgramStop stop = pitank::run_program(host);
    pitank::print_stop_message(stop);
    return stop.status;
}
