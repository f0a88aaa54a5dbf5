// The results table: cell formatting, the exact header and row, the file
// and the printer paths, and every way an output can fail.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/colour_schemes.h"
#include "app/run.h"
#include "platform/printer_port.h"
#include "record/design_record.h"
#include "record/globals.h"
#include "report/result_row.h"
#include "report/table_writer.h"
#include "table/table_append.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_folder.h"
#include "text/cp866.h"
#include "text/numbers.h"

namespace pitank {
namespace {

namespace fs = std::filesystem;
using test::Tone;

// Keeps the text of the message box row each time the program waits for a
// key, so a test can tell which box was shown.
class BoxHost : public test::ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    std::uint8_t next_key() override
    {
        boxes.push_back(test::screen_row(12));
        return ScriptedHost::next_key();
    }
    std::vector<std::string> boxes;
};

// A printer that keeps every accepted job and fails on demand.
class FakePrinter final : public PrinterPort {
public:
    void open() override
    {
        job.clear();
        broken = false;
        ++opens;
    }
    int write(std::string_view bytes) override
    {
        ++writes;
        if (not_ready) return io_printer_not_ready;
        if (fail_from_write != 0 && writes >= fail_from_write) {
            broken = true;
            return 162;
        }
        job.append(bytes);
        return 0;
    }
    // Like the print service: a job broken off by a write is dropped, and
    // its close, the failure already told, reports nothing more.
    int close() override
    {
        const bool lost = std::exchange(broken, false);
        if (lost) return 0;
        if (close_code == 0 && !job.empty()) accepted.push_back(job);
        job.clear();
        return close_code;
    }

    bool not_ready = false;
    int fail_from_write = 0;  // the first failing write, counted over the run
    int close_code = 0;
    bool broken = false;
    int opens = 0;
    int writes = 0;
    std::string job;
    std::vector<std::string> accepted;
};

const std::vector<Tone> confirm_tones{{500, 50}, {1000, 50}, {2000, 50}};

// The header as the table shows it, in UTF-8.
// clang-format off
const std::vector<std::string> header_utf8{
    "┌──────────┬────────────┬───────────┬────────────┬─────────────╥───────────┬─────────────┬───────────┬──────────────────────────────────────────────────┐",
    "│Напряжение│ Суммарный  │Добротность│  Частота,  │Сопротивление║Емкость C1 │Индуктивность│Емкость C2 │            Конструктивные параметры L            │",
    "│ анода, В │  анодный   │  контура  │    МГц     │ нагрузки, Ом║(со стороны│   L, мкГн   │(со стороны├───────────┬─────────────┬──────────┬─────────────┤",
    "│          │    ток,    │           │            │             ║ лампы ),  │             │ нагрузки),│Диам. карк.│Длина намотки│Число вит.│Диам.провода.│",
    "│          │    мА      │           │            │             ║    пФ     │             │    пФ     │    мм     │     мм      │          │     мм      │",
    "╞══════════╪════════════╪═══════════╪════════════╪═════════════╬═══════════╪═════════════╪═══════════╪═══════════╪═════════════╪══════════╪═════════════╡",
};
// clang-format on

// The row of the design that finished_design() sets, in UTF-8.
const std::string design_row_utf8 =
    "│ 2000.00  │   400.00   │  12.00    │   14.20    │   75.00    "
    " ║  151.24   │    2.39     │  504.59   │  50.00    │   70.00     │ 12.30    │    1.90     │";

bool contains(const std::vector<Tone>& tones, const std::vector<Tone>& run)
{
    return std::search(tones.begin(), tones.end(), run.begin(), run.end()) != tones.end();
}

std::string file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The lines of a CP866 text, each without its CR LF; a line without one fails.
std::vector<std::string> table_lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF";
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> as_utf8(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(test::utf8(line));
    return out;
}

// A finished design, coil included.
void finished_design()
{
    calc.anode_voltage = 2000;
    calc.anode_current = 400;
    calc.loaded_q = 12;
    calc.frequency = 14.2;
    calc.load_resistance = 75;
    calc.c1 = 151.2384;
    calc.inductance = 2.3881;
    calc.c2 = 504.5907;
    calc.former_diameter = 5;
    calc.winding_length = 7;
    calc.turns = 12.3;
    calc.wire_diameter = 1.9;
    design_calculated = true;
}

// Each test in a fresh empty folder, with the program's state as after
// start-up with the table file chosen.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_program_state();
        attach_host(host);
        attach_printer(printer);
        colour_scheme();
        output_target = 0;
        assign(result_file, "result.tbl");
        finished_design();
    }
    void TearDown() override { detach_printer(); }

    void use_printer()
    {
        output_target = 1;
        assign(result_file, "PRN");
    }

    // Whether the message box with exactly this text was shown at the n-th
    // key wait: centred by its length, it shows all but the last character
    // on its text row.
    ::testing::AssertionResult box_shown(std::size_t n, std::string_view text) const
    {
        if (n >= host.boxes.size())
            return ::testing::AssertionFailure() << "only " << host.boxes.size() << " key waits";
        const auto x = static_cast<std::size_t>(round_half_even((81.0 - text.size()) / 2));
        const std::string shown = host.boxes[n].substr(x, text.size() - 1);
        if (shown != text.substr(0, text.size() - 1))
            return ::testing::AssertionFailure() << "row 12 shows " << test::utf8(host.boxes[n]);
        return ::testing::AssertionSuccess();
    }

    BoxHost host{std::string(8, ' ')};
    FakePrinter printer;
    test::TempFolder folder;
};

