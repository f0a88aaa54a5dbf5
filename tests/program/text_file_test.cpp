// Text files, the printer device, the pending I/O code, the I/O check and
// the program stop.
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/run.h"
#include "platform/printer_port.h"
#include "platform/program_stop.h"
#include "tests/support/temp_folder.h"

namespace pitank::test {
namespace {

// A printer that records what reaches it and fails when told to.
class RecordingPrinter final : public PrinterPort {
public:
    void open() override { ++opens; }
    // A failing write records nothing and is not counted, so writes and received tell what really
    // reached the device.
    int write(std::string_view bytes) override
    {
        if (fail_writes) return io_printer_not_ready;
        received.append(bytes);
        ++writes;
        return 0;
    }
    // Counts the call even when it reports a failure, so a test can tell a failed close from one
    // that never came.
    int close() override
    {
        ++closes;
        return close_code;
    }

    bool fail_writes = false;
    int close_code = 0;
    std::string received;
    int opens = 0, writes = 0, closes = 0;
};

class TextFiles : public ::testing::Test {
protected:
    // The pending code and the attached printer belong to the whole program, not to a TextFile, so
    // each test starts from a known state.
    void SetUp() override { reset_program_state(); }
    void TearDown() override
    {
        // The test's printer is a local object that is already gone here, so the program must let
        // go of it before another test opens PRN.
        detach_printer();
        reset_io();
    }
    static void put(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps the CR LF pairs as given. The temporary stream closes at the end of
        // the statement, so the bytes are in the file before the next call opens it.
        std::ofstream(name, std::ios::binary) << bytes;
    }

