// On Windows the print service is the spooler.
#include "platform/system_printer.h"

#include "platform/spooler/spooler_printer.h"

namespace pitank {

std::unique_ptr<PrinterPort> system_printer()
{
    return std::make_unique<SpoolerPrinter>();
}

}  // namespace pitank