constexpr std::string_view file_failed = " Ошибка записи в файл RESULT.TBL !  "_cp;
constexpr std::string_view not_ready = "      ПРИНТЕР НЕ ГОТОВ !      "_cp;
constexpr std::string_view printing_failed = " Ошибка печати !  "_cp;
constexpr std::string_view nothing_calculated = " Нет расчета для вывода !  "_cp;

TEST(FormatCell, GivesTenCharactersWithTheNumberAfterOneBlank)
{
    struct Case {
        double value;
        std::string_view cell;
    };
    const Case cases[] = {
        {2000, " 2000.00  "},        {250, " 250.00   "},
        {12.5, " 12.50    "},        {2.5, "  2.50    "},
        {-3.25, " -3.25    "},       {0.001, "  0.00    "},  // not zero: keeps its number
        {0, "   ──     "_cp},        {-0.0, "   ──     "_cp},
        {1234567.891, " 1234567.8"},                      // cut after nine characters, unmarked
        {-123456789, " -12345678"},  {50, " 50.00    "},  // a 5 cm former as millimetres
    };
    for (const Case& c : cases) {
        const std::string cell = format_cell(c.value);
        EXPECT_EQ(cell, c.cell) << c.value;
        EXPECT_EQ(cell.size(), 10u) << c.value;
    }
}

TEST_F(ReportTest, HeaderAndRowAreTheTableLinesExactly)
{
    ASSERT_NO_FATAL_FAILURE(output_results());
    const std::string bytes = file_bytes("result.tbl");
    const auto lines = table_lines(bytes);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(bytes.size(), 7u * 155);
    for (const auto& line : lines) EXPECT_EQ(line.size(), 153u);
    const auto text = as_utf8(lines);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(text[i], header_utf8[i]) << "header line " << i + 1;
    EXPECT_EQ(text[6], design_row_utf8);

    const std::string& row = lines[6];
    EXPECT_EQ(static_cast<std::uint8_t>(row[0]), 0xB3);
    EXPECT_EQ(static_cast<std::uint8_t>(row[63]), 0xBA);
    // Every border of the row stands under a joint of the header's last line,
    // and the header has no joint anywhere else.
    const std::string& rule = lines[5];
    for (std::size_t i = 0; i < 153; ++i) {
        const auto r = static_cast<std::uint8_t>(row[i]);
        const bool row_border = r == 0xB3 || r == 0xBA;
        const bool joint = static_cast<std::uint8_t>(rule[i]) != 0xCD;
        EXPECT_EQ(row_border, joint) << "position " << i + 1;
    }
}

// Where each cell's number text (blank-padded to five) starts in a row.
constexpr int number_positions[12] = {3, 16, 28, 41, 54, 67, 80, 93, 105, 118, 130, 143};

