// The main loop: which menu item is offered after each action, and the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/printer_port.h"
#include "platform/video.h"
#include "record/globals.h"
#include "tests/support/case_table.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_folder.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

using namespace std::string_literals;

// A printer that takes everything, or nothing while not ready.
class FakePrinter final : public PrinterPort {
public:
    void open() override {}
    int write(std::string_view bytes) override
    {
        if (!ready) return io_printer_not_ready;
        printed.append(bytes);
        return 0;
    }
    int close() override { return 0; }
    bool ready = true;
    std::string printed;
};

const std::string coil_too_thick = enter + "3\r1\r ";  // the wire cannot fit 1 cm

struct Step : NamedCase {
    std::string keys;  // after the typical design, with the menu on item 1
    int offered;
};

class NextItem : public testing::TestWithParam<Step> {};

TEST_P(NextItem, FollowsTheDesignedTable)
{
    TempFolder folder;
    ScriptedHost host(typical_entries() + GetParam().keys);
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(bar_item(), GetParam().offered);
    EXPECT_EQ(default_menu_item, GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NextItem,
    testing::Values(
        Step{"AfterTheFirstCalculation", "", 1}, Step{"CoilThatFits", coil_that_fits(), 5},
        Step{"CoilTooThick", coil_too_thick, 1},
        Step{"OutputToTheFile", coil_that_fits() + enter, 2},
        Step{"NewFrequency", down + enter + "7\r", 1},
        // The ratio refused after a new frequency: the refusal's item.
        Step{"NewFrequencyRefusedRatio", down + down + enter + "10\r " + up + enter + "14\r ", 3},
        Step{"NewLoadRefusedRatio", down + down + enter + "10\r ", 3},
        Step{"MovingTheBarIsNotRemembered", down + down + down + enter + typical_design(), 1}),
    CaseName{});

// Mend: after a refused calculation the coil design asks for the
// calculation, as before any, and the menu then offers the item that can
// mend the design rather than the coil again.
struct Refused : NamedCase {
    std::string refusing_keys;  // after the typical design, menu on item 1
    std::string to_coil_item;   // from the refusal's item up to item 1
    int mending_item;
};

class CoilAfterARefusal : public testing::TestWithParam<Refused> {};

TEST_P(CoilAfterARefusal, AsksForTheCalculationAndOffersTheMend)
{
    const Refused& c = GetParam();
    const std::string keys = typical_entries() + c.refusing_keys + " " + c.to_coil_item + enter;
    ScriptedHost host(keys);
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(screen_text(22, 12, 38), " Сначала выполните расчет П-контура ! "_cp);
    EXPECT_EQ(calc.turns, 0);
    EXPECT_EQ(calc.input_power, 0);  // the coil screen never opened

    ScriptedHost closed(keys + " ");
    ASSERT_EQ(run_keys(closed).status, 3);
    EXPECT_EQ(bar_item(), c.mending_item);
    EXPECT_EQ(default_menu_item, c.mending_item);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoilAfterARefusal,
    testing::Values(Refused{"RatioOfANewLoad", down + down + enter + "10\r", up + up, 3},
                    Refused{"InvalidEntries", down + down + down + enter + "0\r400\r12\r14.2\r75\r",
                            up + up + up, 4},
                    // L, C1 and C2 underflow to zero: refused, not shown as 0.0.
                    Refused{"UnderflowingNewFrequency", down + enter + "1e308\r", up + up + up, 4}),
    CaseName{});

TEST(MainLoop, AFirstCalculationWithTooLargeARatioOpensOnOtherLoad)
{
    ScriptedHost host("\r50\r100\r2\r14.2\r49\r ");
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(bar_item(), 3);
}

TEST(MainLoop, EscOrTheExitItemRestoresTheModeAndEndsWithZero)
{
    for (const std::string& way_out : {esc, up + enter}) {
        ScriptedHost host(typical_entries() + way_out);
        const ProgramStop stop = run_keys(host);
        EXPECT_EQ(stop.status, 0);
        EXPECT_TRUE(stop.message.empty());
        EXPECT_FALSE(video().font_loaded);
        EXPECT_EQ(screen_row(1), std::string(80, ' '));
        EXPECT_TRUE(host.script_done());
    }
}

TEST(MainLoop, PrinterOutputsLeadAsDesigned)
{
    FakePrinter printer;
    attach_printer(printer);
    const std::string printer_chosen = down + " " + enter;
    const std::string first = printer_chosen + typical_design() + coil_that_fits() + enter;
    ScriptedHost host(first);
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(bar_item(), 2);  // the first printout of the run
    EXPECT_EQ(std::count(printer.printed.begin(), printer.printed.end(), '\n'), 7);

    printer.printed.clear();
    ScriptedHost twice(first + down + down + down + enter);  // a second printout from item 5
    ASSERT_EQ(run_keys(twice).status, 3);
    EXPECT_EQ(bar_item(), 2);  // left where it was
    EXPECT_EQ(std::count(printer.printed.begin(), printer.printed.end(), '\n'), 8);
    detach_printer();
}

TEST(MainLoop, APrinterNotReadyOffersTheOutputAgain)
{
    FakePrinter printer;
    printer.ready = false;
    attach_printer(printer);
    ScriptedHost host(down + " " + enter + typical_design() + coil_that_fits() + enter + " ");
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(bar_item(), 5);
    EXPECT_TRUE(printer.printed.empty());
    detach_printer();
}

TEST(MainLoop, TheTypicalRoadWritesTheTable)
{
    TempFolder folder;
    ScriptedHost host(typical_road() + esc);
    const ProgramStop stop = run_keys(host);
    EXPECT_EQ(stop.status, 0);
    const std::string table = folder.read("result.tbl");
    EXPECT_EQ(table.size(), 7u * 155u);
    EXPECT_EQ(table.substr(table.size() - 2), "\r\n");
    const std::vector<Tone> confirmation{{500, 50}, {1000, 50}, {2000, 50}};
    ASSERT_GE(host.tones.size(), 3u);
    EXPECT_EQ(std::vector<Tone>(host.tones.end() - 3, host.tones.end()), confirmation);
}

}  // namespace
}  // namespace pitank::test
