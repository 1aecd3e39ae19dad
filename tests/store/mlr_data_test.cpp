// The multiple regression data set: MLRn.DAT byte for byte and read back with its rows closed up,
// the files refused as damaged (another version among them), the cells read as numbers, levels
// or missing values, and the check of the entry screen with the model's data it makes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "store/catalogue.h"
#include "store/mlr_data.h"
#include "tests/support/files_fixture.h"

namespace {

using namespace files_test;

// Makes a field as the data set stores it: the text, blanks up to 10 characters, and a NUL in byte
// 10. The text may have at most 10 characters, since the copy does not check its length.
void set_text(char* field, const char* text) {
    std::memset(field, ' ', 10);
    std::memcpy(field, text, std::strlen(text));
    field[10] = '\0';
}

// The set holds 11 columns of 5000 cells with 11 bytes each, about 600 kB, so it is kept on the
// heap rather than the stack.
std::unique_ptr<store::mlr_data> cleared() {
    auto data = std::make_unique<store::mlr_data>();
    store::mlr_data_clear(*data);
    return data;
}

// Cells of row r from column 0 on; nullptr leaves the rest as they are.
void set_row(store::mlr_data& d, int r, std::vector<const char*> cells) {
    // Cells are indexed by column first, then by row. A list shorter than the row leaves the later
    // columns untouched.
    for (std::size_t c = 0; c < cells.size(); ++c) set_text(d.cells[c][r], cells[c]);
}

// An outcome y on a number x and a group g of two levels, in grid rows 2, 5 and 9 (closed up
// on disk), and a logistic model asked for.
std::unique_ptr<store::mlr_data> three_rows() {
    auto d = cleared();
    set_text(d->names[0], "y");
    set_text(d->names[1], "x");
    set_text(d->names[2], "g");
    d->model = store::mlr_model_choice::logistic;
    set_row(*d, 2, {"1", "2.5", "a"});
    set_row(*d, 5, {"0", "NA", "b"});
    set_row(*d, 9, {"1", "-3e2", ""});
    return d;
}

TEST_F(FilesFixture, RegressionFileHoldsTheRowsThatAreNotEmptyInOrder) {
    store::catalogue_record record;
    set_title(record.title, "Old title");
    // The record exists before the write, so the write below replaces its title in the catalogue
    // instead of adding a data set.
    ASSERT_EQ(store::catalogue_add("MLR.DAT", &record), 0);
    auto d = three_rows();
    set_title(d->title, "Birth weight");
    ASSERT_EQ(store::mlr_data_write(*d, record), 0);
    std::string bytes = file_bytes("MLR0.DAT");
    EXPECT_EQ(store::mlr_file_base, 128);
    EXPECT_EQ(store::mlr_row_bytes, 121);
    // 128 bytes of head and 3 * 121 of rows make 491: the empty grid rows between 2, 5 and 9 take
    // no space.
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(store::mlr_file_base + 3 * store::mlr_row_bytes));
    EXPECT_EQ(bytes.substr(0, 5), std::string("MLR\x01\x02", 5));  // version 1, logistic
    // The length is given because the text contains a NUL, at which a string made from a plain
    // literal would end. Names start at byte 5 and take 11 bytes each, so that of g is at 5 + 2 *
    // 11 = 27.
    EXPECT_EQ(bytes.substr(5, 11), std::string("y         \0", 11));
    EXPECT_EQ(bytes.substr(27, 11), std::string("g         \0", 11));
    EXPECT_EQ(bytes.substr(38, 11), std::string("          \0", 11));  // predictor 3: not used
    // The eleven names end at 5 + 11 * 11 = 126; the number of rows follows in two bytes, low byte
    // first, which brings the head to 128.
    EXPECT_EQ(hex(bytes.substr(126, 2)), "0300");                      // three rows
    EXPECT_EQ(bytes.substr(128, 33), std::string("1         \0"
                                                 "2.5       \0"
                                                 "a         \0",
                                                 33));
    // The second stored row, its second cell: a missing value is kept as it was typed, not turned
    // into blanks.
    EXPECT_EQ(bytes.substr(128 + 121 + 11, 11), std::string("NA        \0", 11));
    EXPECT_EQ(file_bytes("MLR.DAT").substr(0, 12), "Birth weight");

