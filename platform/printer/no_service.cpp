// A build without a print service: "PRN" stays never ready, as it is until a
// printer is attached.
#include "platform/printer/system_printer.h"

namespace pitank {

SystemPrinter::SystemPrinter() = default;

SystemPrinter::~SystemPrinter() = default;

}  // namespace pitank