TEST_F(ReportTest, NumbersAndZeroMarksStandAtTheSamePositionsInEveryRow)
{
    for (double* q : {&calc.anode_voltage, &calc.anode_current, &calc.loaded_q, &calc.frequency,
                      &calc.load_resistance, &calc.c1, &calc.inductance, &calc.c2, &calc.turns,
                      &calc.wire_diameter})
        *q = 1000;
    calc.former_diameter = calc.winding_length = 100;  // cm: 1000 mm in the table
    output_results();
    calc = CalcState{};  // a design whose every quantity is zero
    output_results();
    const auto lines = table_lines(file_bytes("result.tbl"));
    ASSERT_EQ(lines.size(), 8u);
    const std::string& numbers = lines[6];
    const std::string& zeros = lines[7];
    ASSERT_EQ(zeros.size(), 153u);
    for (const int at : number_positions) {
        EXPECT_EQ(numbers.substr(at - 2, 9), " 1000.00 ") << at;
        // The zero mark is the cell's fourth and fifth characters.
        EXPECT_EQ(zeros.substr(at - 2, 10), "   ──     "_cp) << at;
    }
    const auto border = [](char c) { return c == '\xB3' || c == '\xBA'; };
    for (std::size_t i = 0; i < 153; ++i)
        EXPECT_EQ(border(zeros[i]), border(numbers[i])) << "position " << i + 1;
}

TEST_F(ReportTest, FirstOutputCreatesTheTableSecondAppendsOneRow)
{
    default_menu_item = 5;
    output_results();
    EXPECT_EQ(host.tones, confirm_tones);
    EXPECT_EQ(default_menu_item, 2);
    EXPECT_TRUE(host.boxes.empty());
    ASSERT_EQ(table_lines(file_bytes("result.tbl")).size(), 7u);

    output_results();
    const auto lines = table_lines(file_bytes("result.tbl"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[7], lines[6]);       // the same design gives the same row
    EXPECT_EQ(calc.former_diameter, 5);  // the output changes no quantity
    EXPECT_EQ(calc.winding_length, 7);
}

TEST_F(ReportTest, ExistingTableGetsOnlyTheRowEmptyOneGetsTheHeader)
{
    const std::string earlier = "rows of an earlier run\r\n";
    std::ofstream("result.tbl", std::ios::binary) << earlier;
    output_results();
    std::string bytes = file_bytes("result.tbl");
    ASSERT_EQ(bytes.size(), earlier.size() + 155);
    EXPECT_EQ(bytes.substr(0, earlier.size()), earlier);
    EXPECT_EQ(test::utf8(table_lines(bytes).back()), design_row_utf8);

    std::ofstream("result.tbl", std::ios::binary | std::ios::trunc);
    output_results();
    const auto text = as_utf8(table_lines(file_bytes("result.tbl")));
    ASSERT_EQ(text.size(), 7u);
    EXPECT_EQ(text[0], header_utf8[0]);
    EXPECT_EQ(text[6], design_row_utf8);
}

// A writer that was stopped in the middle of its output (SIGKILL, a power
// cut) may leave a torn row or a torn header: the next output cuts it off
// first; a whole row that lost its line end gets it back. What ends otherwise
// without a line end is no torn row and stays.
TEST_F(ReportTest, ATornEndIsCutOffBeforeTheRowAndOtherEndsStay)
{
    output_results();
    const std::string table = file_bytes("result.tbl");
    const std::string header = table.substr(0, 6 * 155);
    const std::string row = table.substr(6 * 155);
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"a torn row", table + row.substr(0, 70), table + row},
        {"a row and a lone CR", table + row.substr(0, 154), table + row + row},
        {"a whole row without its line end", table + row.substr(0, 153), table + row + row},
        {"a torn header", header.substr(0, 500), table},
        {"a torn header line", header.substr(0, 155 + 40), table},
        {"a last line that is no row", table + "note", table + "note" + row},
        {"a row torn and written over", table + row.substr(0, 70) + "x",
         table + row.substr(0, 70) + "x" + row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream("result.tbl", std::ios::binary | std::ios::trunc) << c.before;
        default_menu_item = 5;
        output_results();
        EXPECT_EQ(file_bytes("result.tbl"), c.after);
        EXPECT_EQ(default_menu_item, 2);
    }
}

