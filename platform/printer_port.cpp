#include "platform/printer_port.h"

namespace pitank {

namespace {
// Stands in for "PRN" while no printer is attached: never ready.
class NoPrinter final : public PrinterPort {
public:
    void open() override {}
    int write(std::string_view) override { return io_printer_not_ready; }
    int close() override { return 0; }
};

NoPrinter no_printer;
PrinterPort* current_printer = &no_printer;
}  // namespace

void attach_printer(PrinterPort& p)
{
    current_printer = &p;
}
void detach_printer()
{
    current_printer = &no_printer;
}
PrinterPort& printer()
{
    return *current_printer;
}

}  // namespace pitank
