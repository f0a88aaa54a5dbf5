// "PRN" on today's systems: the user's default destination of the CUPS print
// service. Each output (open, writes, close) becomes one print job of plain
// UTF-8 text, laid out so that a 153-character table line fits one line of a
// landscape page.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cups/cups_handles.h"
#include "platform/printer_port.h"

namespace pitank {

class CupsPrinter final : public PrinterPort {
public:
    CupsPrinter();
    CupsPrinter(const CupsPrinter&) = delete;
    CupsPrinter& operator=(const CupsPrinter&) = delete;
    ~CupsPrinter() override;

    // Prepares a new output; nothing is asked of the print service yet.
    // From here the output's requests to the service take 10 s in all at
    // most: a service that does not answer by then is not ready.
    void open() override;
    // The first write of an output checks that the default destination is
    // ready and starts its job (else io_printer_not_ready, nothing sent);
    // every write sends its text into the job (else io_printer_fault).
    int write(std::string_view bytes) override;
    // Submits the job; io_printer_fault when the service refuses it. An
    // output that started no job, or whose failure a write has already
    // reported, closes with 0.
    int close() override;

    // Why the last output failed, as libcups told it; empty when none did.
    const std::string& failure() const { return failure_; }

private:
    enum class Stage { unstarted, printing, not_ready, failed };
    struct Job {
        std::string destination;
        int id = 0;
    };

    cups::Http connect();
    bool start_job();
    int send(std::string_view bytes);
    bool refuse(std::string_view what);
    void abandon_job();
    void cancel_left_over_jobs();

    Stage stage_ = Stage::unstarted;
    // When the output has waited for the print service long enough.
    std::chrono::steady_clock::time_point deadline_{};
    cups::Http http_;
    std::string destination_;
    int job_id_ = 0;
    std::string failure_;
    // Broken-off jobs that could not be cancelled then: the server would keep
    // them waiting for their document.
    std::vector<Job> left_over_;
};

}  // namespace pitank