// pitank-calc adds rows only to a table: a file that does not begin with the
// header or does not end with a line end is left as it is, torn end and all.
TEST_F(ReportTest, OnlyATableTakesRowsWhenOnlyTablesAreAsked)
{
    const ResultRow row =
        design::table_row(calc_entries(), calc_network(), calc_coil_sizes(), calc_coil());
    const std::string csv = "V,I\r\n2000,400\r\n";
    const std::string torn = "\xb3  20";
    struct Case {
        const char* name;
        std::string before;
        design::TableFault fault;
    };
    const Case cases[] = {
        {"csv", csv, design::TableFault::no_header},
        {"csv and a torn row", csv + torn, design::TableFault::no_header},
        {"cp1251 without a line end", "\xcf\xf0\xe8", design::TableFault::no_header},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream("result.tbl", std::ios::binary | std::ios::trunc) << c.before;
        const TableOutput output =
            append_to_table("result.tbl", std::span(&row, 1), TableFiles::tables);
        EXPECT_EQ(output.outcome, TableOutcome::not_a_table);
        EXPECT_EQ(output.fault, c.fault);
        EXPECT_EQ(file_bytes("result.tbl"), c.before);
    }
    fs::remove("result.tbl");
    EXPECT_EQ(append_to_table("result.tbl", std::span(&row, 1), TableFiles::tables).outcome,
              TableOutcome::written);
    const std::string table = file_bytes("result.tbl");
    std::ofstream("result.tbl", std::ios::binary | std::ios::app) << "note";
    const TableOutput output =
        append_to_table("result.tbl", std::span(&row, 1), TableFiles::tables);
    EXPECT_EQ(output.fault, design::TableFault::no_line_end);
    EXPECT_EQ(file_bytes("result.tbl"), table + "note");
}

// Lets writes to files stop at a size; back on leaving. SIGXFSZ keeps its
// default action, which ends the process: the writer itself must take the
// limit as a write error, as it takes a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

