// A table file's text with a row added, as the page offers the file back:
// the same mends and refusals as the writer of a file on disk.
#include "design/table_with_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pitank::design {
namespace {

std::string whole(const TableLine& line)
{
    return line.inputs + line.results + "\r\n";
}

std::string header()
{
    std::string text;
    for (const TableLine& line : table_header()) text += whole(line);
    return text;
}

const TableRow old_row =
    table_row({2000, 400, 12, 7.1, 75}, {2500, 0, 0, 0, 0, 107.6, 547, 5.34}, {}, {});
const TableRow new_row = table_row({2000, 400, 12, 14.2, 75}, {2500, 0, 0, 0, 0, 53.8, 273.5, 2.67},
                                   {5, 7}, {12.3, 1.9, 0});
const std::string old_line = whole(row_line(old_row));
const std::string new_line = whole(row_line(new_row));

struct Case {
    const char* name;
    std::string file;
    std::string text;  // empty: refused
    TornEnd torn;
    TableFault fault;
};

class TableWithRowsCases : public ::testing::TestWithParam<Case> {};

TEST_P(TableWithRowsCases, AreTheWritersBytes)
{
    const Case& c = GetParam();
    const std::vector<TableRow> rows{new_row};
    const TableWithRows out = table_with_rows(c.file, rows);
    EXPECT_EQ(out.text, c.text);
    EXPECT_EQ(out.end.torn, c.torn);
    EXPECT_EQ(out.end.fault, c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    TableFile, TableWithRowsCases,
    ::testing::Values(Case{"new", "", header() + new_line, TornEnd::none, TableFault::none},
                      Case{"existing", header() + old_line, header() + old_line + new_line,
                           TornEnd::none, TableFault::none},
                      Case{"torn_row", header() + old_line + old_line.substr(0, 40),
                           header() + old_line + new_line, TornEnd::row, TableFault::none},
                      Case{"unended_row", header() + old_line.substr(0, old_line.size() - 1),
                           header() + old_line + new_line, TornEnd::unended_row, TableFault::none},
                      Case{"header_beginning", header().substr(0, 200), header() + new_line,
                           TornEnd::header, TableFault::none},
                      Case{"no_header", "a list of parts\r\n", "", TornEnd::none,
                           TableFault::no_header},
                      Case{"no_line_end", header() + old_line + "notes", "", TornEnd::none,
                           TableFault::no_line_end}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pitank::design
