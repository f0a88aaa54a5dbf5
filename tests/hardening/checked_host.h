// A scripted host that checks every screen before the program waits, and a
// printer that checks the table it is sent. The first fault ends the run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/printer_port.h"
#include "tests/hardening/program_checks.h"
#include "tests/support/scripted_host.h"

namespace pitank::hardening {

// The status of a run ended by a failed check.
inline constexpr int check_failed = 99;

// A printer that accepts every job and checks the jobs of one run together
// as one table: the header once, in the first job, then rows.
class TablePrinter final : public PrinterPort {
public:
    void open() override { job_.clear(); }
    int write(std::string_view bytes) override;
    int close() override;

    // "" or the first fault of the printed table.
    const std::string& fault() const { return fault_; }
    std::size_t rows() const { return table_.rows(); }

private:
    std::string job_;
    TableCheck table_;
    std::string fault_;
};

class CheckedHost : public test::ScriptedHost {
public:
    CheckedHost(std::string keys, TableFileCheck& table, const TablePrinter& printer)
        : ScriptedHost(std::move(keys)), table_(table), printer_(printer)
    {
    }

    // Checks the screen, the table file and the printed table; a fault ends
    // the run with status check_failed and the fault as its message.
    void show(const VideoState& video) override;
    std::uint8_t next_key() override;

    // The keys the program has read in this run.
    std::uint64_t keys_read = 0;

private:
    TableFileCheck& table_;
    const TablePrinter& printer_;
};

}  // namespace pitank::hardening
