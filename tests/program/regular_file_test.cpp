// The file --table reads: only a regular file opens, and it reads to its end
// as often as it is rewound.
#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace pitank::test {
namespace {

namespace fs = std::filesystem;

// Every byte of the file from where it stands, read a few at a time.
std::string read_to_end(RegularFile& file)
{
    std::string bytes;
    std::array<char, 7> piece{};
    for (;;) {
        const auto got = file.read(piece);
        if (!got) return bytes + "<failed>";
        if (*got == 0) return bytes;
        bytes.append(piece.data(), *got);
    }
}

TEST(RegularFiles, ARegularFileReadsWholeAgainAfterARewind)
{
    TempFolder folder;
    const std::string text = "a table's lines\r\nand more than one piece of them\r\n";
    std::ofstream("t.tbl", std::ios::binary) << text;
    RegularFile file;
    ASSERT_EQ(file.open("t.tbl"), FileOpening::opened);
    EXPECT_EQ(read_to_end(file), text);
    ASSERT_TRUE(file.rewind());
    EXPECT_EQ(read_to_end(file), text);
}

TEST(RegularFiles, WhatIsNoRegularFileIsRefusedAndAMissingOneUnreadable)
{
    TempFolder folder;
    fs::create_directory("folder");
    // The system's own device that reads as empty.
    const std::string device = fs::path::preferred_separator == '\\' ? "NUL" : "/dev/null";
    RegularFile file;
    EXPECT_EQ(file.open("folder"), FileOpening::not_regular);
    EXPECT_EQ(file.open(device), FileOpening::not_regular);
    EXPECT_EQ(file.open("missing.tbl"), FileOpening::unreadable);
}

}  // namespace
}  // namespace pitank::test
