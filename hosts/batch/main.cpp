// pitank-batch: the whole program driven by key codes on standard input.
#include "app/run.h"
#include "hosts/batch/batch_host.h"
#include "platform/printer/system_printer.h"

int main()
{
    pitank::batch::BatchHost host;
    const pitank::SystemPrinter printer;
    const pitank::ProgramStop stop = pitank::run_program(host);
    pitank::print_stop_message(stop);
    return stop.status;
}
