// The ROC data set as CSV and as its file: the layout read and written back, the files it refuses
// with their line, column and reason, the rounding to 4 decimals said in a notice, and damaged
// data files refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "store/byte_order.h"
#include "store/csv.h"
#include "store/csv_table.h"
#include "store/data_kinds.h"
#include "store/missing_values.h"
#include "store/roc_data.h"

namespace {

// Checks the ROC data set through CSV import and export, the encoded file and the patient check.
// import_of gathers the verdict, the error and the notices of one import into this struct, so that
// a test can look at whichever it needs. Cells are addressed by column and row: column 0 is the
// status, 1 is test A and 2 is test B, while the direction functions count the tests from 0. The
// round trips compare cells byte for byte, and the damaged files must leave the receiving cells
// unchanged.
struct imported {
    bool ok = false;
    store::csv_error error;
    std::vector<store::csv_error> notices;
};

// All three stages write into the same error, but the parse and table stages are expected to
// succeed, so the error a test reads is the one from the ROC import. The notices are returned
// unchecked because rounding is allowed to produce one.
imported import_of(const std::string& text, store::roc_data& set) {
    imported r;
    store::csv_document document;
    store::csv_table table;
    EXPECT_TRUE(store::csv_parse(text, document, r.error) && store::csv_table_of(document, table, r.error)) << text;
    char title[store::title_width + 1];
    std::memset(title, ' ', store::title_width);
    title[store::title_width] = '\0';
    r.ok = store::roc_kind.from_csv(&set, table, title, r.error, r.notices);
    return r;
}

std::string patients(int n) {
    std::string text = "Disease,CRP\n";
    for (int k = 0; k < n; ++k) text += std::to_string(k % 2) + "," + std::to_string(k) + "\n";
    return text;
}

TEST(RocCsv, TwoTestsWithTheDirectionsAndAMissingValueOfB) {
    store::roc_data set;
    // The second patient, "0,3,", ends in a comma and so has an empty field for the second test,
    // the one place where a value may be left out.
    imported r = import_of("Disease,CRP,PCT\n1,12.5,0.8\n0,3,\n1,7,1.25\n0,2.25,0.1\n# lower values,PCT\n", set);
    ASSERT_TRUE(r.ok) << r.error.what;
    EXPECT_TRUE(r.notices.empty());
    EXPECT_EQ(set.tests, 2);
    EXPECT_EQ(std::string(set.status_name), "Disease   ");
    EXPECT_EQ(std::string(set.test_names[1]), "PCT       ");
    // Only PCT is named on the "# lower values" line, so CRP keeps the default, where higher
    // values are positive. Test 1 here is the test in cell column 2.
    EXPECT_FALSE(store::roc_lower_positive(set, 0));
    EXPECT_TRUE(store::roc_lower_positive(set, 1));
    EXPECT_EQ(set.cells[store::roc_cell_at(1, 3)], 2.25);
    EXPECT_TRUE(store::is_missing(set.cells[store::roc_cell_at(2, 1)]));
    // Row 4 is the first one after the four patients: the import has to leave unused rows missing,
    // or they would count as patients.
    EXPECT_TRUE(store::is_missing(set.cells[store::roc_cell_at(0, 4)]));
    EXPECT_TRUE(store::roc_check(set).complete());
    // The export gives back the text exactly, with the missing value as an empty field and not as
    // NA.
    EXPECT_EQ(store::roc_kind.csv_of(&set),
              "Disease,CRP,PCT\n1,12.5,0.8\n0,3,\n1,7,1.25\n0,2.25,0.1\n# lower values,PCT\n");
}

TEST(RocCsv, ValuesAreKeptToFourDecimalsAndTheRoundingSaid) {
    store::roc_data set;
    imported r = import_of("s,t\n1,0.123456\n0,0.2\n1,-3.00004\n", set);
    ASSERT_TRUE(r.ok) << r.error.what;
    // There is one notice for the whole file, not one per value: it names the first rounded value
    // and counts the others. Here 0.123456 is named, -3.00004 is the 1 more, and 0.2 needs no
    // rounding and is not counted.
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_EQ(r.notices[0].line, 2);
    EXPECT_EQ(r.notices[0].column, 2);
    EXPECT_EQ(r.notices[0].what, "\"0.123456\" rounded to 4 decimals, 0.1235; 1 more values rounded likewise");
    // The comparison is exact, so the rounded value must be the same double as the literal 0.1235,
    // not merely close to it.
    EXPECT_EQ(set.cells[store::roc_cell_at(1, 0)], 0.1235);
    EXPECT_EQ(set.cells[store::roc_cell_at(1, 2)], -3.0);
}

TEST(RocCsv, BadFilesAreRefusedWithLineColumnAndReason) {
    struct bad {
        std::string text;
        int line, column;
        const char* what;
    } cases[] = {
        {"s,t\n1,2\n2,3\n", 3, 1, "\"2\": the status must be 0 or 1"},
        {"s,t\n1,2\n,3\n", 3, 1, "the status is missing: each patient's is 1 or 0"},
        {"s,t\n1,2\nNA,3\n", 3, 1, "the status is missing: each patient's is 1 or 0"},
        {"s,t\n1,2\n0.5,3\n", 3, 1, "\"0.5\": the status must be 0 or 1"},
        {"s,t\n1,2\n1,3\n", 0, 0, "no patient has status 0: the condition must be absent in some"},
        {"s,t\n0,2\n0,3\n", 0, 0, "no patient has status 1: the condition must be present in some"},
        {"s,t\n1,2\n0,high\n", 3, 2, "\"high\" is not a number"},
        {"s,t\n1,2\n0,\n", 3, 2, "the value of test A is missing: only test B's may be left empty"},
        {"s,t\n1,2\n0,NA\n", 3, 2, "the value of test A is missing: only test B's may be left empty"},
        {"s,t,u\n1,2,x\n0,3,4\n", 2, 3, "\"x\" is not a number"},
        {"s,t,u\n1,2,\n0,3,\n", 0, 0, "test B has no values"},
        {"s,t,u,v\n1,2,3,4\n", 1, 0, "4 columns: there can be at most 2 tests"},
        {"s\n1\n0\n", 1, 0, "1 column: the status and one or two tests are needed"},
        {"s,t\n1,2\n0,3,4\n", 3, 3, "\"4\" is beyond the header's 2 columns"},
        {"s,t,u\n1,2\n0,3,4\n", 2, 3, "missing"},
        {"s,t\n1,12345678901\n0,1\n", 2, 2,
         "\"12345678901\" is beyond what the data file holds: a test's value lies above -1000000000 and below "
         "10000000000"},
        {"s,t\n1,-1e9\n0,1\n", 2, 2,
         "\"-1e9\" is beyond what the data file holds: a test's value lies above -1000000000 and below 10000000000"},
        {patients(2001), 2002, 0, "row 2001: at most 2000 patients can be stored"},
        {"s,t\n", 0, 0, "0 data rows; 1 to 2000 patients are needed"},
        {"s,t\n1,2\n0,3\n# lower values,u\n", 4, 2, "\"u\" is not a test of the header"},
        {"s,t\n1,2\n0,3\n# lower values,t\n# lower values,t\n", 5, 2, "\"t\" is named on a line before"},
        {"s,t\n1,2\n0,3\n# higher values,t\n", 4, 0, "\"# higher values\" is not a line of this kind of data set"},
        {"s,t\n1,2\n0,3\n# lower values\n", 4, 0, "the line \"# lower values\" must hold one test's name"},
        {"Disease status,t\n1,2\n0,3\n", 1, 1, "\"Disease status\" is longer than 10 characters"},
    };
    for (const bad& b : cases) {
        store::roc_data set;
        imported r = import_of(b.text, set);
        EXPECT_FALSE(r.ok) << b.text;
        EXPECT_EQ(r.error.line, b.line) << b.text;
        EXPECT_EQ(r.error.column, b.column) << b.text;
        EXPECT_EQ(r.error.what, b.what) << b.text;
    }
}

TEST(RocCsv, TheLargestDataSetAndBlankNamesGoRoundTheFileAndTheCsv) {
    store::roc_data set;
    store::roc_data_clear(set);
    set.tests = 2;
    for (int r = 0; r < store::roc_patients_most; ++r) {
        // Every third patient has status 1 and the others 0, so both groups are present, as the
        // import further down requires.
        set.cells[store::roc_cell_at(0, r)] = r % 3 == 0 ? 1 : 0;
        // The values climb from -999999999 in steps of 0.0001, just above the lower limit and
        // using all 4 decimals, so a loss of precision in either round trip would show.
        set.cells[store::roc_cell_at(1, r)] = -999999999 + r * 0.0001;
        // Every seventh patient, beginning with row 0, has no value of B, so the missing mark
        // makes both round trips too. The largest value stored is therefore 9999999998, in row 1.
        set.cells[store::roc_cell_at(2, r)] = r % 7 == 0 ? store::missing_real() : 9999999999.0 - r;
    }
    store::roc_direction_set(set, 0, true);
    // Static storage keeps a buffer for the largest possible file off the stack.
    static unsigned char bytes[store::roc_file_limit];
    int size = store::roc_data_encode(set, bytes);
    // The size reaches the limit although some values of B are missing, so a missing value takes
    // as much room in the file as any other.
    EXPECT_EQ(size, store::roc_file_limit);
    store::roc_data back;
    store::roc_data_clear(back);
    ASSERT_EQ(store::roc_data_decode(back, bytes, size), 0);
    // Comparing bytes also covers the missing cells, which must come back with the same bit
    // pattern.
    EXPECT_EQ(std::memcmp(back.cells, set.cells, sizeof set.cells), 0);
    EXPECT_TRUE(store::roc_lower_positive(back, 0));
    EXPECT_FALSE(store::roc_lower_positive(back, 1));

    // Blank test names are written as "test A" and "test B", so that a direction can name them.
    std::string csv = store::roc_kind.csv_of(&set);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "\" \",test A,test B");  // a blank name quoted: no row names
    // The last # starts the only direction line: A was set to lower values, and B keeps the
    // default, which is not written.
    EXPECT_EQ(csv.substr(csv.rfind('#')), "# lower values,test A\n");
    store::roc_data again;
    imported r = import_of(csv, again);
    ASSERT_TRUE(r.ok) << r.error.what;
    // The text must print each value with enough digits to parse back to the identical double.
    EXPECT_EQ(std::memcmp(again.cells, set.cells, sizeof set.cells), 0);
    EXPECT_TRUE(store::roc_lower_positive(again, 0));
}

