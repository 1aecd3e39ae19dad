// The incidence-rate data set as CSV and as its file: the layout and its defaults, the files it
// refuses with their line, column and reason, the check of the entry screen, damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "store/csv.h"
#include "store/csv_table.h"
#include "store/data_kinds.h"
#include "store/missing_values.h"
#include "store/rate_data.h"

namespace {

// Checks the incidence-rate data set along its three routes: CSV text in and out through
// rate_kind, the range check, and the binary encode and decode. import_of carries a text through
// the parser and the table step, both of which must succeed, so that a refusal expected by a test
// comes from the data set's own import. The bad files, check faults and damaged bytes are tables
// of cases, each run against a fresh or restored data set so that no case affects the next.
bool import_of(const std::string& text, store::rate_data& set, store::csv_error& error) {
    store::csv_document document;
    store::csv_table table;
    // The && keeps the table step from running on a document that failed to parse. EXPECT is used
    // since ASSERT returns without a value and does not compile in a function returning bool.
    EXPECT_TRUE(store::csv_parse(text, document, error) && store::csv_table_of(document, table, error)) << text;
    char title[store::title_width + 1];
    // The title is a field of fixed width padded with blanks; the extra byte holds the terminator.
    std::memset(title, ' ', store::title_width);
    title[store::title_width] = '\0';
    std::vector<store::csv_error> notices;
    bool ok = store::rate_kind.from_csv(&set, table, title, error, notices);
    // This holds for refused files as well: no import in these tests may leave a notice behind.
    EXPECT_TRUE(notices.empty());
    return ok;
}

// The first text gives "# per" before "# time unit" while the export writes them the other way
// round, so the input order is shown to be free and the output order fixed.
TEST(RateCsv, GroupsWithTheUnitAndMultiplierAndTheirDefaults) {
    store::rate_data set;
    store::csv_error error;
    ASSERT_TRUE(
        import_of("group,events,person-time\nSmokers,12,1500.5\nNever,0,2200\n# per,100000\n"
                  "# time unit,months\n",
                  set, error))
        << error.what;
    EXPECT_EQ(set.groups, 2);
    EXPECT_EQ(set.multiplier, 100000);
    // Text fields are padded to 10 characters: "months" is followed by 4 blanks.
    EXPECT_EQ(std::string(set.time_unit), "months    ");
    EXPECT_EQ(std::string(set.group_names[1]), "Never     ");
    EXPECT_EQ(set.cells[store::rate_events_at(0)], 12);
    EXPECT_EQ(set.cells[store::rate_time_at(0)], 1500.5);
    EXPECT_TRUE(store::rate_check(set).complete());
    EXPECT_EQ(store::rate_kind.csv_of(&set),
              "group,events,person-time\nSmokers,12,1500.5\nNever,0,2200\n# time unit,months\n# per,100000\n");

    // The same set is imported into again, so the defaults must replace the 100000 and the months
    // left by the first file. 9999999 is the largest count of events accepted; 10000000 is refused
    // in the next test.
    ASSERT_TRUE(import_of("g,e,t\nA,9999999,0.25\n", set, error)) << error.what;
    EXPECT_EQ(set.multiplier, 1000);
    EXPECT_EQ(std::string(set.time_unit), "years     ");
    // The export writes its own header in place of "g,e,t" and spells out both defaults, so
    // reading the file back does not depend on them.
    EXPECT_EQ(store::rate_kind.csv_of(&set),
              "group,events,person-time\nA,9999999,0.25\n# time unit,years\n# per,1000\n");
}

TEST(RateCsv, BadFilesAreRefusedWithLineColumnAndReason) {
    struct bad {
        std::string text;
        int line, column;
        const char* what;
    } cases[] = {
        {"g,e,t\nA,-1,10\n", 2, 2, "\"-1\": events cannot be negative"},
        {"g,e,t\nA,2.5,10\n", 2, 2, "\"2.5\" is not a whole number"},
        {"g,e,t\nA,10000000,10\n", 2, 2, "\"10000000\" is more than 9999999"},
        {"g,e,t\nA,,10\n", 2, 2, "the value is missing: this kind of data set has no missing values"},
        {"g,e,t\nA,x,10\n", 2, 2, "\"x\" is not a number"},
        {"g,e,t\nA,1,0\n", 2, 3, "\"0\": the person-time must be above 0"},
        {"g,e,t\nA,1,-5\n", 2, 3, "\"-5\": the person-time must be above 0"},
        {"g,e,t\nA,1,1e10\n", 2, 3,
         "\"1e10\" is beyond what the data file holds: a person-time lies above -1000000000 and below 10000000000"},
        {"g,e,t\nA,1,NA\n", 2, 3, "\"NA\" is a missing value: this kind of data set has no missing values"},
        {"g,e,t\nA,1,2\nB,1,2\nC,1,2\nD,1,2\nE,1,2\nF,1,2\n", 7, 0, "row 6: at most 5 groups can be stored"},
        {"g,e,t\n", 0, 0, "0 data rows; 1 to 5 groups are needed"},
        {"g,e,t\nA,1,2\n# per,500\n", 3, 2, "\"500\": the rates are per 1, 100, 1000, 10000 or 100000"},
        {"g,e,t\nA,1,2\n# per,thousand\n", 3, 2, "\"thousand\" is not a number"},
        {"g,e,t\nA,1,2\n# per,1000\n# per,100\n", 4, 0, "a second \"# per\" line"},
        {"g,e,t\nA,1,2\n# time unit,person-years\n", 3, 2, "\"person-years\" is longer than 10 characters"},
        {"g,e,t\nA,1,2\n# unit,years\n", 3, 0, "\"# unit\" is not a line of this kind of data set"},
        {"g,e\nA,1\n", 1, 3, "missing"},
        {"g,e,t\nA,1,2,3\n", 2, 4, "\"3\" is beyond the header's 3 columns"},
    };
    for (const bad& b : cases) {
        store::rate_data set;
        store::csv_error error;
        EXPECT_FALSE(import_of(b.text, set, error)) << b.text;
        EXPECT_EQ(error.line, b.line) << b.text;
        EXPECT_EQ(error.column, b.column) << b.text;
        EXPECT_EQ(error.what, b.what) << b.text;
    }
}

TEST(RateCheck, EveryValuePresentThenTheFirstGroupAtFaultThenTheMultiplier) {
    // Builds a valid set of three groups with 4, 5 and 6 events over a person-time of 100 each.
    // The multiplier stays as the clear leaves it, which the case "complete" shows to be an
    // allowed one.
    auto filled = [](store::rate_data& set) {
        store::rate_data_clear(set);
        set.groups = 3;
        for (int g = 0; g < 3; ++g) {
            set.cells[store::rate_events_at(g)] = 4 + g;
            set.cells[store::rate_time_at(g)] = 100;
        }
    };
    // The change is a plain function pointer, so the lambdas in the table cannot capture anything.
    // The group counts from 0 and is -1 when no single group is blamed; a missing value also gives
    // -1, even though it sits in one group.
    struct check_case {
        const char* what;
        void (*change)(store::rate_data&);
        store::check_outcome outcome;
        int group;
    } cases[] = {
        {"complete", [](store::rate_data&) {}, store::check_outcome::complete, -1},
        {"no groups", [](store::rate_data& s) { s.groups = store::missing_integer; }, store::check_outcome::incomplete,
         -1},
        {"events missing", [](store::rate_data& s) { s.cells[store::rate_events_at(2)] = store::missing_real(); },
         store::check_outcome::incomplete, -1},
        {"a fraction of an event", [](store::rate_data& s) { s.cells[store::rate_events_at(1)] = 0.5; },
         store::check_outcome::events_not_whole, 1},
        {"negative events", [](store::rate_data& s) { s.cells[store::rate_events_at(2)] = -1; },
         store::check_outcome::events_not_whole, 2},
        {"no person-time", [](store::rate_data& s) { s.cells[store::rate_time_at(0)] = 0; },
         store::check_outcome::person_time_not_positive, 0},
        {"per 50", [](store::rate_data& s) { s.multiplier = 50; }, store::check_outcome::multiplier_not_allowed, -1},
        {"a value of group 4, not in use", [](store::rate_data& s) { s.cells[store::rate_events_at(3)] = -7; },
         store::check_outcome::complete, -1},
    };
    for (const check_case& c : cases) {
        store::rate_data set;
        // Refilling before each change leaves that change as the only departure from a complete
        // set.
        filled(set);
        c.change(set);
        store::data_check got = store::rate_check(set);
        EXPECT_EQ(got.outcome, c.outcome) << c.what;
        // The check reports the group at fault in the member study.
        EXPECT_EQ(got.study, c.group) << c.what;
    }
}

TEST(RateFile, ReadBackWholeAndDamagedFilesRefused) {
    store::rate_data set;
    // The clear must come first: the loop below copies only 5 characters of each name, with no
    // terminator, and leaves the rest as cleared.
    store::rate_data_clear(set);
    set.groups = 5;
    set.multiplier = 10000;
    for (int g = 0; g < 5; ++g) {
        std::memcpy(set.group_names[g], "Group", 5);
        set.cells[store::rate_events_at(g)] = 9999999 - g;
        // The times run from 9999999999 down to 9999999997 in steps of 0.5, close under the upper
        // limit. A double holds each of them exactly, so they can be compared byte for byte after
        // the round trip.
        set.cells[store::rate_time_at(g)] = 9999999999.0 - 0.5 * g;
    }
    unsigned char bytes[store::rate_file_size];
    ASSERT_EQ(store::rate_data_encode(set, bytes), store::rate_file_size);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), std::string("RAT\x01", 4));
    store::rate_data back;
    store::rate_data_clear(back);
    ASSERT_EQ(store::rate_data_decode(back, bytes, store::rate_file_size), 0);
    // Compares member by member, since a memcmp of the whole struct would also compare padding
    // bytes, whose content is not defined.
    auto same = [](const store::rate_data& a, const store::rate_data& b) {
        return a.groups == b.groups && a.multiplier == b.multiplier &&
               std::memcmp(a.time_unit, b.time_unit, sizeof a.time_unit) == 0 &&
               std::memcmp(a.group_names, b.group_names, sizeof a.group_names) == 0 &&
               std::memcmp(a.cells, b.cells, sizeof a.cells) == 0;
    };
    EXPECT_TRUE(same(back, set));

    // Each case writes put at offset at and passes size as the length. The integers are
    // little-endian: E9 03 is 0x03E9 = 1001. The strings are given explicit lengths because they
    // contain zero bytes. "One byte short" writes the R that is already there, so only the length
    // differs.
    struct damage {
        const char* what;
        int at;
        std::string put;
        int size;
    } damages[] = {
        {"another version", 3, std::string("\x02", 1), store::rate_file_size},
        {"six groups", 4, std::string("\x06\0\0\0", 4), store::rate_file_size},
        {"per 1001", 8, std::string("\xE9\x03\0\0", 4), store::rate_file_size},
        {"a NaN of events", 78, std::string("\0\0\0\0\0\0\xF8\x7F", 8), store::rate_file_size},
        {"one byte short", 0, "R", store::rate_file_size - 1},
    };
    for (const damage& d : damages) {
        unsigned char copy[store::rate_file_size];
        std::memcpy(copy, bytes, sizeof copy);
        std::memcpy(copy + d.at, d.put.data(), d.put.size());
        // Decoding goes into a filled set, to show that a refused file leaves the caller's data
        // untouched.
        store::rate_data kept = back;
        EXPECT_EQ(store::rate_data_decode(kept, copy, d.size), -1) << d.what;
        EXPECT_TRUE(same(kept, back)) << d.what;
    }
}

}  // namespace