// A Unix socket at the path: a file that exists but cannot be opened.
void make_socket(const char* path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// What a failed output must leave: the file as it was, the message, Enter on
// the output item, no confirmation.
TEST_F(ReportTest, UnwritableTableStaysAsItWasAndIsReported)
{
    struct Fault {
        const char* name;
        void (*make)();
        void (*check)();
    };
    const Fault faults[] = {
        {"disk full", [] { fs::create_symlink("/dev/full", "result.tbl"); },
         [] { EXPECT_EQ(fs::read_symlink("result.tbl"), "/dev/full"); }},
        {"a folder of that name",
         [] {
             fs::create_directory("result.tbl");
             std::ofstream("result.tbl/inside") << "kept";
         },
         [] {
             EXPECT_TRUE(fs::is_directory("result.tbl"));
             EXPECT_EQ(file_bytes("result.tbl/inside"), "kept");
         }},
        {"cannot be opened for reading (symlink loop)",
         [] { fs::create_symlink("result.tbl", "result.tbl"); },
         [] { EXPECT_TRUE(fs::is_symlink("result.tbl")); }},
        {"cannot be opened for reading (socket)", [] { make_socket("result.tbl"); },
         [] { EXPECT_TRUE(fs::is_socket("result.tbl")); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        reset_program_state();
        attach_host(host);
        colour_scheme();
        assign(result_file, "result.tbl");
        finished_design();
        host = BoxHost(" ");
        fault.make();
        default_menu_item = 2;

        output_results();

        fault.check();
        EXPECT_TRUE(box_shown(0, file_failed));
        EXPECT_EQ(default_menu_item, 5);
        EXPECT_FALSE(contains(host.tones, confirm_tones));
        fs::remove_all("result.tbl");
    }
}

// An existing table that cannot be read but could be written: the design
// would have emptied it with every row in it. Root reads every file, so a
// root run checks it as an ordinary user in a child process.
TEST_F(ReportTest, TableThatCannotBeReadIsNeverEmptied)
{
    const std::string rows = "rows of many runs\r\n";
    std::ofstream("result.tbl", std::ios::binary) << rows;
    fs::permissions("result.tbl", fs::perms::owner_write);
    const bool root = ::geteuid() == 0;
    if (root) {
        constexpr uid_t nobody = 65534;
        ASSERT_EQ(::chown("result.tbl", nobody, nobody), 0);
        fs::permissions(folder.path(), fs::perms::all);
    }
    if (!root) {
        output_results();
        EXPECT_TRUE(box_shown(0, file_failed));
        EXPECT_EQ(default_menu_item, 5);
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
            output_results();
            ::_exit(box_shown(0, file_failed) ? default_menu_item : 101);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 100) GTEST_SKIP() << "cannot become an ordinary user";
        EXPECT_EQ(WEXITSTATUS(status), 5) << "the next menu item (101: no message box)";
    }
    fs::permissions("result.tbl", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(file_bytes("result.tbl"), rows);
}

TEST_F(ReportTest, FailedWriteCutsAnExistingTableBackAndRemovesANewOne)
{
    const std::string earlier = std::string(400, 'x') + "\r\n";
    std::ofstream("result.tbl", std::ios::binary) << earlier;
    {
        const FileSizeLimit limit(earlier.size() + 100);  // the row stops short
        output_results();
    }
    EXPECT_EQ(file_bytes("result.tbl"), earlier);
    EXPECT_TRUE(box_shown(0, file_failed));
    EXPECT_EQ(default_menu_item, 5);

    fs::remove("result.tbl");
    {
        const FileSizeLimit limit(500);  // the header stops short
        output_results();
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status("result.tbl")));
    EXPECT_TRUE(box_shown(1, file_failed));
    EXPECT_FALSE(contains(host.tones, confirm_tones));

    output_results();  // Enter on the output item tries again, now with room
    EXPECT_EQ(table_lines(file_bytes("result.tbl")).size(), 7u);
    EXPECT_EQ(default_menu_item, 2);
    EXPECT_TRUE(contains(host.tones, confirm_tones));
}

TEST_F(ReportTest, FolderRemovedWhileRunningIsAFailedOutput)
{
    const fs::path gone = folder.path() / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);

    output_results();

    EXPECT_TRUE(box_shown(0, file_failed));
    EXPECT_EQ(default_menu_item, 5);
    EXPECT_FALSE(fs::exists(gone));
}

TEST_F(ReportTest, NothingIsOutputWithoutACalculatedDesign)
{
    design_calculated = false;
    default_menu_item = 1;
    output_results();
    EXPECT_TRUE(box_shown(0, nothing_calculated));
    EXPECT_FALSE(fs::exists("result.tbl"));
    EXPECT_EQ(default_menu_item, 1);

    use_printer();
    output_results();
    EXPECT_TRUE(box_shown(1, nothing_calculated));
    EXPECT_EQ(printer.opens, 0);
    EXPECT_EQ(default_menu_item, 1);
}

TEST_F(ReportTest, PrinterGetsTheHeaderOncePerRun)
{
    use_printer();
    default_menu_item = 5;
    output_results();
    ASSERT_EQ(printer.accepted.size(), 1u);
    const auto first = as_utf8(table_lines(printer.accepted[0]));
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first[0], header_utf8[0]);
    EXPECT_EQ(first[5], header_utf8[5]);
    EXPECT_EQ(first[6], design_row_utf8);
    EXPECT_TRUE(printer_header_done);
    EXPECT_EQ(default_menu_item, 2);

    default_menu_item = 5;  // as after a new coil design
    output_results();
    ASSERT_EQ(printer.accepted.size(), 2u);
    EXPECT_EQ(as_utf8(table_lines(printer.accepted[1])), std::vector{design_row_utf8});
    EXPECT_EQ(default_menu_item, 5);  // left as it was
    EXPECT_TRUE(host.tones.empty());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(fs::exists("result.tbl"));
}

TEST_F(ReportTest, PrinterNotReadyForTheHeaderIsToldAndTheHeaderComesNextTime)
{
    use_printer();
    printer.not_ready = true;
    default_menu_item = 2;
    output_results();
    EXPECT_TRUE(box_shown(0, not_ready));
    EXPECT_EQ(default_menu_item, 5);
    EXPECT_FALSE(printer_header_done);
    EXPECT_TRUE(printer.accepted.empty());

    printer.not_ready = false;
    output_results();
    ASSERT_EQ(printer.accepted.size(), 1u);
    EXPECT_EQ(table_lines(printer.accepted[0]).size(), 7u);
    EXPECT_EQ(default_menu_item, 2);
    EXPECT_TRUE(printer_header_done);
}