    auto back = cleared();
    // Lies far beyond the three rows of the file, so it disappears only if the read clears the
    // whole grid first.
    set_row(*back, 4000, {"stale"});
    ASSERT_EQ(store::mlr_data_read(*back, record), 0);
    EXPECT_EQ(back->model, store::mlr_model_choice::logistic);
    EXPECT_STREQ(back->names[2], "g         ");
    // Grid rows 2, 5 and 9 come back as rows 0, 1 and 2, in the same order.
    EXPECT_STREQ(back->cells[1][0], "2.5       ");
    EXPECT_STREQ(back->cells[2][1], "b         ");
    EXPECT_STREQ(back->cells[1][2], "-3e2      ");
    EXPECT_STREQ(back->cells[2][2], "          ");
    // An ASSERT stops at the first row that is not empty, where an EXPECT could report thousands.
    for (int r = 3; r < store::mlr_row_limit; ++r) ASSERT_TRUE(store::mlr_row_empty(*back, r)) << r;
}

TEST_F(FilesFixture, FiveThousandRowsOfElevenColumnsReadBackAndANewDataSetIsEmpty) {
    auto d = cleared();
    for (int c = 0; c < store::mlr_variable_limit; ++c) set_text(d->names[c], ("v" + std::to_string(c)).c_str());
    // Each cell gets its own number, row * 11 + column, so any two cells exchanged would show; the
    // last one is 4999 * 11 + 10 = 54999.
    for (int r = 0; r < store::mlr_row_limit; ++r)
        for (int c = 0; c < store::mlr_variable_limit; ++c)
            set_text(d->cells[c][r], std::to_string(r * 11 + c).c_str());
    std::vector<unsigned char> bytes(store::mlr_file_limit);
    // A full grid takes 128 + 5000 * 121 = 605128 bytes, the largest file there can be, so a
    // buffer of mlr_file_limit bytes holds any data set.
    ASSERT_EQ(store::mlr_data_encode(*d, bytes.data()), store::mlr_file_limit);
    auto back = cleared();
    ASSERT_EQ(store::mlr_data_decode(*back, bytes.data(), store::mlr_file_limit), 0);
    EXPECT_EQ(std::memcmp(back->cells, d->cells, sizeof d->cells), 0);
    EXPECT_STREQ(back->cells[10][4999], "54999     ");

    auto empty = cleared();
    EXPECT_EQ(std::string(empty->title), std::string(60, ' '));
    EXPECT_EQ(empty->model, store::mlr_model_choice::by_outcome);
    // Without rows the file is the head alone.
    EXPECT_EQ(store::mlr_data_encode(*empty, bytes.data()), store::mlr_file_base);
    EXPECT_EQ(store::mlr_check(*empty).outcome, store::check_outcome::incomplete);
}

// Takes the bytes by value and returns the changed copy, so the good file stays as it is and calls
// can be nested to change two bytes.
std::string with_byte(std::string bytes, std::size_t at, unsigned char v) {
    bytes[at] = static_cast<char>(v);
    return bytes;
}

TEST_F(FilesFixture, RegressionFilesOfAnotherVersionOrDamagedAreRefused) {
    auto d = three_rows();
    std::vector<unsigned char> buffer(store::mlr_file_limit);
    int size = store::mlr_data_encode(*d, buffer.data());
    const std::string good(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(size));
    // Puts blanks in place of the first row, keeping the size and the number of rows right.
    std::string blank_row = good.substr(0, 128) + std::string(121, ' ') + good.substr(128 + 121);
    // Each cell gets its closing NUL back, so that the row is well formed and its only defect is
    // that it is empty.
    for (int c = 0; c < 11; ++c) blank_row[128 + 11 * c + 10] = '\0';
    // Each case differs from the good file in one respect. The count is stored low byte first:
    // 5001 is 0x1389, hence 0x89 and then 0x13, and two bytes of 0xFF are -1 as a signed number.
    // Byte 6 is the second character of the first name, and 128 + 11 + 3 lies inside the second
    // cell of the first row.
    struct damaged {
        const char* what;
        std::string bytes;
    } const cases[] = {
        {"empty", ""},
        {"another kind's magic", with_byte(good, 0, 'S')},
        {"version 2", with_byte(good, 3, 2)},
        {"version 0", with_byte(good, 3, 0)},
        {"model 3", with_byte(good, 4, 3)},
        {"shorter than its head", good.substr(0, 127)},
        {"the last row cut short", good.substr(0, good.size() - 1)},
        {"a byte more", good + "x"},
        {"count 5001", with_byte(with_byte(good, 126, 0x89), 127, 0x13)},
        {"count -1", with_byte(with_byte(good, 126, 0xFF), 127, 0xFF)},
        {"a NUL inside a name", with_byte(good, 6, 0)},
        {"a NUL inside a cell", with_byte(good, 128 + 11 + 3, 0)},
        {"a row without a cell", blank_row},
    };
    store::catalogue_record record;
    // The number in the record picks the file: 1 stands for MLR1.DAT.
    record.number = 1;
    for (const damaged& c : cases) {
        file_put("MLR1.DAT", c.bytes);
        shots.clear();
        // Starts with rows of its own, so that the check of row 2 below shows whether a refused
        // read leaves old data behind.
        auto kept = three_rows();
        set_title(kept->title, "Kept title");
        EXPECT_EQ(store::mlr_data_read(*kept, record), -1) << c.what;
        EXPECT_TRUE(shown("These data are damaged on disk!")) << c.what << "\n" << all_shots();
        EXPECT_TRUE(store::mlr_row_empty(*kept, 2)) << c.what;            // cleared,
        EXPECT_EQ(std::string(kept->title, 10), "Kept title") << c.what;  // the title kept
    }
    // The unchanged bytes are read without a message, so the refusals above are due to the changes
    // made and not to the file they start from.
    file_put("MLR1.DAT", good);
    shots.clear();
    auto read = cleared();
    EXPECT_EQ(store::mlr_data_read(*read, record), 0);
    EXPECT_TRUE(shots.empty()) << all_shots();
}