TEST(RocFile, EmptyRowsAreLeftOutAndDamagedFilesRefused) {
    store::roc_data set;
    store::roc_data_clear(set);
    set.tests = 1;
    // The two patients sit in rows 5 and 9 with empty rows around them; the file keeps only the
    // used rows, and decoding puts them into rows 0 and 1.
    set.cells[store::roc_cell_at(0, 5)] = 1;
    set.cells[store::roc_cell_at(1, 5)] = 2.5;
    set.cells[store::roc_cell_at(0, 9)] = 0;
    set.cells[store::roc_cell_at(1, 9)] = 1.5;
    set.cells[store::roc_cell_at(2, 9)] = 7;  // test B's cell, not kept with one test
    // With one test a patient takes 16 bytes, two doubles of 8, so two patients need 32 bytes
    // after the fixed part. The buffer has exactly that size.
    unsigned char bytes[store::roc_file_base + 32];
    int size = store::roc_data_encode(set, bytes);
    ASSERT_EQ(size, store::roc_file_base + 32);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), std::string("ROC\x01", 4));
    store::roc_data back;
    store::roc_data_clear(back);
    ASSERT_EQ(store::roc_data_decode(back, bytes, size), 0);
    EXPECT_EQ(back.cells[store::roc_cell_at(0, 0)], 1);
    EXPECT_EQ(back.cells[store::roc_cell_at(1, 1)], 1.5);
    // The 7 set in B's column was not written, so the cell is missing after decoding.
    EXPECT_TRUE(store::is_missing(back.cells[store::roc_cell_at(2, 1)]));
    EXPECT_FALSE(store::roc_row_used(back, 2));

    // The count of patients takes the last two bytes before roc_file_base, little-endian: D1 07 is
    // 0x07D1 = 2001. F0 7F ends the bytes of an infinite double, and 30 42 those of 2^36 =
    // 68719476736, beyond the limit of 10000000000. The cases of a wrong length write the R
    // already there and change only the size.
    struct damage {
        const char* what;
        int at;
        std::string put;
        int size;
    } damages[] = {
        {"another version", 3, std::string("\x02", 1), size},
        {"another kind's mark", 0, "RAT", size},
        {"three tests", 4, std::string("\x03\0\0\0", 4), size},
        {"a count beyond 2,000", store::roc_file_base - 2, std::string("\xD1\x07", 2), size},
        {"one byte short", 0, "R", size - 1},
        {"one byte over", 0, "R", size + 1},
        {"an infinite value", store::roc_file_base + 8, std::string("\0\0\0\0\0\0\xF0\x7F", 8), size},
        {"a value too large for its field", store::roc_file_base, std::string("\0\0\0\0\0\0\x30\x42", 8), size},
    };
    for (const damage& d : damages) {
        // One byte longer than the file and zeroed, so that the case "one byte over" still reads
        // inside the array.
        unsigned char copy[sizeof bytes + 1] = {};
        std::memcpy(copy, bytes, sizeof bytes);
        std::memcpy(copy + d.at, d.put.data(), d.put.size());
        store::roc_data kept = back;
        EXPECT_EQ(store::roc_data_decode(kept, copy, d.size), -1) << d.what;
        EXPECT_EQ(std::memcmp(kept.cells, back.cells, sizeof back.cells), 0) << d.what;
    }
}

