// Faults of the file system under the whole program, of the kinds that root
// meets too: a full disk, a folder where the table should be, the table
// removed between two outputs, and the current folder removed while the
// program runs. A failed output is told in its message box, leaves nothing
// half-written, offers the output again, and works once the fault is gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "record/globals.h"
#include "tests/hardening/program_checks.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_folder.h"
#include "text/cp866.h"

namespace pitank::hardening {
namespace {

namespace fs = std::filesystem;
using test::down;
using test::enter;

// Keys, each piece after an action on the file system.
struct Step {
    std::function<void()> before;
    std::string keys;
};

// Runs each step's action when the program reads the step's first key, and
// keeps the screen's message box row at every key wait.
class FaultHost : public test::ScriptedHost {
public:
    explicit FaultHost(std::vector<Step> steps) : steps_(std::move(steps))
    {
        for (const Step& step : steps_) {
            starts_.push_back(keys_total_);
            keys_total_ += step.keys.size();
            type(step.keys);
        }
    }
    std::uint8_t next_key() override
    {
        for (std::size_t i = 0; i < steps_.size(); ++i)
            if (starts_[i] == read_ && steps_[i].before) steps_[i].before();
        ++read_;
        box_rows.push_back(test::screen_row(12));
        return ScriptedHost::next_key();
    }
    std::vector<std::string> box_rows;

private:
    std::vector<Step> steps_;
    std::vector<std::size_t> starts_;
    std::size_t keys_total_ = 0;
    std::size_t read_ = 0;
};

// The keys of a whole design with its coil, up to the menu on the output.
std::string designed()
{
    return test::typical_entries() + test::coil_that_fits();
}
// From the menu on item 2 (after an output) to the output again.
const std::string output_again = down + down + down + enter;
const std::string close_box = " ";

constexpr std::string_view write_failed = "Ошибка записи в файл RESULT.TBL !"_cp;

int boxes_shown(const FaultHost& host)
{
    int n = 0;
    for (const std::string& row : host.box_rows)
        n += row.find(write_failed) != std::string::npos ? 1 : 0;
    return n;
}

std::string file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The number of rows of a whole, well-formed table file; -1 when it is not.
int table_rows(const fs::path& path)
{
    TableCheck table;
    const std::string bytes = file_bytes(path);
    if (!table.add(bytes).empty() || !table.whole_lines().empty() || bytes.size() < 6 * 155)
        return -1;
    return static_cast<int>(table.rows());
}

struct Outcome {
    int status;
    int boxes;
    std::int16_t offered;
    bool bar_on_offered;
    int confirmations;
};

Outcome run(const std::vector<Step>& steps)
{
    FaultHost host(steps);
    const int status = test::run_keys(host).status;
    int confirmations = 0;
    for (std::size_t i = 0; i + 2 < host.tones.size(); ++i)
        confirmations += host.tones[i] == test::Tone{500, 50} &&
                         host.tones[i + 1] == test::Tone{1000, 50} &&
                         host.tones[i + 2] == test::Tone{2000, 50};
    return {status, boxes_shown(host), default_menu_item, test::bar_item() == default_menu_item,
            confirmations};
}

TEST(FileFaults, FullDiskIsToldTwiceLeavesTheLinkAndWorksOnceThereIsRoom)
{
    test::TempFolder folder;
    fs::create_symlink("/dev/full", "result.tbl");
    const Outcome failing = run({{{}, designed() + enter + close_box + enter + close_box}});
    EXPECT_EQ(failing.status, 3);
    EXPECT_EQ(failing.boxes, 2);
    EXPECT_EQ(failing.offered, 5);
    EXPECT_TRUE(failing.bar_on_offered);
    EXPECT_EQ(failing.confirmations, 0);
    EXPECT_EQ(fs::read_symlink("result.tbl"), "/dev/full");

    const Outcome retried =
        run({{{}, designed() + enter + close_box}, {[] { fs::remove("result.tbl"); }, enter}});
    EXPECT_EQ(retried.boxes, 1);
    EXPECT_EQ(retried.offered, 2);
    EXPECT_EQ(retried.confirmations, 1);
    EXPECT_EQ(table_rows("result.tbl"), 1);
}

TEST(FileFaults, FolderNamedLikeTheTableIsKeptWholeAndTheOutputOfferedAgain)
{
    test::TempFolder folder;
    fs::create_directory("result.tbl");
    std::ofstream("result.tbl/notes") << "kept";
    const Outcome outcome = run({{{}, designed() + enter + close_box},
                                 {[] {
                                      EXPECT_EQ(file_bytes("result.tbl/notes"), "kept");
                                      fs::remove_all("result.tbl");
                                  },
                                  enter}});
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.boxes, 1);
    EXPECT_EQ(outcome.offered, 2);
    EXPECT_EQ(outcome.confirmations, 1);
    EXPECT_EQ(table_rows("result.tbl"), 1);
}

TEST(FileFaults, TableRemovedBetweenTwoOutputsComesBackWithItsHeader)
{
    test::TempFolder folder;
    int rows_before = 0;
    const Outcome outcome = run({{{}, designed() + enter},
                                 {[&] {
                                      rows_before = table_rows("result.tbl");
                                      fs::remove("result.tbl");
                                  },
                                  output_again}});
    EXPECT_EQ(rows_before, 1);
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.boxes, 0);
    EXPECT_EQ(outcome.confirmations, 2);
    EXPECT_EQ(outcome.offered, 2);
    EXPECT_EQ(table_rows("result.tbl"), 1);
}

TEST(FileFaults, CurrentFolderRemovedWhileRunningIsToldAndNothingIsLeftAnywhere)
{
    test::TempFolder folder;
    const fs::path gone = folder.path() / "gone";
    const fs::path next = folder.path() / "next";
    fs::create_directory(gone);
    fs::current_path(gone);
    const Outcome outcome =
        run({{{}, designed() + enter},
             {[&] { fs::remove_all(gone); }, output_again + close_box + enter + close_box},
             {[&] {
                  fs::create_directory(next);  // the user moves on to a folder that exists
                  fs::current_path(next);
              },
              enter}});
    fs::current_path(folder.path());
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.boxes, 2);
    EXPECT_EQ(outcome.confirmations, 2);
    EXPECT_EQ(outcome.offered, 2);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_EQ(table_rows(next / "result.tbl"), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1)
        << "nothing but the new folder";
}

// A FIFO named like the table, with nobody at its other end: opening it
// waits for a writer or a reader, which would hold the program for ever. The
// run goes in a child process, so that a hang fails the test.
TEST(FileFaults, FifoNamedLikeTheTableDoesNotHoldTheProgram)
{
    test::TempFolder folder;
    ASSERT_EQ(::mkfifo("result.tbl", 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Outcome outcome = run({{{}, designed() + enter + close_box}});
        ::_exit(outcome.status == 3 && outcome.boxes == 1 && outcome.offered == 5 ? 0 : 1);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "the output waits for ever on the FIFO";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "not told as a failed output offered again";
    EXPECT_TRUE(fs::is_fifo("result.tbl"));
}

}  // namespace
}  // namespace pitank::hardening
