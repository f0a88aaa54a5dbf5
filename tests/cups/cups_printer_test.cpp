// CupsPrinter against a real CUPS server: with_private_cupsd.sh starts one
// with a file-backed default printer "tbl" before these tests run.
#include "platform/cups/cups_printer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/cups/private_cups.h"
#include "text/cp866.h"

namespace pitank {
namespace {

using cups_test::PrivateCups;

struct Outcome {
    std::vector<int> writes;
    int close = -1;
};

// One output: open, a write of each piece, close.
Outcome print(CupsPrinter& printer, std::initializer_list<std::string_view> pieces)
{
    Outcome outcome;
    printer.open();
    for (const auto piece : pieces) outcome.writes.push_back(printer.write(piece));
    outcome.close = printer.close();
    return outcome;
}

const Outcome printed_one{{0}, 0};
const Outcome printed_two{{0, 0}, 0};

bool operator==(const Outcome& a, const Outcome& b)
{
    return a.writes == b.writes && a.close == b.close;
}
std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    out << "writes";
    for (const int w : o.writes) out << ' ' << w;
    return out << ", close " << o.close;
}

class CupsPrinterTest : public ::testing::Test {
protected:
    PrivateCups cups;
    CupsPrinter printer;
};

TEST_F(CupsPrinterTest, EachOutputIsOneJobOfUtf8TextWithItsLineEnds)
{
    const int done = PrivateCups::jobs(CUPS_WHICHJOBS_COMPLETED);

    EXPECT_EQ(print(printer, {"│Напряжение│ анода, В "_cp, "║Емкость C1 │\r\n"_cp}), printed_two);
    ASSERT_TRUE(PrivateCups::wait_idle());
    EXPECT_EQ(cups.printed(), "│Напряжение│ анода, В ║Емкость C1 │\r\n");
    EXPECT_EQ(PrivateCups::jobs(CUPS_WHICHJOBS_COMPLETED), done + 1);
    const std::string info = cups.job_info();
    EXPECT_EQ(info.substr(0, info.find('\n')), "text/plain");
    for (const char* option : {"orientation-requested=4", "cpi=17", "lpi=8"})
        EXPECT_NE(info.find(option), std::string::npos) << option << " in " << info;

    EXPECT_EQ(print(printer, {"│ 2000.00  ║   ──     │\r\n"_cp}), printed_one);
    ASSERT_TRUE(PrivateCups::wait_idle());
    EXPECT_EQ(cups.printed(), "│ 2000.00  ║   ──     │\r\n");
    EXPECT_EQ(PrivateCups::jobs(CUPS_WHICHJOBS_COMPLETED), done + 2);
}

TEST_F(CupsPrinterTest, OutputThatWritesNothingSendsNoJob)
{
    const int all = PrivateCups::jobs(CUPS_WHICHJOBS_ALL);
    EXPECT_EQ(print(printer, {}), (Outcome{{}, 0}));
    EXPECT_EQ(PrivateCups::jobs(CUPS_WHICHJOBS_ALL), all);
}

struct NotReadyCase {
    const char* name;
    const char* tool;  // makes the printer not ready
    const char* arguments;
    const char* reason;     // what the failure says
    const char* mend_tool;  // makes it ready again ("" for the fixture)
    const char* mend_arguments;
};

// A printer that was printing in this run and then cannot take a job refuses
// the first write of the next output, sends nothing, and prints again once
// it is ready.
TEST_F(CupsPrinterTest, PrinterNotReadyRefusesTheFirstWriteAndQueuesNothing)
{
    const NotReadyCase cases[] = {
        {"stopped", "cupsdisable", "tbl", "is stopped", "cupsenable", "tbl"},
        {"rejecting jobs", "cupsreject", "tbl", "is not accepting jobs", "cupsaccept", "tbl"},
        {"no default destination", "lpadmin", "-x tbl", "no default printer", "", "add-printer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(print(printer, {"before\r\n"}), printed_one);
        ASSERT_TRUE(PrivateCups::wait_idle());

        ASSERT_TRUE(cups.tool(c.tool, c.arguments));
        const int all = PrivateCups::jobs(CUPS_WHICHJOBS_ALL);
        EXPECT_EQ(print(printer, {"header\r\n", "row\r\n"}),
                  (Outcome{{io_printer_not_ready, io_printer_not_ready}, 0}));
        EXPECT_NE(printer.failure().find(c.reason), std::string::npos) << printer.failure();
        EXPECT_EQ(PrivateCups::jobs(CUPS_WHICHJOBS_ALL), all);

        ASSERT_TRUE(*c.mend_tool ? cups.tool(c.mend_tool, c.mend_arguments)
                                 : cups.fixture(c.mend_arguments));
        EXPECT_EQ(print(printer, {"header\r\n", "row\r\n"}), printed_two);
        ASSERT_TRUE(PrivateCups::wait_idle());
        EXPECT_EQ(cups.printed(), "header\r\nrow\r\n");
        EXPECT_TRUE(printer.failure().empty()) << printer.failure();
    }
}

// With the server gone, a new output is not ready, while outputs whose jobs
// were already running fail with the printer fault, at the write that finds
// the connection broken or at the close. Their broken-off jobs, which the
// server would keep waiting for a document, are cancelled at the next output.
TEST_F(CupsPrinterTest, ServerStoppedMakesNewOutputsNotReadyAndRunningJobsFail)
{
    CupsPrinter writing;
    CupsPrinter closing;
    writing.open();
    closing.open();
    ASSERT_EQ(writing.write("started\r\n"), 0);
    ASSERT_EQ(closing.write("started\r\n"), 0);

    ASSERT_TRUE(cups.fixture("stop"));
    EXPECT_EQ(print(printer, {"header\r\n", "row\r\n"}),
              (Outcome{{io_printer_not_ready, io_printer_not_ready}, 0}));
    EXPECT_NE(printer.failure().find("cannot be reached"), std::string::npos) << printer.failure();

    // More than libcups buffers, so the write itself meets the broken connection.
    EXPECT_EQ(writing.write(std::string(100000, 'x')), io_printer_fault);
    EXPECT_EQ(writing.write("more\r\n"), io_printer_fault);
    EXPECT_EQ(writing.close(), 0);
    EXPECT_EQ(closing.close(), io_printer_fault);
    EXPECT_FALSE(closing.failure().empty());

    ASSERT_TRUE(cups.fixture("start"));
    EXPECT_EQ(PrivateCups::jobs(CUPS_WHICHJOBS_ACTIVE), 2);
    for (CupsPrinter* p : {&printer, &writing, &closing})
        EXPECT_EQ(print(*p, {"again\r\n"}), printed_one);
    ASSERT_TRUE(PrivateCups::wait_idle());
    EXPECT_EQ(cups.printed(), "again\r\n");
}

}  // namespace
}  // namespace pitank
