// "PRN" for the hosts: the system's print service, when this build has one.
#pragma once

#include <memory>

#include "platform/printer_port.h"

namespace pitank {

class SystemPrinter {
public:
    // Attaches the print service as "PRN"; a build without one attaches
    // nothing, and "PRN" is then never ready.
    SystemPrinter();
    // Detaches it again.
    ~SystemPrinter();
    SystemPrinter(const SystemPrinter&) = delete;
    SystemPrinter& operator=(const SystemPrinter&) = delete;

private:
    std::unique_ptr<PrinterPort> port_;
};

}  // namespace pitank
