// The whole program driven by an arbitrary key stream through the scripted
// host; the run ends when the keys run out. Every screen is checked before
// the program waits (no "inf" or "nan"), and so are the table file and the
// printed table (the header once at the start, then whole rows of 153
// characters and CR LF); the run ends with status 0 or waiting for a key.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/run.h"
#include "fuzz/fuzz_check.h"
#include "tests/hardening/checked_host.h"
#include "tests/support/temp_folder.h"

namespace {

using pitank::fuzz::require;

std::unique_ptr<pitank::test::TempFolder> folder;

// The keys as typed, but for the letters of "inf" and "nan", which become
// other letters: a typed line's echo is not a number the program shows.
std::string keys_of(const std::uint8_t* data, std::size_t size)
{
    std::string keys(reinterpret_cast<const char*>(data), size);
    for (char& k : keys) {
        switch (k) {
            case 'i':
            case 'n':
            case 'f':
            case 'a':
                k = 'x';
                break;
            case 'I':
            case 'N':
            case 'F':
            case 'A':
                k = 'X';
                break;
            default:
                break;
        }
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = std::make_unique<pitank::test::TempFolder>();  // result.tbl lands here
    std::atexit([] { folder.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::error_code ignored;
    std::filesystem::remove("result.tbl", ignored);
    pitank::hardening::TableFileCheck table;
    pitank::hardening::TablePrinter printer;
    pitank::attach_printer(printer);
    pitank::hardening::CheckedHost host(keys_of(data, size), table, printer);
    const pitank::ProgramStop stop = pitank::test::run_keys(host);
    pitank::detach_printer();
    require(stop.status != pitank::hardening::check_failed, stop.message);
    const std::string fault = table.check();
    require(fault.empty(), fault);
    require(printer.fault().empty(), printer.fault());
    require(stop.status == 0 || (stop.status == 3 && host.script_done()),
            "the run ended with status " + std::to_string(stop.status) + " " + stop.message);
    return 0;
}
