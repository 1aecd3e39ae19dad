// Several groups as CSV: the layout read (empty cells and NA missing, the variable's note line,
// semicolons with decimal commas) and written back, and the files refused with their line, column
// and reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "store/csv.h"
#include "store/csv_table.h"
#include "store/data_kinds.h"
#include "store/grp_data.h"
#include "store/missing_values.h"

namespace {

using store::grp_value;

struct read_result {
    bool read = false;
    store::csv_error error;
    std::unique_ptr<store::grp_data> set = std::make_unique<store::grp_data>();
};

// Takes the text through the three stages of an import: text to document, document to table, table
// to data set. The && stops at the first failure, so the error is the one from that stage. A
// refused text must leave no notices either.
read_result read_csv(const std::string& text) {
    read_result r;
    store::csv_document document;
    store::csv_table table;
    std::vector<store::csv_error> notices;
    char title[store::title_width + 1];
    store::title_blank(title);
    r.read = store::csv_parse(text, document, r.error) && store::csv_table_of(document, table, r.error) &&
             store::grp_kind.from_csv(r.set.get(), table, title, r.error, notices);
    EXPECT_TRUE(notices.empty());
    return r;
}

std::string rows_of(int n) {
    std::string text = "a,b,c\n";
    for (int k = 1; k <= n; ++k) text += std::to_string(k) + ",2,3\n";
    return text;
}

TEST(GroupsCsv, ColumnsOfGroupsWithMissingCellsReadInTheirRows) {
    read_result r = read_csv(
        "Placebo,\"Low, 5mg\",High ü,Top\n"
        "1.5,2,NA,4\n"
        ",  NA ,3.25,-4\n"
        "-0.0001,7,8,\n"
        "# variable,SBP\n");
    ASSERT_TRUE(r.read) << r.error.line << ":" << r.error.column << ": " << r.error.what;
    const store::grp_data& s = *r.set;
    EXPECT_EQ(s.groups, 4);
    EXPECT_EQ(std::string(s.group_names[1]), "Low, 5mg  ");
    // The ü becomes one character in the data set, so the name counts six and is padded with four
    // blanks.
    EXPECT_EQ(std::string(s.group_names[2]), "High \x81    ");
    EXPECT_EQ(std::string(s.variable), "SBP       ");
    EXPECT_EQ(grp_value(s, 0, 0), 1.5);
    // An empty cell keeps its row: Placebo's next value stays at row index 2 and is not moved up,
    // unlike in the data file, which packs the values present.
    EXPECT_TRUE(store::is_missing(grp_value(s, 0, 1)));
    EXPECT_EQ(grp_value(s, 0, 2), -0.0001);
    EXPECT_TRUE(store::is_missing(grp_value(s, 1, 1)));
    EXPECT_TRUE(store::is_missing(grp_value(s, 2, 0)));
    EXPECT_EQ(grp_value(s, 2, 1), 3.25);
    EXPECT_TRUE(store::is_missing(grp_value(s, 3, 2)));
    EXPECT_TRUE(store::is_missing(grp_value(s, 0, 3)));
    // Each of the four groups has exactly two values here, the fewest the check accepts.
    EXPECT_TRUE(store::grp_check(s).complete());
    // The text written differs from the text read: NA becomes an empty cell and -0.0001 becomes
    // -1e-04, while the name with a comma is quoted again.
    EXPECT_EQ(store::grp_kind.csv_of(&s),
              "Placebo,\"Low, 5mg\",High ü,Top\n1.5,2,,4\n,,3.25,-4\n-1e-04,7,8,\n# variable,SBP\n");
}

TEST(GroupsCsv, SemicolonsDecimalCommasAndTheVariableValueWithoutItsLine) {
    // With semicolons between the cells a comma is the decimal sign, so 1,5 is the one value 1.5.
    // Without a variable line the name falls back to Value, whereas a line that is present but
    // empty gives blanks.
    read_result r = read_csv("x;y;z\n1,5;2;3\n2;2,25;4\n");
    ASSERT_TRUE(r.read) << r.error.what;
    EXPECT_EQ(grp_value(*r.set, 0, 0), 1.5);
    EXPECT_EQ(grp_value(*r.set, 1, 1), 2.25);
    EXPECT_EQ(std::string(r.set->variable), "Value     ");
    r = read_csv("x,y,z\n1,2,3\n2,3,4\n# variable,\n");  // left blank, as a new data set has it
    ASSERT_TRUE(r.read) << r.error.what;
    EXPECT_EQ(std::string(r.set->variable), std::string(10, ' '));
}

TEST(GroupsCsv, TheLargestDataSetReads) {
    std::string text = "a,b,c,d,e\n";
    // -9999999 is the lowest whole number accepted, since a value must lie above -10000000.
    for (int k = 0; k < store::grp_values_most; ++k) text += "1,2,3,4,-9999999\n";
    read_result r = read_csv(text);
    ASSERT_TRUE(r.read) << r.error.what;
    EXPECT_EQ(grp_value(*r.set, 4, 999), -9999999);
}

TEST(GroupsCsv, FilesRefusedWithLineColumnAndReason) {
    struct refusal {
        std::string text;
        int line, column;
        const char* what;
    } refusals[] = {
        {"a,b\n1,2\n3,4\n", 1, 0, "2 group names; there must be 3 to 5 groups"},
        {"a\n1\n2\n", 1, 0, "1 group name; there must be 3 to 5 groups"},
        {"a,b,c,d,e,f\n1,2,3,4,5,6\n1,2,3,4,5,6\n", 1, 0, "6 group names; there must be 3 to 5 groups"},
        {"a,b,c\n1,2,3\n4,,6\n", 1, 2, "the group \"b\" has 1 value; each group needs at least 2"},
        {"a,b,c\n1,2,NA\n4,5,\n", 1, 3, "the group \"c\" has 0 values; each group needs at least 2"},
        {"a,,c\n1,2,3\n", 1, 1, "the group \"a\" has 1 value; each group needs at least 2"},
        {"a,,c\n1,,3\n4,,6\n", 1, 2, "group 2 has 0 values; each group needs at least 2"},
        {"a,b,c\n", 1, 1, "the group \"a\" has 0 values; each group needs at least 2"},
        {"a,b,c\n1,2,3\n4,x,6\n", 3, 2, "\"x\" is not a number"},
        {"a,b,c\n1,2,3\n4,5,inf\n", 3, 3, "\"inf\" is not a number"},
        {"a,b,c\n1,2,3\n4,5,1e400\n", 3, 3, "\"1e400\" is not a number"},
        {"a,b,c\n1,2,3\n4,n/a,6\n", 3, 2, "\"n/a\" is not a number"},
        {"a,b,c\n1,2,3\n4,100000000,6\n", 3, 2,
         "\"100000000\" is beyond what the data file holds: a data point lies above -10000000 and below 100000000"},
        {"a,b,c\n1,2,3\n-10000000,5,6\n", 3, 1,
         "\"-10000000\" is beyond what the data file holds: a data point lies above -10000000 and below 100000000"},
        {"a,b,c\n1,2,3\n-1.9999999999999984e+30,5,6\n", 3, 1,
         "\"-1.9999999999999984e+30\" is the number the data file keeps for a missing value"},
        {"a,b,c\n1,2,3\n4,5\n", 3, 3, "missing"},
        {"a,b,c\n1,2,3\n4,5,6,7\n", 3, 4, "\"7\" is beyond the header's 3 columns"},
        {rows_of(1001), 1002, 0, "row 1001: at most 1000 rows of values can be stored"},
        {"a,Second dose,c\n1,2,3\n", 1, 2, "\"Second dose\" is longer than 10 characters"},
        {"a,b,c\n1,2,3\n4,5,6\n# variable,Systolic BP\n", 4, 2, "\"Systolic BP\" is longer than 10 characters"},
        {"a,b,c\n1,2,3\n4,5,6\n# variable,SBP\n# variable,DBP\n", 5, 0, "a second \"# variable\" line"},
        {"a,b,c\n1,2,3\n4,5,6\n# paired,yes\n", 4, 0, "\"# paired\" is not a line of this kind of data set"},
        {"", 0, 0, "there is no header row"},
    };
    for (const refusal& f : refusals) {
        // Cut to 60 characters because one of the texts has 1001 rows.
        SCOPED_TRACE(f.text.substr(0, 60));
        read_result r = read_csv(f.text);
        EXPECT_FALSE(r.read);
        EXPECT_EQ(r.error.line, f.line);
        EXPECT_EQ(r.error.column, f.column);
        EXPECT_EQ(r.error.what, f.what);
    }
}

}  // namespace