TEST(RocCheck, TheFirstPatientAtFaultThenTheGroups) {
    // Rows may be shorter than three values; the cells not listed stay as cleared. A tests of 0
    // means that the number of tests was not set, and study is the index in rows of the patient at
    // fault, or -1.
    struct check_case {
        const char* what;
        std::vector<std::vector<double>> rows;  // status, A, B; NaN for an empty cell
        int tests;
        store::check_outcome outcome;
        int study;
    };
    // The table's own mark for an empty cell: the loop below skips it and leaves the cell as
    // cleared.
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const check_case cases[] = {
        {"complete", {{1, 2, none}, {0, 1, 3}}, 2, store::check_outcome::complete, -1},
        {"no tests set", {{1, 2}, {0, 1}}, 0, store::check_outcome::incomplete, -1},
        {"no patients", {}, 1, store::check_outcome::incomplete, -1},
        {"status 2 in row 2", {{1, 2}, {2, 1}, {5, 1}}, 1, store::check_outcome::status_not_binary, 1},
        {"a value without a status", {{1, 2}, {none, 1}}, 1, store::check_outcome::status_not_binary, 1},
        {"B alone in row 3", {{1, 2, 1}, {0, 1, 1}, {none, none, 4}}, 2, store::check_outcome::status_not_binary, 2},
        {"B alone with one test: no patient",
         {{1, 2, 1}, {0, 1, 1}, {none, none, 4}},
         1,
         store::check_outcome::complete,
         -1},
        {"no value of A", {{1, 2}, {0, none, 3}}, 2, store::check_outcome::test_value_missing, 1},
        {"two tests, no value of B", {{1, 2, none}, {0, 1, none}}, 2, store::check_outcome::incomplete, -1},
        {"no cases", {{0, 2}, {0, 1}}, 1, store::check_outcome::no_cases, -1},
        {"no controls", {{1, 2}, {1, 1}}, 1, store::check_outcome::no_controls, -1},
    };
    for (const check_case& c : cases) {
        store::roc_data set;
        store::roc_data_clear(set);
        set.tests = c.tests == 0 ? store::missing_integer : c.tests;
        // Each row after the first is moved down by 3, so rows 0, 1 and 2 of a case land in rows
        // 0, 4 and 5. The check has to pass over the gap and still report the real row.
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            for (std::size_t k = 0; k < c.rows[r].size(); ++k)
                if (!std::isnan(c.rows[r][k]))
                    set.cells[store::roc_cell_at(static_cast<int>(k), static_cast<int>(r) + 3 * (r > 0))] =
                        c.rows[r][k];
        store::data_check got = store::roc_check(set);
        EXPECT_EQ(got.outcome, c.outcome) << c.what;
        // The expected index gets the same shift as the rows: a fault in listed row 1 must be
        // reported as row 4.
        int row = c.study < 0 ? -1 : c.study + 3 * (c.study > 0);  // rows 0, 4, 5: empty rows between
        EXPECT_EQ(got.study, row) << c.what;
    }
}

}  // namespace
