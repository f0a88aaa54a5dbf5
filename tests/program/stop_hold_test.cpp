// The stops held back while an output makes the table whole again: a stop
// that comes during the output fails it, the output is taken back, and then
// the stop ends the program as it would have; the file-size limit stays a
// write error. Each case runs in a child process, which the stop may end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/locked_file.h"
#include "tests/support/temp_folder.h"

namespace pitank::test {
namespace {

const std::string earlier = "rows of other writers\r\n";
const std::string rows(4096, 'r');

// Codes the child ends with when the output did not go as the test wants.
constexpr int not_opened = 10;
constexpr int not_written = 11;
constexpr int not_failed = 12;
constexpr int not_taken_back = 13;
constexpr int still_running = 14;

// Sends the signal to this process from another one, as a user's kill does.
void sent_from_elsewhere(int sig)
{
    const pid_t parent = ::getpid();
    const pid_t helper = ::fork();
    if (helper == 0) {
        ::kill(parent, sig);
        ::_exit(0);
    }
    ::waitpid(helper, nullptr, 0);
}

// Writes to files may grow the file up to its present size and 100 bytes.
void limit_file_size()
{
    ::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    limit.rlim_cur = earlier.size() + 100;
    limit.rlim_max = RLIM_INFINITY;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

class StopHold : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { std::ofstream("t.tbl", std::ios::binary) << earlier; }
    TempFolder folder;
};

// The output's rows are written, then the stop comes: the close refuses to
// let the file go, take_back removes the rows, and only then does the
// signal end the process.
TEST_P(StopHold, AStopDuringTheOutputWaitsUntilItIsTakenBack)
{
    const int sig = GetParam();
    EXPECT_EXIT(
        {
            ::signal(sig, SIG_DFL);
            LockedFile file;
            if (file.open("t.tbl") != 0) ::_exit(not_opened);
            if (file.write(rows) != 0) ::_exit(not_written);
            sent_from_elsewhere(sig);
            if (file.close() != EINTR) ::_exit(not_failed);
            if (!file.take_back()) ::_exit(not_taken_back);
            ::_exit(still_running);
        },
        ::testing::KilledBySignal(sig), "");
    EXPECT_EQ(folder.read("t.tbl"), earlier);
}

INSTANTIATE_TEST_SUITE_P(EveryStop, StopHold,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

class StopsHeld : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream("t.tbl", std::ios::binary) << earlier; }
    TempFolder folder;
};

// A signal the program ignores never stops it (nohup), and one the caller
// blocked stays the caller's: neither makes the output fail.
TEST_F(StopsHeld, IgnoredOrAlreadyBlockedSignalsLetTheOutputStand)
{
    EXPECT_EXIT(
        {
            ::signal(SIGHUP, SIG_IGN);
            sigset_t term;
            ::sigemptyset(&term);
            ::sigaddset(&term, SIGTERM);
            ::sigprocmask(SIG_BLOCK, &term, nullptr);
            LockedFile file;
            if (file.open("t.tbl") != 0) ::_exit(not_opened);
            if (file.write(rows) != 0) ::_exit(not_written);
            sent_from_elsewhere(SIGHUP);
            sent_from_elsewhere(SIGTERM);
            ::_exit(file.close());
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("t.tbl"), earlier + rows);
}

// A write that meets the file-size limit raises SIGXFSZ itself: the output
// fails with EFBIG, is taken back, and the program goes on, as after a full
// disk.
TEST_F(StopsHeld, TheFileSizeLimitIsAWriteErrorWhileTheStopsAreHeld)
{
    EXPECT_EXIT(
        {
            limit_file_size();
            LockedFile file;
            if (file.open("t.tbl") != 0) ::_exit(not_opened);
            if (file.write(rows) != EFBIG) ::_exit(not_failed);
            if (!file.take_back()) ::_exit(not_taken_back);
            ::_exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("t.tbl"), earlier);
}

// A SIGXFSZ that another program sent meanwhile is no write's own: it still
// ends the program, once the output that met the limit is taken back.
TEST_F(StopsHeld, AFileSizeSignalSentFromElsewhereStillEndsTheProgram)
{
    EXPECT_EXIT(
        {
            limit_file_size();
            LockedFile file;
            if (file.open("t.tbl") != 0) ::_exit(not_opened);
            if (file.write("r") != 0) ::_exit(not_written);
            sent_from_elsewhere(SIGXFSZ);
            if (file.write(rows) != EFBIG) ::_exit(not_failed);
            if (!file.take_back()) ::_exit(not_taken_back);
            ::_exit(still_running);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(folder.read("t.tbl"), earlier);
}

}  // namespace
}  // namespace pitank::test
