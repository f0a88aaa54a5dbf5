// On Windows the print service is the spooler.
#include "platform/printer/system_printer.h"
#include "platform/spooler/spooler_printer.h"

namespace pitank {

SystemPrinter::SystemPrinter() : port_(std::make_unique<SpoolerPrinter>())
{
    attach_printer(*port_);
}

SystemPrinter::~SystemPrinter()
{
    detach_printer();
}

}  // namespace pitank
