// Multiple regression data as CSV: the layout read and written back (missing values as NA, the
// model's note line, numbers and levels as they were written), and a table of the files that are
// refused, each with its line, column and reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "store/csv.h"
#include "store/csv_table.h"
#include "store/data_kinds.h"
#include "store/mlr_data.h"
#include "store/widths.h"

namespace {

// The error means something only while ok is false; it comes from the step that failed.
struct imported {
    bool ok = false;
    store::csv_error error;
};

// Runs the three steps from text to data set: parsing, making the table, filling the set. Each
// starts only if the one before it succeeded, so the error is that of the first failure. Notices
// are collected but not returned.
imported import(const std::string& text, store::mlr_data& set) {
    imported result;
    store::csv_document document;
    store::csv_table table;
    std::vector<store::csv_error> notices;
    std::string title = "Imported";
    // Titles have a fixed width, so the rest is filled with blanks.
    title.resize(store::title_width, ' ');
    result.ok = store::csv_parse(text, document, result.error) && store::csv_table_of(document, table, result.error) &&
                store::mlr_kind.from_csv(&set, table, title.c_str(), result.error, notices);
    return result;
}

std::string located(const store::csv_error& e) {
    return std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.what;
}

TEST(RegressionCsv, ReadAndWrittenBackWithMissingValuesAndTheModel) {
    const std::string text =
        "low,age,race,smoke\n"
        "0,19,black,1\n"
        "1,,white, 0\n"
        "1,33.5,NA,1\n"
        "0,-2e1,\"other, mix\",0\n"
        "0,20,white,1\n"
        "1,25,black,0\n"
        "0,31,white,0\n"
        "1,22,black,1\n"
        "# model,logistic\n";
    auto set = std::make_unique<store::mlr_data>();
    imported r = import(text, *set);
    ASSERT_TRUE(r.ok) << located(r.error);
    EXPECT_EQ(set->model, store::mlr_model_choice::logistic);
    EXPECT_STREQ(set->names[0], "low       ");
    EXPECT_STREQ(set->names[3], "smoke     ");
    // The places for predictors that the file does not have stay blank.
    EXPECT_STREQ(set->names[4], "          ");
    EXPECT_STREQ(set->cells[1][1], "          ");  // missing: empty
    EXPECT_STREQ(set->cells[2][2], "          ");  // NA: empty too
    EXPECT_STREQ(set->cells[3][1], "0         ");  // the blanks around a value left out
    EXPECT_STREQ(set->cells[1][3], "-2e1      ");  // a number as it was written
    EXPECT_STREQ(set->cells[2][3], "other, mix");
    // The eight data rows fill rows 0 to 7, so row 8 being empty shows that the note line was not
    // taken for data.
    EXPECT_TRUE(store::mlr_row_empty(*set, 8));
    // Complete with no row to spare: the constant, age, two for the three races and smoke make 5
    // parameters, which need 6 rows without a missing cell, and two of the eight rows have one.
    EXPECT_TRUE(store::mlr_kind.check(set.get()).complete());

    // The blank age comes out as NA and the padded 0 without its blank, while -2e1 keeps its
    // spelling and only the cell with a comma is quoted.
    std::string csv = store::mlr_kind.csv_of(set.get());
    EXPECT_EQ(csv,
              "low,age,race,smoke\n0,19,black,1\n1,NA,white,0\n1,33.5,NA,1\n0,-2e1,\"other, mix\",0\n0,20,white,1\n"
              "1,25,black,0\n0,31,white,0\n1,22,black,1\n# model,logistic\n");
    // A second round trip must change nothing: what the writer produces is read back to the same
    // text.
    auto again = std::make_unique<store::mlr_data>();
    ASSERT_TRUE(import(csv, *again).ok);
    std::memcpy(again->title, set->title, sizeof set->title);
    EXPECT_EQ(store::mlr_kind.csv_of(again.get()), csv);

    // Semicolons and a decimal comma; without the note the outcome decides, and none is written.
    auto plain = std::make_unique<store::mlr_data>();
    // With semicolons between the cells a comma is free to be the decimal sign: "1,5" is stored as
    // 1.5, and the writer always uses commas between cells and a decimal point.
    imported p = import("y;x\n1,5;2\n0;3,25\n1;4\n", *plain);
    ASSERT_TRUE(p.ok) << located(p.error);
    EXPECT_EQ(plain->model, store::mlr_model_choice::by_outcome);
    EXPECT_EQ(store::mlr_kind.csv_of(plain.get()), "y,x\n1.5,2\n0,3.25\n1,4\n");
    // These outcomes are all 0 or 1, which by themselves would make the model logistic, so the
    // note line has to be kept as a choice of its own.
    auto linear = std::make_unique<store::mlr_data>();
    ASSERT_TRUE(import("y,x\n1,2\n0,3\n1,4\n# model,linear\n", *linear).ok);
    EXPECT_EQ(linear->model, store::mlr_model_choice::linear);
}

std::string rows_of(int n) {
    std::string text = "y,x\n";
    for (int k = 1; k <= n; ++k) text += std::to_string(k) + "," + std::to_string(k % 7) + "\n";
    return text;
}

TEST(RegressionCsv, BadFilesAreRefusedWithTheirLineColumnAndReason) {
    // The widest header allowed: the outcome and ten predictors.
    const std::string eleven = "y,a,b,c,d,e,f,g,h,i,j\n";
    struct bad_file {
        std::string text;
        const char* message;
    } const cases[] = {
        {"y\n1\n", "1:0: 1 column name; there must be 2 to 11: the outcome and 1 to 10 predictors"},
        {"y,a,b,c,d,e,f,g,h,i,j,k\n1,1,1,1,1,1,1,1,1,1,1,1\n",
         "1:0: 12 column names; there must be 2 to 11: the outcome and 1 to 10 predictors"},
        {"y,x\n", "0:0: 0 data rows; 1 to 5000 rows are needed"},
        {rows_of(5001), "5002:0: row 5001: at most 5000 rows can be stored"},
        {"y,\" \"\n1,2\n", "1:2: the predictor has no name"},
        {"y,x,x\n1,2,3\n", "1:3: \"x\" is the name of column 2 too"},
        {"y,Birthweight\n1,2\n", "1:2: \"Birthweight\" is longer than 10 characters"},
        {"y,x\n1,2\n4,high\n3,3\n1,2,3\n", "5:3: \"3\" is beyond the header's 2 columns"},
        {"y,x\n1\n", "2:2: missing"},
        {"y,x\n1,12345678901\n", "2:2: \"12345678901\" is longer than the 10 characters of a cell"},
        {"y,x\n1,very long text\n", "2:2: \"very long text\" is longer than 10 characters"},
        {"y,x\n1,日本\n", "2:2: \"日本\" has a character outside code page 437"},
        {"y,x\n1,2\nlow,3\n", "3:1: \"low\" is not a number: the outcome cannot be categorical"},
        {"y,x\n1,2\n0,3\n2,4\n# model,logistic\n", "4:1: \"2\" is not 0 or 1, as the outcome of a logistic model is"},
        {"y,x\n1,2\n# model,probit\n", "3:2: \"probit\" is not a model: linear or logistic"},
        {"y,x\n1,2\n# model,linear\n# model,linear\n", "4:0: a second \"# model\" line"},
        {"y,x\n1,2\n# link,logit\n", "3:0: \"# link\" is not a line of this kind of data set"},
        {"y,g\n1,a\n2,b\n3,c\n4,d\n5,e\n6,f\n7,g\n8,h\n9,b\n10,8\n11,i\n",
         "11:2: \"8\" is a ninth level of g: a categorical predictor has at most 8"},
        {"y,x,w\n1,2,3\n2,NA,1\n3,4,\n", "0:0: 1 row without a missing cell for 3 parameters; at least 4 are needed"},
        {"y,g\n1,a\n2,b\n3,c\n", "0:0: 3 rows without a missing cell for 3 parameters; at least 4 are needed"},
        {eleven + "1,1,1,1,1,1,1,1,1,1,1\n",
         "0:0: 1 row without a missing cell for 11 parameters; at least 12 are needed"},
    };
    for (const bad_file& c : cases) {
        auto set = std::make_unique<store::mlr_data>();
        imported r = import(c.text, *set);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(located(r.error), c.message) << c.text;
    }
    auto set = std::make_unique<store::mlr_data>();
    EXPECT_TRUE(import(rows_of(5000), *set).ok);  // the most rows
    // The last row lands in the last place, index 4999.
    EXPECT_STREQ(set->cells[0][4999], "5000      ");
    // Ten numeric predictors and the constant make 11 parameters, so these 12 rows are the fewest
    // that pass.
    std::string most = eleven;
    for (int r = 0; r < 12; ++r) {
        most += std::to_string(r);
        // The remainder keeps each value between 0 and 10: row 4, column 5 gives (20 + 1) % 11 =
        // 10.
        for (int c = 1; c < 11; ++c) most += "," + std::to_string((r * c + r / 3) % 11);
        most += "\n";
    }
    imported r = import(most, *set);  // the most predictors
    EXPECT_TRUE(r.ok) << located(r.error);
}

}  // namespace
