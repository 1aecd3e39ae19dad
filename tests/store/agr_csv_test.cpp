// The agreement data set: its CSV read and written back, the files it refuses with their line,
// column and reason, its check, and AGRn.DAT refused when of another layout or damaged.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/agr_data.h"
#include "store/csv_table.h"
#include "store/data_kinds.h"
#include "store/missing_values.h"

namespace {

// Takes the table of paired ratings through CSV import, its check and its binary form, all in
// memory. The three_by_three text is the reference: it is read, compared as text after being
// written back, and later encoded and decoded. Refused inputs sit in arrays, each row giving the
// input and the exact result expected, so a new case needs only a new row.
const char* const title = "Two readers                                                 ";

// The CSV text read as import reads it; false with the error.
bool read_csv(const std::string& text, store::agr_data& data, store::csv_error& error) {
    store::csv_document document;
    store::csv_table table;
    std::vector<store::csv_error> notices;
    // The && chain stops at the first step that fails, so error describes that step and no later
    // step runs on a document or table that was not built. The notices are dropped.
    return store::csv_parse(text, document, error) && store::csv_table_of(document, table, error) &&
           store::agreement_kind.from_csv(&data, table, title, error, notices);
}

// Rows are the first rating and columns the second. The header's first cell names the row
// variable, which leaves no cell for the column variable, so that comes on the # line. The text
// must stay exactly as csv_of writes it.
const char* const three_by_three =
    "Reader A,Normal,Benign,Cancer\n"
    "Normal,22,5,2\n"
    "Benign,7,14,4\n"
    "Cancer,1,3,19\n"
    "# column variable,Reader B\n";

TEST(AgreementCsv, ATableReadIsWrittenBackAsItWas) {
    store::agr_data data;
    store::csv_error error;
    ASSERT_TRUE(read_csv(three_by_three, data, error)) << error.what;
    EXPECT_EQ(data.categories, 3);
    // Names are padded with blanks to 10 characters: "Reader A" gets two, "Cancer" four.
    EXPECT_EQ(std::string(data.row_variable), "Reader A  ");
    EXPECT_EQ(std::string(data.column_variable), "Reader B  ");
    EXPECT_EQ(std::string(data.category_names[2]), "Cancer    ");
    EXPECT_EQ(store::agr_count(data, 1, 0), 7);  // first rating Benign, second Normal
    EXPECT_EQ(store::agr_count(data, 0, 2), 2);
    EXPECT_TRUE(store::agr_check(data).complete());
    EXPECT_EQ(store::agreement_kind.csv_of(&data), three_by_three);
}

TEST(AgreementCsv, FilesThatAreRefusedSayWhereAndWhy) {
    // Lines and columns count from 1, and 0 means no single place: 2, 4 is the fourth cell of the
    // second line, 4, 0 the whole fourth line, and 0, 0 the table as a whole.
    struct refusal {
        const char* text;
        int line, column;
        const char* what;
    } refusals[] = {
        {"A,x,y,z\nx,1,2,3\ny,4,5,6\n", 0, 0, "2 rows under 3 categories: the table of paired ratings must be square"},
        {"A,x,y\nx,1,2\ny,4,5\nz,1,1\n", 4, 0, "3 rows under 2 categories: the table of paired ratings must be square"},
        {"A,x,y\nx,1,2,3\ny,4,5\n", 2, 4, "\"3\" is beyond the header's 3 columns"},
        {"A,x,y\ny,1,2\nx,4,5\n", 2, 1,
         "\"y\" is not the category \"x\" of column 2: the rows take the columns' categories in the same order"},
        {"A,x,y\nx,1,2\nY,4,5\n", 3, 1,
         "\"Y\" is not the category \"y\" of column 3: the rows take the columns' categories in the same order"},
        {"A,x,y\nx,1,-2\ny,4,5\n", 2, 3, "\"-2\" is a negative count"},
        {"A,x,y\nx,1,2\ny,4.5,5\n", 3, 2, "\"4.5\" is not a whole number"},
        {"A,x,y\nx,1,\ny,4,5\n", 2, 3, "the count is missing: this kind of data set has no missing values"},
        {"A,x,y\nx,0,0\ny,0,0\n", 0, 0, "every count is 0: the table holds no pairs"},
        {"A,x\nx,1\n", 1, 0, "1 category names; a table of paired ratings has 2 to 5"},
        {"A,a,b,c,d,e,f\na,1,1,1,1,1,1\n", 1, 0, "6 category names; a table of paired ratings has 2 to 5"},
        {"A,x,y\nx,1,2\ny,4,5\n# row variable,B\n", 4, 0, "\"# row variable\" is not a line of this kind of data set"},
        {"A,x,y\nx,1,2\ny,4,5\n# column variable,Second reader\n", 4, 2,
         "\"Second reader\" is longer than 10 characters"},
    };
    for (const refusal& r : refusals) {
        // Both are made anew for each case, so no text or position is left over from the refusal
        // before.
        store::agr_data data;
        store::csv_error error;
        EXPECT_FALSE(read_csv(r.text, data, error)) << r.text;
        EXPECT_EQ(error.line, r.line) << r.text;
        EXPECT_EQ(error.column, r.column) << r.text;
        EXPECT_EQ(error.what, r.what) << r.text;
    }
}

TEST(AgreementCheck, CategoriesCountsAndPairs) {
    store::agr_data data;
    store::agr_data_clear(data);
    // After the clear, categories is still missing_integer, which is enough to make the set
    // incomplete.
    EXPECT_EQ(store::agr_check(data).outcome, store::check_outcome::incomplete);
    data.categories = 2;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) store::agr_count(data, r, c) = 0;
    EXPECT_EQ(store::agr_check(data).outcome, store::check_outcome::empty_table);
    // The counts are now 0, 0, 0 and -1; the negative one is what gets reported, not an empty
    // table.
    store::agr_count(data, 1, 1) = -1;
    EXPECT_EQ(store::agr_check(data).outcome, store::check_outcome::negative_count);
    store::agr_count(data, 1, 1) = 3;
    EXPECT_TRUE(store::agr_check(data).complete());
    // A missing count inside the 2 by 2 table makes it incomplete even though another cell holds
    // 3.
    store::agr_count(data, 0, 1) = store::missing_integer;
    EXPECT_EQ(store::agr_check(data).outcome, store::check_outcome::incomplete);
    // Cells outside the table are not looked at.
    store::agr_count(data, 0, 1) = 1;
    store::agr_count(data, 2, 2) = store::missing_integer;
    EXPECT_TRUE(store::agr_check(data).complete());
}

