/*
 * Writes small tables to a folder, parses them and compares the cells, including quotes, blank
 * lines, byte order marks and tabs.
 */
#include "core/CSVHelper.h"

#include "tests/support/DataFolderTest.h"

namespace {

using Csv = test::DataFolderTest;
using Rows = std::vector<std::vector<std::string>>;

// Reads each row until getData returns null, which marks the end of a row; an empty cell is an
// empty string and does not stop the loop.
Rows rowsOf(const CSVHelper& table) {
    Rows rows(table.getRowCount());
    for (unsigned row = 0; row < rows.size(); ++row) {
        while (const char* cell = table.getData(row, rows[row].size())) rows[row].push_back(cell);
    }
    return rows;
}

// A final line break adds no row, but a blank line inside gives a row with one empty cell. One
// table parses every case, so a parse must replace the earlier rows.
TEST_F(Csv, TurnsBytesIntoRows) {
    const std::pair<std::string, Rows> cases[] = {
        {"\xEF\xBB\xBFid,name\r\n1,x\r\n", {{"id", "name"}, {"1", "x"}}},
        {"a,,c\n\nlast,cell", {{"a", "", "c"}, {""}, {"last", "cell"}}},
        {R"("a,b","",c,)", {{"a,b", "", "c", ""}}},
        {"a,\"", {{"a", ""}}},
        {"\xEF\xBB\xBF", {}},
        {"", {}},
    };
    CSVHelper table;
    for (const auto& [bytes, rows] : cases) {
        ASSERT_TRUE(table.parse(folder.write("table.csv", bytes)));
        EXPECT_EQ(rowsOf(table), rows) << bytes;
        EXPECT_EQ(table.getData(rows.size(), 0), nullptr);
    }
    EXPECT_FALSE(table.parse("missing.csv"));
}

// With tabs as separators, a comma and a quotation mark are ordinary characters and stay in the
// cell.
TEST_F(Csv, QuotesMeanNothingBetweenTabs) {
    CSVHelper table;
    table.setTabSeperator();
    table.parse(folder.write("table.tsv", "\"a\tb,c\""));
    EXPECT_EQ(rowsOf(table), (Rows{{"\"a", "b,c\""}}));
}

}  // namespace
