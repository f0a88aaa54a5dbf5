// On Linux the print service is CUPS.
#include "platform/system_printer.h"

#include "platform/cups/cups_printer.h"

namespace pitank {

std::unique_ptr<PrinterPort> system_printer()
{
    return std::make_unique<CupsPrinter>();
}

}  // namespace pitank
