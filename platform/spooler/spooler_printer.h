// "PRN" on Windows: the user's default printer through the spooler. Each
// output (open, writes, close) becomes one print job of the table's text,
// drawn in a fixed-pitch font on landscape pages so that a 153-character
// line fits one printed line.
#pragma once

#include <string>
#include <string_view>

#include "platform/printer_port.h"

namespace pitank {

class SpoolerPrinter final : public PrinterPort {
public:
    // Prepares a new output; nothing is asked of the spooler yet.
    void open() override;
    // The first write of an output checks that there is a default printer
    // and that it is neither paused nor offline (else io_printer_not_ready,
    // and the output sends nothing); the text is kept for the job.
    int write(std::string_view bytes) override;
    // Prints the output's text as one job; io_printer_fault when the spooler
    // or the driver refuses it. An output that wrote nothing closes with 0.
    int close() override;

private:
    enum class Stage { unstarted, collecting, not_ready };

    Stage stage_ = Stage::unstarted;
    std::wstring printer_name_;
    std::string text_;  // CP866, lines ended by CR LF
};

}  // namespace pitank
