// The file that one output appends to while other writers wait: what a
// writer that waited finds, and what taking an output back leaves.
#include "platform/locked_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "tests/support/temp_folder.h"

namespace pitank::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class LockedFiles : public ::testing::Test {
protected:
    TempFolder folder;
};

// Opens the file in another thread, which waits for the lock like another
// program would, and appends the bytes once it has it.
std::future<int> append_when_free(const std::string& name, const std::string& bytes)
{
    return std::async(std::launch::async, [name, bytes] {
        LockedFile file;
        if (const int error = file.open(name); error != 0) return error;
        if (const int error = file.write(bytes); error != 0) return error;
        return file.close();
    });
}

TEST_F(LockedFiles, AWriterThatWaitedWritesAfterTheRowsBeforeIt)
{
    LockedFile first;
    ASSERT_EQ(first.open("t.tbl"), 0);
    EXPECT_EQ(first.length_at_lock(), 0);
    auto second = append_when_free("t.tbl", "second\r\n");
    EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout) << "it waits for the lock";
    ASSERT_EQ(first.write("first\r\n"), 0);
    ASSERT_EQ(first.close(), 0);
    EXPECT_EQ(second.get(), 0);
    EXPECT_EQ(folder.read("t.tbl"), "first\r\nsecond\r\n");
}

// The file the first writer made and took back is gone; the writer that
// waited on it makes the table anew instead of writing into the removed one.
TEST_F(LockedFiles, AWriterThatWaitedOnAFileTakenBackMakesItAgain)
{
    LockedFile first;
    ASSERT_EQ(first.open("t.tbl"), 0);
    auto second = append_when_free("t.tbl", "second\r\n");
    EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout);
    ASSERT_EQ(first.write("first, failed"), 0);
    EXPECT_TRUE(first.take_back());
    EXPECT_EQ(second.get(), 0);
    EXPECT_EQ(folder.read("t.tbl"), "second\r\n");
}

TEST_F(LockedFiles, TakingBackKeepsWhatOthersWroteAndRemovesOnlyAFileOfItsOwn)
{
    std::ofstream("kept.tbl", std::ios::binary) << "earlier\r\n";
    LockedFile existing;
    ASSERT_EQ(existing.open("kept.tbl"), 0);
    EXPECT_EQ(existing.length_at_lock(), 9);
    ASSERT_EQ(existing.write("mine"), 0);
    EXPECT_TRUE(existing.take_back());
    EXPECT_EQ(folder.read("kept.tbl"), "earlier\r\n");

    std::ofstream("empty.tbl", std::ios::binary);
    LockedFile empty;
    ASSERT_EQ(empty.open("empty.tbl"), 0);
    ASSERT_EQ(empty.write("mine"), 0);
    EXPECT_TRUE(empty.take_back());
    EXPECT_TRUE(fs::exists("empty.tbl")) << "not made by this output";
    EXPECT_EQ(fs::file_size("empty.tbl"), 0u);
}

// A writer reads the held file's ends and cuts off a torn last row before
// its own; taking its output back then keeps the cut.
TEST_F(LockedFiles, TheHeldFileIsReadAtItsEndsAndACutStaysWhenTakenBack)
{
    std::ofstream("t.tbl", std::ios::binary) << "header\r\nrow\r\nto";
    LockedFile file;
    ASSERT_EQ(file.open("t.tbl"), 0);
    std::string bytes;
    ASSERT_EQ(file.read(0, 6, bytes), 0);
    EXPECT_EQ(bytes, "header");
    ASSERT_EQ(file.read(file.length_at_lock() - 4, 100, bytes), 0);
    EXPECT_EQ(bytes, "\r\nto") << "no more than the file holds";
    ASSERT_EQ(file.cut(13), 0);
    EXPECT_EQ(file.length_at_lock(), 13);
    ASSERT_EQ(file.write("failed"), 0);
    EXPECT_TRUE(file.take_back());
    EXPECT_EQ(folder.read("t.tbl"), "header\r\nrow\r\n");
}

// A link named like the table stays a link; the file it points to is what
// the output makes and, failing, removes again.
TEST_F(LockedFiles, ADanglingLinksTargetIsMadeAndTakenBackTheLinkStays)
{
    fs::create_directory("sub");
    fs::create_symlink("sub/hop", "t.tbl");
    fs::create_symlink("target.tbl", "sub/hop");  // relative to sub/
    LockedFile failing;
    ASSERT_EQ(failing.open("t.tbl"), 0);
    EXPECT_TRUE(fs::exists("sub/target.tbl"));
    ASSERT_EQ(failing.write("row\r\n"), 0);
    EXPECT_TRUE(failing.take_back());
    EXPECT_FALSE(fs::exists("sub/target.tbl"));
    EXPECT_TRUE(fs::is_symlink("t.tbl"));
    EXPECT_TRUE(fs::is_symlink("sub/hop"));

    LockedFile sound;
    ASSERT_EQ(sound.open("t.tbl"), 0);
    ASSERT_EQ(sound.write("row\r\n"), 0);
    ASSERT_EQ(sound.close(), 0);
    EXPECT_TRUE(fs::is_symlink("t.tbl"));
    EXPECT_EQ(folder.read("sub/target.tbl"), "row\r\n");
}

}  // namespace
}  // namespace pitank::test