// Mend: a printer that goes off line after the header was printed is told
// as not ready, like one that was never ready.
TEST_F(ReportTest, PrinterNotReadyAfterTheHeaderIsToldAsNotReady)
{
    use_printer();
    output_results();
    ASSERT_TRUE(printer_header_done);
    printer.not_ready = true;
    for (std::size_t n = 0; n < 2; ++n) {
        output_results();
        EXPECT_TRUE(box_shown(n, not_ready));
        EXPECT_EQ(default_menu_item, 5);
    }
    EXPECT_EQ(printer.accepted.size(), 1u);
}

TEST_F(ReportTest, PrinterFailingOnTheRowOrTheCloseSendsTheHeaderAgain)
{
    use_printer();
    constexpr int header_writes = 6 * 2;          // each line as two writes
    printer.fail_from_write = header_writes + 1;  // the header goes, the row does not
    output_results();
    EXPECT_TRUE(box_shown(0, printing_failed));
    EXPECT_EQ(default_menu_item, 5);
    EXPECT_FALSE(printer_header_done);
    EXPECT_TRUE(printer.accepted.empty());

    printer.fail_from_write = 0;
    printer.close_code = 162;  // the job is refused at the end
    output_results();
    EXPECT_TRUE(box_shown(1, printing_failed));
    EXPECT_EQ(default_menu_item, 5);
    EXPECT_FALSE(printer_header_done);

    printer.close_code = 0;
    output_results();
    ASSERT_EQ(printer.accepted.size(), 1u);
    EXPECT_EQ(table_lines(printer.accepted[0]).size(), 7u);
    EXPECT_TRUE(printer_header_done);
    EXPECT_EQ(default_menu_item, 2);

    printer.fail_from_write = printer.writes + 1;  // a later row fails
    output_results();
    EXPECT_TRUE(box_shown(2, printing_failed));
    EXPECT_EQ(default_menu_item, 5);
    EXPECT_TRUE(printer_header_done);  // the header did go out with an accepted job
    EXPECT_EQ(printer.accepted.size(), 1u);
}

// The table through the whole program, from the first key to the menu.
namespace run {

using test::down;
using test::enter;
using test::esc;
using test::ScriptedHost;

TEST(ReportRun, ASecondRunAppendsItsRowBelowTheFirstRunsTable)
{
    test::TempFolder folder;
    for (int run = 0; run < 2; ++run) {
        ScriptedHost host(test::typical_road() + esc);
        ASSERT_EQ(test::run_keys(host).status, 0);
    }
    const auto lines = table_lines(folder.read("result.tbl"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(test::utf8(lines[0]), header_utf8[0]);
    EXPECT_EQ(lines[7], lines[6]);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(test::utf8(lines[i]), header_utf8[i]);
}

TEST(ReportRun, AfterARefusedCalculationTheOldResultsAreNotOutput)
{
    test::TempFolder folder;
    // A design with its coil (menu on item 5), then a load whose ratio is
    // refused (its box, a key; menu on item 3), then item 5 and Enter.
    BoxHost host(test::typical_entries() + test::coil_that_fits() + test::up + test::up + enter +
                 "10\r " + down + down + enter + " ");
    ASSERT_EQ(test::run_keys(host).status, 3);
    ASSERT_GE(host.boxes.size(), 2u);
    const std::string shown = test::utf8(host.boxes[host.boxes.size() - 2]);
    EXPECT_NE(shown.find("Нет расчета для вывода !"), std::string::npos) << shown;
    EXPECT_FALSE(fs::exists("result.tbl"));
    EXPECT_EQ(default_menu_item, 3);
}

TEST(ReportRun, AFailedOutputLeavesTheMenuOnTheOutputItem)
{
    test::TempFolder folder;
    fs::create_directory("result.tbl");
    BoxHost host(test::typical_road() + " ");
    ASSERT_EQ(test::run_keys(host).status, 3);
    ASSERT_GE(host.boxes.size(), 2u);
    const std::string shown = test::utf8(host.boxes[host.boxes.size() - 2]);
    EXPECT_NE(shown.find("Ошибка записи в файл RESULT.TBL !"), std::string::npos) << shown;
    EXPECT_EQ(default_menu_item, 5);
    EXPECT_TRUE(fs::is_directory("result.tbl"));
}

}  // namespace run

}  // namespace
}  // namespace pitank