TEST(RegressionCells, NumbersLevelsAndMissingValues) {
    // A text that is neither missing nor a number is a level, as "na" in small letters is. The
    // number format is narrower than that of strtod, which would also take "inf", "nan", "+3" and
    // "0x10"; 1e999 is refused because it is too large for a double.
    struct cell_case {
        const char* text;
        bool missing, number;
        double value;
    } const cases[] = {
        {"", true, false, 0},         {"NA", true, false, 0},     {"  NA ", true, false, 0},
        {"na", false, false, 0},      {"12", false, true, 12},    {" -0.25", false, true, -0.25},
        {"1e-3", false, true, 0.001}, {"2.", false, true, 2},     {".5", false, true, 0.5},
        {"2,5", false, false, 0},     {"inf", false, false, 0},   {"nan", false, false, 0},
        {"1e999", false, false, 0},   {"12 kg", false, false, 0}, {"+3", false, false, 0},
        {"0x10", false, false, 0},
    };
    for (const cell_case& c : cases) {
        char cell[11];
        set_text(cell, c.text);
        // None of the cases expects -99, so a function that reports a number without storing it is
        // caught.
        double value = -99;
        EXPECT_EQ(store::mlr_cell_missing(cell), c.missing) << c.text;
        EXPECT_EQ(store::mlr_cell_number(cell, value), c.number) << c.text;
        if (c.number) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// Outcome y, predictors x (numeric) and g (categorical: a, b); five rows, one with x missing.
std::unique_ptr<store::mlr_data> five_rows() {
    auto d = cleared();
    set_text(d->names[0], "y");
    set_text(d->names[1], "x");
    set_text(d->names[2], "g");
    const char* rows[5][3] = {{"3.5", "1", "b"}, {"2", "2", "a"}, {"7", "NA", "a"}, {"1", "4", "b"}, {"0", "5", "a"}};
    // The rows go into grid rows 0, 2, 4, 6 and 8, so that a position in the grid differs from a
    // count of the filled rows.
    for (int r = 0; r < 5; ++r) set_row(*d, r * 2, {rows[r][0], rows[r][1], rows[r][2]});
    return d;
}

TEST(RegressionCheck, ColumnsRowsAndLevelsAsTheEntryScreenChecksThem) {
    // What "at" means depends on the outcome: a column for an unnamed variable, a name used twice
    // or too many levels, and a grid row for an outcome that is no number or not 0 or 1. It is -1
    // when the finding belongs to no single place.
    struct check_case {
        const char* what;
        void (*prepare)(store::mlr_data&);
        store::check_outcome outcome;
        int at;
    } const cases[] = {
        {"as they are", [](store::mlr_data&) {}, store::check_outcome::complete, -1},
        {"a named predictor after an unused one", [](store::mlr_data& d) { set_text(d.names[7], "w"); },
         store::check_outcome::too_few_rows, -1},  // w has no cell: no row is complete
        {"cells without a name", [](store::mlr_data& d) { set_text(d.cells[4][3], "1"); },
         store::check_outcome::unnamed_variable, 4},
        {"an outcome without a name", [](store::mlr_data& d) { set_text(d.names[0], ""); },
         store::check_outcome::unnamed_variable, 0},
        {"no predictor",
         [](store::mlr_data& d) {
             // The cells must go along with the names, or the check would report cells without a
             // name instead of a missing predictor.
             for (int c = 1; c < 3; ++c) {
                 set_text(d.names[c], "");
                 for (int r = 0; r < 10; ++r) set_text(d.cells[c][r], "");
             }
         },
         store::check_outcome::incomplete, -1},
        {"a name twice", [](store::mlr_data& d) { set_text(d.names[2], "x"); }, store::check_outcome::duplicate_name,
         2},
        {"an outcome that is a text", [](store::mlr_data& d) { set_text(d.cells[0][6], "high"); },
         store::check_outcome::outcome_not_numeric, 6},
        {"an outcome of 3.5 in a logistic model",
         [](store::mlr_data& d) { d.model = store::mlr_model_choice::logistic; },
         store::check_outcome::outcome_not_binary, 0},
        {"nine levels",
         [](store::mlr_data& d) {
             // With a and b from the five rows these seven make nine levels, one more than
             // allowed.
             const char* more[] = {"c", "d", "e", "f", "g", "h", "i"};
             for (int k = 0; k < 7; ++k) set_row(d, 20 + k, {"1", "1", more[k]});
         },
         store::check_outcome::too_many_levels, 2},
        {"eight levels, and a number among them",
         [](store::mlr_data& d) {
             // One text in a column makes it categorical, so the 7 counts as a level like the
             // letters. The 9 parameters need 10 complete rows, exactly as many as there are.
             const char* more[] = {"c", "d", "e", "f", "g", "7"};
             for (int k = 0; k < 6; ++k) set_row(d, 20 + k, {"1", "1", more[k]});
         },
         store::check_outcome::complete, -1},  // 10 complete rows for 1 + 1 + 7 parameters
        {"four complete rows for three parameters, a row of only NA beside them",
         [](store::mlr_data& d) {
             // The row adds no complete row and raises no error; the four that remain are just
             // enough for 3 parameters.
             set_row(d, 30, {"NA", "NA", "NA"});
         },
         store::check_outcome::complete, -1},
        {"three complete rows for three parameters", [](store::mlr_data& d) { set_text(d.cells[2][0], ""); },
         store::check_outcome::too_few_rows, -1},
    };
    for (const check_case& c : cases) {
        // Each case starts from fresh data, so the changes of one do not reach the next.
        auto d = five_rows();
        c.prepare(*d);
        store::data_check check = store::mlr_check(*d);
        EXPECT_EQ(check.outcome, c.outcome) << c.what;
        EXPECT_EQ(check.study, c.at) << c.what;
    }
}

TEST(RegressionCheck, TheModelsDataAndTheModelChosenByTheOutcome) {
    auto d = five_rows();
    store::mlr_model m;
    store::mlr_model_of(*d, m);
    ASSERT_TRUE(m.check.complete());
    EXPECT_FALSE(m.logistic);  // 3.5 and 7 among the outcomes
    EXPECT_EQ(m.columns, (std::vector<int>{0, 1, 2}));
    // These are positions in the grid, and the row with x missing is among them; only
    // complete_rows leaves it out.
    EXPECT_EQ(m.rows, (std::vector<int>{0, 2, 4, 6, 8}));
    EXPECT_EQ(m.complete_rows, 4);
    // The constant, x, and one for the two levels of g.
    EXPECT_EQ(m.parameters, 3);
    ASSERT_EQ(m.data.predictors.size(), 2u);
    // The outcomes, values and codes all run parallel to m.rows: index 2 is grid row 4 in each of
    // them.
    EXPECT_EQ(m.data.outcome, (std::vector<double>{3.5, 2, 7, 1, 0}));
    const stats::regression_predictor& x = m.data.predictors[0];
    EXPECT_EQ(x.name, "x");
    EXPECT_FALSE(x.categorical);
    // The missing x keeps its place as a NaN, so the later values do not move up.
    EXPECT_TRUE(std::isnan(x.values[2]));
    EXPECT_EQ(x.values[4], 5);
    const stats::regression_predictor& g = m.data.predictors[1];
    EXPECT_TRUE(g.categorical);
    EXPECT_EQ(g.levels, (std::vector<std::string>{"b", "a"}));  // the first row's level is the reference
    // A code is an index into the levels: b, a, a, b, a become 0, 1, 1, 0, 1.
    EXPECT_EQ(g.codes, (std::vector<int>{0, 1, 1, 0, 1}));

    // An outcome of 0 and 1 only makes the model logistic, unless linear is asked for.
    set_text(d->cells[0][0], "1");
    // Grid rows 6 and 8 already hold 1 and 0, so only the first three outcomes need changing. The
    // "1.0" shows that the outcome is judged by its value, not by its spelling.
    set_text(d->cells[0][2], "0");
    set_text(d->cells[0][4], "1.0");
    // The same model object is filled again, so its earlier results have to be replaced.
    store::mlr_model_of(*d, m);
    EXPECT_TRUE(m.logistic);
    d->model = store::mlr_model_choice::linear;
    store::mlr_model_of(*d, m);
    EXPECT_FALSE(m.logistic);
}

}  // namespace
