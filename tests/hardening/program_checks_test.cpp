// The storm's and the fuzzers' checks must see the faults they look for.
#include "tests/hardening/program_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"
#include "text/cp866.h"

namespace pitank::hardening {
namespace {

// A row of the table as the program writes it, with its line end.
const std::string row =
    std::string(
        "│ 2000.00  │   400.00   │  12.00    │   14.20    │   75.00    "
        " ║  151.24   │    2.39     │  504.59   │  50.00    │   70.00     │   ──     │   -1.90     │"_cp) +
    "\r\n";

std::string header()
{
    std::string text;
    for (std::size_t i = 0; i < 6; ++i) (text += table_header_line(i)) += "\r\n";
    return text;
}

TEST(ProgramChecks, ScreenCheckFindsInfAndNanInAnyCaseAndNothingElse)
{
    struct Case {
        int cell;
        std::string_view text;
        bool found;
    };
    const Case cases[] = {
        {100, "inf", true},   {1997, "nan", true},  {500, "-INF", true}, {79, "NaN", true},
        {100, "in f", false}, {100, "na n", false}, {100, "info", true}, {0, "nap", false},
    };
    for (const Case& c : cases) {
        VideoState video;
        video.cells.fill(' ');
        for (std::size_t i = 0; i < c.text.size(); ++i)
            video.cells[2 * (c.cell + i)] = static_cast<std::uint8_t>(c.text[i]);
        EXPECT_EQ(!non_finite_on_screen(video).empty(), c.found) << c.text << " at " << c.cell;
    }
}

TEST(ProgramChecks, TableCheckTakesHeaderAndRowsInAnyPiecesAndNothingElse)
{
    const std::string good = header() + row + row;
    TableCheck pieces;
    for (std::size_t i = 0; i < good.size(); i += 7) EXPECT_EQ(pieces.add(good.substr(i, 7)), "");
    EXPECT_EQ(pieces.whole_lines(), "");
    EXPECT_EQ(pieces.rows(), 2u);

    std::string shifted = row;
    shifted.erase(3, 1);
    shifted.insert(12, " ");
    std::string lettered = row;
    lettered[5] = 'x';
    std::string lone_cr = row;
    lone_cr[20] = '\r';
    const std::string faulty[] = {
        row + header(),                          // no header first
        header() + header(),                     // the header twice
        header() + shifted,                      // a border out of place
        header() + lettered,                     // a letter in a cell
        header() + lone_cr,                      // a line break inside a line
        header() + row.substr(0, 153) + "\n\r",  // the wrong line end
        header() + " " + row.substr(0, 154),     // 153 + 2 bytes, but not a row
    };
    for (const std::string& table : faulty) {
        TableCheck check;
        EXPECT_NE(check.add(table), "") << table.size();
    }
    TableCheck cut;
    EXPECT_EQ(cut.add(header() + row.substr(0, 100)), "");
    EXPECT_NE(cut.whole_lines(), "");
}

TEST(ProgramChecks, FileCheckReadsOnlyWhatWasAddedAndSeesAShrinkingFile)
{
    test::TempFolder folder;
    TableFileCheck check;
    EXPECT_EQ(check.check(), "");  // no file yet
    std::FILE* f = std::fopen("result.tbl", "wb");
    ASSERT_NE(f, nullptr);
    const std::string text = header() + row;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fflush(f);
    EXPECT_EQ(check.check(), "");
    std::fwrite(row.data(), 1, 50, f);
    std::fflush(f);
    EXPECT_NE(check.check(), "");  // a cut row at a wait
    std::fclose(f);
    f = std::fopen("result.tbl", "wb");  // emptied
    std::fclose(f);
    EXPECT_NE(check.check(), "");
    EXPECT_EQ(check.rows(), 1u);
}

}  // namespace
}  // namespace pitank::hardening
