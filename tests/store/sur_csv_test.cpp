// Survival data as CSV: the layout read and written back, groups in the order of their first
// rows, the reporting times of the note line, and a table of the files that are refused, each
// with its line, column and reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "store/csv.h"
#include "store/csv_table.h"
#include "store/data_kinds.h"
#include "store/missing_values.h"
#include "store/sur_data.h"
#include "store/widths.h"

namespace {

// Runs survival CSV text through parsing, table building and conversion to a data set, then checks
// the stored values, the text written back and the exact message for a refused file. The import
// helper chains the three steps and stops at the first that fails, so the error it returns is that
// step's. The tests compare this error as one string of line, column and reason. Each import gets
// a newly allocated data set, so no values carry over from one text to the next.
struct imported {
    bool ok = false;
    store::csv_error error;
};

// The order of the && chain matters: a later step would otherwise read a document or table that a
// failed step left unfinished. The title is brought to exactly title_width characters, with blanks
// at its end, before its pointer is passed on. The notices are collected but not looked at.
imported import(const std::string& text, store::sur_data& set) {
    imported result;
    store::csv_document document;
    store::csv_table table;
    std::vector<store::csv_error> notices;
    std::string title = "Imported";
    title.resize(store::title_width, ' ');
    result.ok = store::csv_parse(text, document, result.error) && store::csv_table_of(document, table, result.error) &&
                store::sur_kind.from_csv(&set, table, title.c_str(), result.error, notices);
    return result;
}

std::string located(const store::csv_error& e) {
    return std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.what;
}

TEST(SurvivalCsv, ReadAndWrittenBackWithTheGroupsInTheOrderOfTheirFirstRows) {
    // The rows include the time 0, a time with the full four decimals and a group with a blank
    // before it. The reporting times are out of ascending order, so sorting them would show.
    const std::string text =
        "Weeks,Relapse,Arm\n"
        "9,1,Maintained\n"
        "13.5,0,Control\n"
        "0,1, Maintained\n"
        "100000,0,Control\n"
        "0.0001,1,Maintained\n"
        "# survival at,24,12,0.5\n";
    auto set = std::make_unique<store::sur_data>();
    imported r = import(text, *set);
    ASSERT_TRUE(r.ok) << located(r.error);
    // Names are stored padded to ten characters, so the blanks are part of the comparison.
    EXPECT_STREQ(set->time_name, "Weeks     ");
    EXPECT_STREQ(set->group_name, "Arm       ");
    EXPECT_EQ(set->time[1], 13.5);
    EXPECT_EQ(set->event[1], 0);
    EXPECT_STREQ(set->group[2], "Maintained");  // the blanks around a group's name left out
    EXPECT_EQ(set->times[0], 24);               // in the order given
    EXPECT_EQ(set->times[2], 0.5);
    EXPECT_TRUE(store::is_missing(set->times[3]));
    // Rows count from 0: the five rows read fill 0 to 4, and 5 is the first that must be empty.
    EXPECT_TRUE(store::sur_row_empty(*set, 5));
    store::sur_groups groups = store::sur_groups_of(*set);
    // Maintained comes first because row 0 has it, although Control is first in the alphabet.
    ASSERT_EQ(groups.count, 2);
    EXPECT_STREQ(groups.names[0], "Maintained");
    EXPECT_STREQ(groups.names[1], "Control   ");
    EXPECT_TRUE(store::sur_kind.check(set.get()).complete());

    std::string csv = store::sur_kind.csv_of(set.get());
    // The same as the input but for the blank before the third row's group, dropped on reading.
    EXPECT_EQ(csv,
              "Weeks,Relapse,Arm\n9,1,Maintained\n13.5,0,Control\n0,1,Maintained\n100000,0,Control\n"
              "0.0001,1,Maintained\n# survival at,24,12,0.5\n");
    auto again = std::make_unique<store::sur_data>();
    ASSERT_TRUE(import(csv, *again).ok);
    std::memcpy(again->title, set->title, sizeof set->title);
    // Reading the written text and writing it again must change nothing.
    EXPECT_EQ(store::sur_kind.csv_of(again.get()), csv);

    auto plain = std::make_unique<store::sur_data>();
    ASSERT_TRUE(import("t;e;g\n1,5;1;A\n", *plain).ok);  // semicolons and a decimal comma
    EXPECT_EQ(plain->time[0], 1.5);
    EXPECT_EQ(store::sur_kind.csv_of(plain.get()), "t,e,g\n1.5,1,A\n");  // no note without times
}

std::string rows_of(int n) {
    std::string text = "t,e,g\n";
    for (int k = 1; k <= n; ++k) text += std::to_string(k) + ",1,A\n";
    return text;
}

TEST(SurvivalCsv, BadFilesAreRefusedWithTheirLineColumnAndReason) {
    struct bad_file {
        std::string text;
        const char* message;
    } const cases[] = {
        {"t,e,g\n-1,1,A\n", "2:1: \"-1\" is a negative time"},
        {"t,e,g\n1,1,A\nweek 3,1,A\n", "3:1: \"week 3\" is not a number"},
        {"t,e,g\n,1,A\n", "2:1: the value is missing: this kind of data set has no missing values"},
        {"t,e,g\n1.23456,1,A\n", "2:1: \"1.23456\" has more than 4 decimals"},
        {"t,e,g\n12345678901,1,A\n", "2:1: \"12345678901\" is longer than the 10 characters of a time"},
        {"t,e,g\n1234567.125,1,A\n", "2:1: \"1234567.125\" is longer than the 10 characters of a time"},
        {"t,e,g\n1,2,A\n", "2:2: \"2\" is not an event: 1 (the event) or 0 (censored)"},
        {"t,e,g\n1,yes,A\n", "2:2: \"yes\" is not an event: 1 (the event) or 0 (censored)"},
        {"t,e,g\n1,,A\n", "2:2: the event is missing"},
        {"t,e,g\n1,1,\n", "2:3: the group is missing"},
        {"t,e,g\n1,1,Maintenance\n", "2:3: \"Maintenance\" is longer than 10 characters"},
        {"t,e,g\n1,1,\"  \"\n", "2:3: the group is missing"},
        {"t,e,g\n1,1,日本\n", "2:3: \"日本\" has a character outside code page 437"},
        {"t,e,g\n1,1,A\n2,1,B\n3,1,C\n4,1,A\n5,1,D\n6,1,E\n7,1,F\n",
         "8:3: \"F\" is a sixth group; at most 5 groups can be compared"},
        {"t,e,g\n1,1\n", "2:3: missing"},
        {"t,e,g\n1,1,A,x\n", "2:4: \"x\" is beyond the header's 3 columns"},
        {"t,e\n1,1\n", "1:0: 2 column names; there must be three: time, event and group"},
        {"t,e,g\n", "0:0: 0 data rows; 1 to 2000 rows are needed"},
        {rows_of(2001), "2002:0: row 2001: at most 2000 rows can be stored"},
        {"t,e,g\n1,1,A\n# survival at,-2\n", "3:2: \"-2\" is a negative time"},
        {"t,e,g\n1,1,A\n# survival at,1,x\n", "3:3: \"x\" is not a number"},
        {"t,e,g\n1,1,A\n# survival at,1,2,3,4,5,6\n", "3:0: the line \"# survival at\" must hold 1 to 5 times"},
        {"t,e,g\n1,1,A\n# survival at\n", "3:0: the line \"# survival at\" must hold 1 to 5 times"},
        {"t,e,g\n1,1,A\n# survival at,1\n# survival at,2\n", "4:0: a second \"# survival at\" line"},
        {"t,e,g\n1,1,A\n# median,1\n", "3:0: \"# median\" is not a line of this kind of data set"},
    };
    for (const bad_file& c : cases) {
        auto set = std::make_unique<store::sur_data>();
        imported r = import(c.text, *set);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(located(r.error), c.message) << c.text;
    }
    auto set = std::make_unique<store::sur_data>();
    EXPECT_TRUE(import(rows_of(2000), *set).ok);  // the most rows
    // Row 2000 is stored at index 1999, which shows that the limit itself is still accepted.
    EXPECT_EQ(set->time[1999], 2000);
}

}  // namespace
