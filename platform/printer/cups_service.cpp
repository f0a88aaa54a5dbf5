#include "platform/cups/cups_printer.h"
#include "platform/printer/system_printer.h"

namespace pitank {

SystemPrinter::SystemPrinter() : port_(std::make_unique<CupsPrinter>())
{
    attach_printer(*port_);
}

SystemPrinter::~SystemPrinter()
{
    detach_printer();
}

}  // namespace pitank
