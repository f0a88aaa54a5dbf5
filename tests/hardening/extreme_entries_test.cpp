// Entries at the edge of the double range, typed where the program accepts
// them: whatever the program then does with them, no screen shows "inf" or
// "nan" and no table gets a row that is not whole numbers.
#include <gtest/gtest.h>

#include <string>

#include "platform/printer_port.h"
#include "tests/hardening/checked_host.h"
#include "tests/support/temp_folder.h"

namespace pitank::hardening {
namespace {

using test::down;
using test::enter;

struct Case {
    const char* name;
    std::string settings;  // the keys of the settings dialog
    std::string coil;      // former diameter and winding length, in cm
};

// A coil size just below the largest double is finite, and so are the turns
// and the wire, but the table gives it in millimetres, ten times as much,
// which is no longer finite: the coil design refuses such sizes.
TEST(ExtremeEntries, CoilSizesWhoseMillimetresOverflowAreNeverWritten)
{
    const Case cases[] = {
        {"former diameter to the file", enter, "2e307\r7\r"},
        {"winding length to the file", enter, "5\r2e307\r"},
        {"former diameter to the printer", down + " " + enter, "1.7e308\r7\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        TableFileCheck table;
        TablePrinter printer;
        attach_printer(printer);
        // The design, the coil and a key, then Enter on whatever the menu offers.
        CheckedHost host(c.settings + test::typical_design() + enter + c.coil + " " + enter, table,
                         printer);
        const ProgramStop stop = test::run_keys(host);
        detach_printer();
        EXPECT_EQ(stop.status, 3) << stop.message;
        EXPECT_EQ(table.check(), "");
        EXPECT_EQ(printer.fault(), "");
    }
}

}  // namespace
}  // namespace pitank::hardening
