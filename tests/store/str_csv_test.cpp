// The stratified data set: its CSV read and written back, the files it refuses with their line,
// column and reason, its check, and STRn.DAT refused when of another layout or damaged.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/csv_table.h"
#include "store/data_kinds.h"
#include "store/missing_values.h"
#include "store/str_data.h"

namespace {

// The title reaches from_csv as an argument of its own, padded with blanks. The CSV text has no
// line for it, so texts read and written back compare equal without it.
const char* const title = "Smoking by age                                              ";
const std::string header =
    "stratum,exposed with outcome,exposed without outcome,unexposed with outcome,unexposed without outcome\n";

// Runs the three steps in order and stops at the first that fails. They share one error, so it
// holds the line, column and reason given by the step that refused the text. Notices are dropped.
bool read_csv(const std::string& text, store::str_data& data, store::csv_error& error) {
    store::csv_document document;
    store::csv_table table;
    std::vector<store::csv_error> notices;
    return store::csv_parse(text, document, error) && store::csv_table_of(document, table, error) &&
           store::stratified_kind.from_csv(&data, table, title, error, notices);
}

// Laid out exactly as csv_of writes it, with the exposure, outcome and design lines after the rows
// in that order, because the tests compare the whole text.
const std::string three_strata = header +
                                 "Under 40,41,13,216,147\n"
                                 "40 to 59,66,31,373,259\n"
                                 "60 on,25,10,120,90\n"
                                 "# exposure,Smoker\n"
                                 "# outcome,Cancer\n"
                                 "# design,case-control\n";

std::string strata_rows(int n) {
    std::string text = header;
    for (int k = 1; k <= n; ++k) text += "S" + std::to_string(k) + ",1,2,3,4\n";
    return text;
}

TEST(StratifiedCsv, StrataReadAreWrittenBackAsTheyWere) {
    store::str_data data;
    store::csv_error error;
    ASSERT_TRUE(read_csv(three_strata, data, error)) << error.what;
    EXPECT_EQ(data.strata, 3);
    EXPECT_EQ(data.design, store::str_case_control);
    // Strata are indexed from 0, so 1 is the second row. Names are held padded with blanks to 10
    // characters, and csv_of must drop that padding for the text to match below.
    EXPECT_EQ(std::string(data.stratum_names[1]), "40 to 59  ");
    EXPECT_EQ(store::str_count(data, 1, store::unexposed_with), 373);
    EXPECT_EQ(std::string(data.exposure_name), "Smoker    ");
    EXPECT_TRUE(store::str_check(data).complete());
    EXPECT_EQ(store::stratified_kind.csv_of(&data), three_strata);

    // Without a design line the strata are a cohort's, and say so when written.
    ASSERT_TRUE(read_csv(strata_rows(2), data, error)) << error.what;
    // The same data still held case-control and Smoker from the first read, so this also shows
    // that a read replaces old values where the text has no line for them.
    EXPECT_EQ(data.design, store::str_cohort);
    EXPECT_EQ(store::stratified_kind.csv_of(&data), strata_rows(2) + "# exposure,\n# outcome,\n# design,cohort\n");
}

TEST(StratifiedCsv, FilesThatAreRefusedSayWhereAndWhy) {
    struct refusal {
        std::string text;
        int line, column;
        const char* what;
    } refusals[] = {
        {strata_rows(1), 0, 0, "1 data rows; 2 to 10 strata are needed"},
        {strata_rows(11), 12, 0, "row 11: at most 10 strata can be stored"},
        {header + "A,1,2,3,4\nB,0,0,0,0\n", 3, 0, "the four counts of the stratum are all 0"},
        {header + "A,1,2,3,4\nB,1,-2,3,4\n", 3, 3, "\"-2\" is a negative count"},
        {header + "A,1,2,3,4\nB,1,2,3.5,4\n", 3, 4, "\"3.5\" is not a whole number"},
        {header + "A,1,2,3,4\nB,1,2,x,4\n", 3, 4, "\"x\" is not a number"},
        {header + "A,1,2,3,100000\nB,1,2,3,4\n", 2, 5, "\"100000\" is more than 99999"},
        {header + "A,1,2,3\nB,1,2,3,4\n", 2, 5, "missing"},
        {"stratum,a,b,c\nA,1,2,3\nB,1,2,3\n", 1, 5, "missing"},
        {strata_rows(2) + "# design,cross-sectional\n", 4, 2,
         "\"cross-sectional\" is not a design: cohort or case-control"},
        {strata_rows(2) + "# design,Cohort\n", 4, 2, "\"Cohort\" is not a design: cohort or case-control"},
        {strata_rows(2) + "# matched,yes\n", 4, 0, "\"# matched\" is not a line of this kind of data set"},
        {strata_rows(2) + "# outcome,Myocardial infarction\n", 4, 2,
         "\"Myocardial infarction\" is longer than 10 characters"},
    };
    for (const refusal& r : refusals) {
        store::str_data data;
        store::csv_error error;
        EXPECT_FALSE(read_csv(r.text, data, error)) << r.text;
        EXPECT_EQ(error.line, r.line) << r.text;
        EXPECT_EQ(error.column, r.column) << r.text;
        EXPECT_EQ(error.what, r.what) << r.text;
    }
}

TEST(StratifiedCheck, StrataCountsAndEmptyStrata) {
    store::str_data data;
    store::str_data_clear(data);
    EXPECT_EQ(store::str_check(data).outcome, store::check_outcome::incomplete);
    data.strata = 3;
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 4; ++c) store::str_count(data, s, c) = s + c;  // stratum 1 has a 0, not all
    EXPECT_TRUE(store::str_check(data).complete());
    for (int c = 0; c < 4; ++c) store::str_count(data, 2, c) = 0;
    store::data_check empty = store::str_check(data);
    EXPECT_EQ(empty.outcome, store::check_outcome::empty_stratum);
    // The index of the empty stratum, from 0: here the third one.
    EXPECT_EQ(empty.study, 2);
    store::str_count(data, 0, 1) = -4;  // a negative count is said before an empty stratum
    EXPECT_EQ(store::str_check(data).outcome, store::check_outcome::negative_count);
    // Stratum 2 is still all 0, so a missing count is also reported ahead of an empty stratum.
    store::str_count(data, 0, 1) = store::missing_integer;
    EXPECT_EQ(store::str_check(data).outcome, store::check_outcome::incomplete);
    data.strata = 11;
    EXPECT_EQ(store::str_check(data).outcome, store::check_outcome::incomplete);
}

