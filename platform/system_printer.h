// "PRN" on the system the program runs on: the user's default printer
// through the system's print service (CUPS on Linux, the spooler on Windows).
#pragma once

#include <memory>

#include "platform/printer_port.h"

namespace pitank {

// The default printer of the system's print service; asks nothing of the
// service until the first output.
std::unique_ptr<PrinterPort> system_printer();

}  // namespace pitank