TEST(AgreementFile, BytesReadBackAndOtherLayoutsAreRefused) {
    store::agr_data data;
    store::csv_error error;
    ASSERT_TRUE(read_csv(three_by_three, data, error)) << error.what;
    unsigned char bytes[store::agr_file_size + 1];
    ASSERT_EQ(store::agr_data_encode(data, bytes), store::agr_file_size);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 3), "AGR");

    store::agr_data back;
    store::agr_data_clear(back);
    ASSERT_EQ(store::agr_data_decode(back, bytes, store::agr_file_size), 0);
    EXPECT_EQ(store::agreement_kind.csv_of(&back), three_by_three);

    // Each row spoils one thing. The count case sets the third byte of the first count, stored low
    // byte first: 22 becomes 0x100016, or 1048598, which is more than 99999.
    struct damage {
        const char* what;
        int at;  // the byte changed, or -1
        unsigned char value;
        int size;
    } damages[] = {
        {"another version", 3, 2, store::agr_file_size},
        {"another kind's file", 0, 'T', store::agr_file_size},
        {"six categories", 4, 6, store::agr_file_size},
        {"a count beyond five digits", store::agr_file_size - 100 + 2, 0x10, store::agr_file_size},
        {"one byte short", -1, 0, store::agr_file_size - 1},
        {"one byte too many", -1, 0, store::agr_file_size + 1},
    };
    for (const damage& d : damages) {
        // One byte longer than the file, so that the case with a byte too many reads inside the
        // array; the zero fill gives that byte a value.
        unsigned char changed[store::agr_file_size + 1] = {};
        std::memcpy(changed, bytes, store::agr_file_size);
        if (d.at >= 0) changed[d.at] = d.value;
        store::agr_data kept;
        // Cleared first so that the check below can tell whether a refused decode left part of a
        // table behind: categories must still be missing.
        store::agr_data_clear(kept);
        EXPECT_EQ(store::agr_data_decode(kept, changed, d.size), -1) << d.what;
        EXPECT_EQ(kept.categories, store::missing_integer) << d.what;
    }
}

}  // namespace