TEST(StratifiedFile, BytesReadBackAndOtherLayoutsAreRefused) {
    store::str_data data;
    store::csv_error error;
    ASSERT_TRUE(read_csv(three_strata, data, error)) << error.what;
    unsigned char bytes[store::str_file_size + 1];
    ASSERT_EQ(store::str_data_encode(data, bytes), store::str_file_size);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 3), "STR");

    store::str_data back;
    store::str_data_clear(back);
    ASSERT_EQ(store::str_data_decode(back, bytes, store::str_file_size), 0);
    EXPECT_EQ(store::stratified_kind.csv_of(&back), three_strata);

    // Each row spoils one thing. Bytes 0 to 2 are the letters STR, byte 3 the version, byte 4 the
    // low byte of the number of strata and byte 8 that of the design. Setting the third byte of a
    // count, low byte first, to 0x10 makes it at least 1048576, beyond 99999.
    struct damage {
        const char* what;
        int at;  // the byte changed, or -1
        unsigned char value;
        int size;
    } damages[] = {
        {"another version", 3, 2, store::str_file_size},
        {"another kind's file", 0, 'A', store::str_file_size},
        {"eleven strata", 4, 11, store::str_file_size},
        {"one stratum", 4, 1, store::str_file_size},
        {"an unknown design", 8, 2, store::str_file_size},
        {"a count beyond five digits", store::str_file_size - 160 + 2, 0x10, store::str_file_size},
        {"one byte short", -1, 0, store::str_file_size - 1},
        {"one byte too many", -1, 0, store::str_file_size + 1},
    };
    for (const damage& d : damages) {
        // The spare zero byte lets the row that is one byte too long be decoded without reading
        // past the array.
        unsigned char changed[store::str_file_size + 1] = {};
        std::memcpy(changed, bytes, store::str_file_size);
        // With -1 the bytes stay intact, so the size alone must cause the refusal.
        if (d.at >= 0) changed[d.at] = d.value;
        store::str_data kept;
        store::str_data_clear(kept);
        EXPECT_EQ(store::str_data_decode(kept, changed, d.size), -1) << d.what;
        // The number of strata is still as str_data_clear left it, so a refused file has not put
        // its own number there.
        EXPECT_EQ(kept.strata, store::missing_integer) << d.what;
    }
}

}  // namespace
