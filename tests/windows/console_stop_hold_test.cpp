// Ctrl+C held back on Windows while an output makes the table whole: the
// stop is seen by the output, and passed on to the program's own handler
// only once the hold ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/stop_hold.h"

namespace pitank::test {
namespace {

using namespace std::chrono_literals;

std::atomic<int> handed_on{0};

// The program's own handler, below the hold's: it takes the stop, so that
// the test process goes on.
BOOL WINAPI program_handler(DWORD type)
{
    if (type != CTRL_C_EVENT) return FALSE;
    ++handed_on;
    return TRUE;
}

// Waits up to a second for the condition.
template <typename Condition>
bool soon(Condition condition)
{
    for (int i = 0; i < 100 && !condition(); ++i) std::this_thread::sleep_for(10ms);
    return condition();
}

TEST(ConsoleStopHold, CtrlCWaitsForTheOutputAndThenGoesOn)
{
    if (GetConsoleWindow() == nullptr && !AllocConsole()) GTEST_SKIP() << "no console";
    ASSERT_TRUE(SetConsoleCtrlHandler(program_handler, TRUE));
    {
        const StopHold first;  // puts the hold's handler above the program's
    }
    handed_on = 0;
    {
        const StopHold hold;
        EXPECT_FALSE(hold.stop_asked());
        if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) GTEST_SKIP() << "no Ctrl+C to send";
        EXPECT_TRUE(soon([&] { return hold.stop_asked(); }));
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(handed_on, 0) << "held while the output runs";
    }
    EXPECT_TRUE(soon([] { return handed_on == 1; })) << "passed on once it ended";
    SetConsoleCtrlHandler(program_handler, FALSE);
}

}  // namespace
}  // namespace pitank::test