    // Relative names such as "result.tbl" land in this folder. It is declared before f and so is
    // destroyed after it.
    TempFolder folder;
    TextFile f;
};

TEST_F(TextFiles, RewriteWritesLinesEndedByCrLf)
{
    assign(f, "result.tbl");
    rewrite(f);
    write_text(f, "first");
    write_line(f);
    write_text(f, "second");
    write_line(f);
    close(f);
    // One check covers the whole sequence, because the first failure's code stays pending until
    // io_result takes it.
    EXPECT_EQ(io_result(), 0);
    EXPECT_EQ(folder.read("result.tbl"), "first\r\nsecond\r\n");
}

TEST_F(TextFiles, RewriteEmptiesAnExistingFile)
{
    // The old text is longer than the new, so a file that was overwritten but not emptied would
    // show its tail.
    put("result.tbl", "old contents\r\n");
    assign(f, "result.tbl");
    rewrite(f);
    write_text(f, "new");
    close(f);
    EXPECT_EQ(io_result(), 0);
    EXPECT_EQ(folder.read("result.tbl"), "new");
}

TEST_F(TextFiles, AppendWritesAfterTheLastByte)
{
    put("result.tbl", "header\r\n");
    assign(f, "result.tbl");
    append(f);
    write_text(f, "row");
    write_line(f);
    close(f);
    EXPECT_EQ(io_result(), 0);
    EXPECT_EQ(folder.read("result.tbl"), "header\r\nrow\r\n");
}

TEST_F(TextFiles, ResetOfAMissingFileLeavesCode2)
{
    assign(f, "result.tbl");
    reset(f);
    EXPECT_EQ(io_result(), io_file_not_found);
    EXPECT_EQ(io_result(), 0) << "io_result clears the code";
    put("result.tbl", "x");
    // The failed reset did not undo the assignment: the same f opens once the file exists.
    reset(f);
    EXPECT_EQ(io_result(), 0);
    close(f);
    EXPECT_EQ(io_result(), 0);
}

TEST_F(TextFiles, AppendToAMissingFileFails)
{
    assign(f, "result.tbl");
    append(f);
    EXPECT_EQ(io_result(), io_file_not_found);
    EXPECT_FALSE(std::filesystem::exists("result.tbl"));
}

TEST_F(TextFiles, WhileACodeIsPendingEveryOperationDoesNothing)
{
    TextFile missing;
    assign(missing, "missing.tbl");
    reset(missing);  // leaves code 2 pending
    // Assigning still works while a code is pending: the rewrite after the code is taken uses this
    // name without a new assign.
    assign(f, "result.tbl");
    rewrite(f);
    write_text(f, "lost");
    write_line(f);
    close(f);
    EXPECT_FALSE(std::filesystem::exists("result.tbl"));
    EXPECT_EQ(io_result(), io_file_not_found) << "the first failure's code";
    EXPECT_EQ(io_result(), 0);
    rewrite(f);  // works again once the code has been taken
    write_text(f, "kept");
    close(f);
    EXPECT_EQ(io_result(), 0);
    EXPECT_EQ(folder.read("result.tbl"), "kept");
}

TEST_F(TextFiles, WritingAClosedFileFails)
{
    // A name has been assigned but nothing opened, which gives a different code from a missing
    // file.
    assign(f, "result.tbl");
    write_text(f, "x");
    EXPECT_EQ(io_result(), io_file_not_open);
}

TEST_F(TextFiles, PrnInAnyCaseIsThePrinter)
{
    RecordingPrinter printer;
    attach_printer(printer);
    for (const char* name : {"PRN", "prn", "Prn"}) {
        // The text is cleared for each name, while the open and close counts run on to 3.
        printer.received.clear();
        assign(f, name);
        rewrite(f);
        write_text(f, "row");
        write_line(f);
        close(f);
        EXPECT_EQ(io_result(), 0) << name;
        EXPECT_EQ(printer.received, "row\r\n") << name;
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
    }
    EXPECT_EQ(printer.opens, 3);
    EXPECT_EQ(printer.closes, 3);
}

TEST_F(TextFiles, AfterAFailedPrinterWriteTheFollowingWritesDoNothing)
{
    RecordingPrinter printer;
    attach_printer(printer);
    assign(f, "PRN");
    rewrite(f);
    write_text(f, "one");
    printer.fail_writes = true;
    write_text(f, "two");
    // The printer works again from here, yet "three" is not sent: the code left by "two" is still
    // pending and holds the later writes back.
    printer.fail_writes = false;
    write_text(f, "three");
    write_line(f);
    EXPECT_EQ(printer.received, "one");
    EXPECT_EQ(printer.writes, 1);
    EXPECT_EQ(io_result(), io_printer_not_ready);
    EXPECT_EQ(io_result(), 0);
    // The code has been taken by now, so this close reaches the device.
    close(f);
    EXPECT_EQ(printer.closes, 1) << "a close still lets the device go";
}

TEST_F(TextFiles, APrinterThatFailsAtCloseLeavesItsCode)
{
    RecordingPrinter printer;
    // The write succeeds and only the close fails, so a caller that checks before closing would
    // miss the lost output.
    printer.close_code = io_printer_not_ready;
    attach_printer(printer);
    assign(f, "PRN");
    rewrite(f);
    write_text(f, "row");
    close(f);
    EXPECT_EQ(io_result(), io_printer_not_ready);
}

TEST_F(TextFiles, WithoutAPrinterPrnIsNeverReady)
{
    assign(f, "PRN");
    // With no printer attached the failure first shows at a write, so a successful open does not
    // prove that there is a printer.
    rewrite(f);
    EXPECT_EQ(io_result(), 0) << "opening the device always succeeds";
    write_text(f, "row");
    EXPECT_EQ(io_result(), io_printer_not_ready);
    close(f);
}

TEST_F(TextFiles, TheIoCheckStopsWithTheRunTimeError)
{
    // With no code pending the check must simply return; a stop thrown here would lie outside the
    // try and fail the test.
    io_check("nothing pending");  // returns
    assign(f, "missing.tbl");
    reset(f);
    try {
        io_check("reset");
        // FAIL returns from the test rather than throwing, so it cannot end up in the catch below.
        FAIL() << "no stop";
    } catch (const ProgramStop& stop) {
        // The pending code, here 2, serves both as the exit status and as the number in the
        // message; the text given to io_check names the place.
        EXPECT_EQ(stop.status, io_file_not_found);
        EXPECT_EQ(stop.message, "Runtime error 2 at reset.\r\n");
    }
}

TEST(ProgramEnd, RunTimeErrorCarriesTheMessageAndTheCodeAsStatus)
{
    try {
        run_time_error(106, "read_real");
        FAIL() << "no stop";
    } catch (const ProgramStop& stop) {
        EXPECT_EQ(stop.status, 106);
        EXPECT_EQ(stop.message, "Runtime error 106 at read_real.\r\n");
        ::testing::internal::CaptureStdout();
        // The stop only carries its message; nothing is printed until this call, so the output is
        // captured around it alone.
        print_stop_message(stop);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Runtime error 106 at read_real.\r\n");
    }
}

TEST(ProgramEnd, HaltEndsWithTheStatusAndNoMessage)
{
    try {
        halt(0);
        FAIL() << "no stop";
    } catch (const ProgramStop& stop) {
        EXPECT_EQ(stop.status, 0);
        EXPECT_TRUE(stop.message.empty());
        ::testing::internal::CaptureStdout();
        // An empty message must print nothing at all, not even a line end.
        print_stop_message(stop);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    }
}

}  // namespace
}  // namespace pitank::test
