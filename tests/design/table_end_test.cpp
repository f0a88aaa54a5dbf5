// What a writer finds at the end of a table file before it adds its rows:
// the torn row or header that a stopped writer left, which is cut off, and
// the files that are no table to add rows to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "design/table_reading.h"
#include "design/table_text.h"

namespace pitank::design {
namespace {

std::string whole(const TableLine& line)
{
    return line.inputs + line.results;
}

std::string header()
{
    std::string text;
    for (const TableLine& line : table_header()) text += whole(line) + "\r\n";
    return text;
}

const std::string row = whole(row_line(table_row(
    {2000, 400, 12, 14.2, 75}, {2500, 0, 0, 0, 0, 53.8, 273.5, 2.67}, {5, 7}, {12.3, 1.9, 0})));
const std::string zero_row = whole(row_line(table_row({}, {}, {}, {})));

TEST(TableEnd, TheHeaderIsAsLongAsTheWriterReadsOfABeginning)
{
    EXPECT_EQ(header().size(), header_bytes);
    EXPECT_EQ(row.size() + 1 + 2, end_bytes);
}

struct Beginning {
    const char* name;
    std::string text;
    bool row_beginning;
};

class RowBeginnings : public ::testing::TestWithParam<Beginning> {};

TEST_P(RowBeginnings, AreTheTextsARowMayBeginWith)
{
    EXPECT_EQ(is_row_beginning(GetParam().text), GetParam().row_beginning) << GetParam().text;
}

std::string with(std::string text, std::size_t at, char c)
{
    text[at] = c;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    TableReading, RowBeginnings,
    ::testing::Values(
        Beginning{"its first border", row.substr(0, 1), true},
        Beginning{"into the first cell", row.substr(0, 5), true},
        Beginning{"its first piece", row.substr(0, 62), true},
        Beginning{"into the second piece", row.substr(0, 100), true},
        Beginning{"all but its closing border", row.substr(0, 152), true},
        Beginning{"the whole row", row, false},
        Beginning{"the whole row and a lone CR", row + "\r", false},
        Beginning{"zero marks", zero_row.substr(0, 140), true}, Beginning{"nothing", "", false},
        Beginning{"the row and more", row + " ", false},
        Beginning{"the row, CR and more", row + "\r ", false},
        Beginning{"a decimal comma", with(row.substr(0, 20), 7, ','), false},
        Beginning{"a letter in a cell", with(row.substr(0, 20), 3, 'e'), false},
        Beginning{"a border out of place", with(row.substr(0, 20), 11, ' '), false},
        Beginning{"a blank for the first border", with(row.substr(0, 20), 0, ' '), false},
        Beginning{"the header's second line", whole(table_header()[1]).substr(0, 5), false},
        Beginning{"a csv line", "2000,400,12", false}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST(TableReading, AHeaderBeginningIsSomethingOfTheHeaderButNotAll)
{
    for (std::size_t n : {1, 63, 153, 154, 155, 500, 929})
        EXPECT_TRUE(is_header_beginning(header().substr(0, n))) << n;
    EXPECT_FALSE(is_header_beginning(""));
    EXPECT_FALSE(is_header_beginning(header()));
    EXPECT_FALSE(is_header_beginning(header() + row));
    EXPECT_FALSE(is_header_beginning(with(header().substr(0, 300), 200, ' ')));
}

struct End {
    const char* name;
    std::string file;
    std::uint64_t cut;  // bytes cut off the end
    TornEnd torn;
    TableFault fault;
    std::string_view line_end_due = {};
};

class TableEnds : public ::testing::TestWithParam<End> {};

// The writer reads the file's first header_bytes and last end_bytes.
TEST_P(TableEnds, AreCutAndJudgedFromTheFilesTwoEnds)
{
    const End& e = GetParam();
    const std::string& file = e.file;
    const std::string head = file.substr(0, std::min(file.size(), header_bytes));
    const std::string tail = file.substr(file.size() - std::min(file.size(), end_bytes));
    const TableEnd end = table_end(head, tail, file.size());
    EXPECT_EQ(end.keep, file.size() - e.cut);
    EXPECT_EQ(end.torn, e.torn);
    EXPECT_EQ(end.fault, e.fault);
    EXPECT_EQ(end.line_end_due, e.line_end_due);
}

const std::string table = header() + row + "\r\n" + zero_row + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    TableReading, TableEnds,
    ::testing::Values(
        End{"empty", "", 0, TornEnd::none, TableFault::none},
        End{"a table", table, 0, TornEnd::none, TableFault::none},
        End{"the header alone", header(), 0, TornEnd::none, TableFault::none},
        End{"a torn row", table + row.substr(0, 70), 70, TornEnd::row, TableFault::none},
        End{"a row without its line end", table + row, 0, TornEnd::unended_row, TableFault::none,
            "\r\n"},
        End{"a row and a lone CR", table + row + "\r", 0, TornEnd::unended_row, TableFault::none,
            "\n"},
        End{"a whole line that reads as no row", table + with(row, 4, '.'), 0, TornEnd::none,
            TableFault::no_line_end},
        End{"a torn row after the header", header() + "\xb3", 1, TornEnd::row, TableFault::none},
        End{"a torn header", header().substr(0, 500), 500, TornEnd::header, TableFault::none},
        End{"one header line", header().substr(0, 155), 155, TornEnd::header, TableFault::none},
        End{"a torn row alone", row.substr(0, 30), 30, TornEnd::row, TableFault::none},
        End{"a last line that is no row", table + "not a row", 0, TornEnd::none,
            TableFault::no_line_end},
        End{"a torn row with a comma", table + with(row.substr(0, 20), 7, ','), 0, TornEnd::none,
            TableFault::no_line_end},
        End{"a last line longer than a row", table + std::string(300, ' '), 0, TornEnd::none,
            TableFault::no_line_end},
        End{"a row, CR and a blank", table + row + "\r ", 0, TornEnd::none,
            TableFault::no_line_end},
        End{"csv", "V,I\r\n2000,400\r\n", 0, TornEnd::none, TableFault::no_header},
        End{"csv and a torn row", "V,I\r\n" + row.substr(0, 9), 9, TornEnd::row,
            TableFault::no_header},
        End{"a header line changed", with(table, 156, ' '), 0, TornEnd::none,
            TableFault::no_header},
        End{"text without a line end", "\xcf\xf0\xe8", 0, TornEnd::none, TableFault::no_header}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

}  // namespace
}  // namespace pitank::design
