// The printer device "PRN" as the table writer reaches it. The real printer
// (the system's print service) and the tests' double both stand behind it.
#pragma once

#include <string_view>

namespace pitank {

// The I/O code of a printer that cannot take data.
inline constexpr int io_printer_not_ready = 160;
// The I/O code of a job that the print service gave up on after it had
// accepted it: a later write, or the close, failed.
inline constexpr int io_printer_fault = 162;

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Prepares an output; opening the device always succeeds.
    virtual void open() = 0;
    // Sends CP866 bytes; 0, or the I/O code of the failure.
    virtual int write(std::string_view bytes) = 0;
    // Ends the output; 0, or the I/O code of the failure.
    virtual int close() = 0;
};

// The printer of this run. Until one is attached, "PRN" is never ready.
void attach_printer(PrinterPort& printer);
void detach_printer();
PrinterPort& printer();

}  // namespace pitank
