// The multiple regression screens: the entry walk through its four elements, names and cells
// typed, the table of 5,000 rows of 11 columns scrolled down and across, a block pasted from a
// spreadsheet, the check on F2 (the table's cursor put where the fault is); the results screen's
// two views, the pages of a long view, F4 to PRINT.OUT, the widest data within the screen and the
// page; and the menu item that leads to them.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "biostat/biostat_module.h"
#include "biostat/biostat_screens.h"
#include "biostat_screen.h"
#include "platform/clock.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "store/mlr_data.h"
#include "tests/support/cp437_text.h"
#include "tests/support/report_width.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

store::mlr_data& d = biostat_test::sets.mlr;

const std::vector<probe> mlr_probes = {
    {"title", 3, 0, "Analysis title"},
    {"model", 7, 17, nullptr},
    {"names", 9, 0, "Variable names"},
    {"data", 7, 0, "Data"},
};

ui::entry_outcome entry() { return ui::entry_walk(biostat::mlr_entry, &d); }
ui::results_outcome results() { return biostat::mlr_results(&d, record_of(0)); }

void cell_set(int column, int row, const std::string& text) {
    std::string padded = text;
    padded.resize(10, ' ');
    std::memcpy(d.cells[column][row], padded.data(), 10);
    d.cells[column][row][10] = '\0';
}

// R's mtcars: mpg, wt, hp, cyl as words (categorical, six the reference) and am.
const char* const mtcars[32][5] = {
    {"21", "2.62", "110", "six", "1"},      {"21", "2.875", "110", "six", "1"},
    {"22.8", "2.32", "93", "four", "1"},    {"21.4", "3.215", "110", "six", "0"},
    {"18.7", "3.44", "175", "eight", "0"},  {"18.1", "3.46", "105", "six", "0"},
    {"14.3", "3.57", "245", "eight", "0"},  {"24.4", "3.19", "62", "four", "0"},
    {"22.8", "3.15", "95", "four", "0"},    {"19.2", "3.44", "123", "six", "0"},
    {"17.8", "3.44", "123", "six", "0"},    {"16.4", "4.07", "180", "eight", "0"},
    {"17.3", "3.73", "180", "eight", "0"},  {"15.2", "3.78", "180", "eight", "0"},
    {"10.4", "5.25", "205", "eight", "0"},  {"10.4", "5.424", "215", "eight", "0"},
    {"14.7", "5.345", "230", "eight", "0"}, {"32.4", "2.2", "66", "four", "1"},
    {"30.4", "1.615", "52", "four", "1"},   {"33.9", "1.835", "65", "four", "1"},
    {"21.5", "2.465", "97", "four", "0"},   {"15.5", "3.52", "150", "eight", "0"},
    {"15.2", "3.435", "150", "eight", "0"}, {"13.3", "3.84", "245", "eight", "0"},
    {"19.2", "3.845", "175", "eight", "0"}, {"27.3", "1.935", "66", "four", "1"},
    {"26", "2.14", "91", "four", "1"},      {"30.4", "1.513", "113", "four", "1"},
    {"15.8", "3.17", "264", "eight", "1"},  {"19.7", "2.77", "175", "six", "1"},
    {"15", "3.57", "335", "eight", "1"},    {"21.4", "2.78", "109", "four", "1"},
};

void cars() {
    store::mlr_data_clear(d);
    std::memcpy(d.title, "Motor Trend cars", 16);
    const char* names[] = {"mpg", "wt", "hp", "cyl", "am"};
    for (int c = 0; c < 5; ++c) name_set(d.names[c], names[c]);
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 5; ++c) cell_set(c, r, mtcars[r][c]);
}

// The rows of mtcars as a spreadsheet copies them: tab-separated, CR LF.
std::string mtcars_block() {
    std::string text;
    for (const auto& row : mtcars) {
        for (int c = 0; c < 5; ++c) text += std::string(c == 0 ? "" : "\t") + row[c];
        text += "\r\n";
    }
    return text;
}

void paste(const std::string& text) {
    memory_keys({key_paste_begin});
    for (char c : text) memory_keys({static_cast<unsigned char>(c)});
    memory_keys({key_paste_end});
}

std::string bar_of(const std::string& shot) {
    std::string row = shot_row(shot, 0);
    return row.substr(0, row.find_last_not_of(' ') + 1);
}

// Down from the title to the table: the model, then the 11 names.
const std::vector<int> to_the_table = {key_enter, key_enter, key_down, key_down, key_down, key_down, key_down,
                                       key_down,  key_down,  key_down, key_down, key_down, key_down};

TEST(MlrEntry, TheWalkTypedNamesAndCellsAndTheAnalysisAskedFor) {
    start();
    store::mlr_data_clear(d);
    ui::entry_show(biostat::mlr_entry, &d);
    const std::vector<step> steps = {
        {{}, "title"},
        {{key_enter}, "model"},
        {{key_enter}, "names:0"},
        {{key_enter, key_enter, key_enter}, "names:3"},
        {{key_up, key_up, key_up, key_up}, "model"},
        {{key_down, key_down, key_down, key_down, key_down, key_down, key_down, key_down, key_down, key_down, key_down},
         "names:10"},
        {{key_down}, "data:1"},  // the first row of the table
        {{key_up}, "names:10"},
    };
    walk_keys(steps);
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    walk_check(steps, mlr_probes);

    // Typed: the title, linear asked for (a lower-case n), three names and four rows; F2 analyses.
    start();
    store::mlr_data_clear(d);
    ui::entry_show(biostat::mlr_entry, &d);
    memory_type("Cars\rn\rmpg\rwt\rcyl\r");
    for (int k = 0; k < 8; ++k) memory_keys({key_down});
    memory_type("21\r2.62\rsix");
    memory_keys({key_down, key_left, key_left});
    memory_type("22.8\r2.32\rfour");
    memory_keys({key_down, key_left, key_left});
    memory_type("21.4\r3.215\rsix");
    memory_keys({key_down, key_left, key_left});
    memory_type("24.4\r3.19\rfour");
    memory_keys({key_f2});
    EXPECT_EQ(entry(), ui::entry_outcome::analyse);
    EXPECT_EQ(std::string(d.title, 4), "Cars");
    EXPECT_EQ(d.model, store::mlr_model_choice::linear);
    EXPECT_STREQ(d.names[2], "cyl       ");
    EXPECT_STREQ(d.cells[0][1], "22.8      ");
    EXPECT_STREQ(d.cells[2][1], "four      ");
    // The model shown as N; the headings the names typed, then what the unnamed columns are for;
    // a number right-aligned, a text from the left.
    const std::string& last = shots.back();
    EXPECT_EQ(shot_bytes(last, 7, 1, 17), "Logistic (Y/N): N");
    EXPECT_EQ(shot_bytes(last, 8, 24, 56), cp437("│          mpg          wt         cyl      (pred. 3) ►│"))
        << shot_text(last);
    EXPECT_EQ(shot_bytes(last, 9, 24, 56), cp437("│    1  ________21  ______2.62  six_______  __________ │"));
    EXPECT_EQ(shot_bytes(last, 10, 24, 56), cp437("│    2  ______22.8  ______2.32  four______  __________ │"));
    EXPECT_EQ(shot_bytes(last, 12, 0, 24), cp437("│ Pred. 2:  cyl        │"));
}

TEST(MlrEntry, TheModelTakesYNOrABlank) {
    // x is refused (the box closed with Enter), a blank leaves the choice to the outcome.
    start();
    cars();
    d.model = store::mlr_model_choice::linear;
    ui::entry_show(biostat::mlr_entry, &d);
    memory_keys({key_enter, 'x', key_enter, key_enter, ' ', key_enter, key_f2});
    EXPECT_EQ(entry(), ui::entry_outcome::analyse);
    EXPECT_EQ(d.model, store::mlr_model_choice::by_outcome);
    int refused =
        shot_with({"Please answer Y (logistic) or N (linear),", "or leave it blank for the outcome to decide."});
    EXPECT_EQ(refused, 3) << shot_text(shots.back());
    EXPECT_EQ(shot_bytes(shots[4], 7, 17, 1), "N");  // edited again from the model as it was
    EXPECT_EQ(shot_attr(shots[4], 7, 17), ui::attr_inverse);
    // y: logistic, shown as Y.
    start();
    cars();
    ui::entry_show(biostat::mlr_entry, &d);
    memory_keys({key_enter, 'y', key_enter});
    leave_keys();
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    EXPECT_EQ(d.model, store::mlr_model_choice::logistic);
    EXPECT_EQ(shot_bytes(shots[3], 7, 17, 1), "Y");
}

TEST(MlrEntry, F2SaysWhatIsWrongAndTheTableGoesThere) {
    const std::vector<check_case> cases = {
        {"a predictor without its name",
         [] {
             cars();
             cell_set(6, 3, "1");
         },
         {key_f2},
         {"ERROR", "Predictor 6 has values but no name."},
         "title",
         ui::entry_outcome::left},
        {"two names alike",
         [] {
             cars();
             name_set(d.names[3], "wt");
         },
         {key_f2},
         {"ERROR", "Two variables are named wt:", "each needs a name of its own."},
         "title",
         ui::entry_outcome::left},
        {"a categorical outcome",
         [] {
             cars();
             cell_set(0, 20, "high");
         },
         {key_f2},
         {"ERROR", "Row 21: the outcome is not a number;", "a categorical outcome cannot be analysed."},
         "title",
         ui::entry_outcome::left},
        {"logistic asked for on mpg",
         [] {
             cars();
             d.model = store::mlr_model_choice::logistic;
         },
         {key_f2},
         {"ERROR", "Row 1: the outcome of a logistic model", "must be 0 or 1."},
         "title",
         ui::entry_outcome::left},
        {"a ninth level",
         [] {
             cars();
             const char* more[] = {"two", "three", "five", "seven", "nine", "ten"};
             for (int k = 0; k < 6; ++k) cell_set(3, k, more[k]);
         },
         {key_f2},
         {"ERROR", "cyl has more than 8 levels:", "a categorical predictor has at most 8."},
         "title",
         ui::entry_outcome::left},
        {"too few rows",
         [] {
             cars();
             for (int r = 0; r < 32; ++r) cell_set(4, r, r < 26 ? "NA" : "1");
         },
         {key_f2},
         {"ERROR", "6 rows without a missing cell for 6 parameters:", "at least 7 are needed."},
         "title",
         ui::entry_outcome::left},
        {"nothing typed",
         [] { store::mlr_data_clear(d); },
         {key_f2},
         {"ERROR", "The data entered so far are incomplete."},
         "title",
         ui::entry_outcome::left},
        {"mtcars passes", cars, {key_f2}, {}, "", ui::entry_outcome::analyse},
    };
    check_cases(cases, mlr_probes, [] {
        ui::entry_show(biostat::mlr_entry, &d);
        return entry();
    });

    // After the message the table starts on the row at fault: the 21st, in view at the bottom.
    start();
    cars();
    cell_set(0, 20, "high");
    ui::entry_show(biostat::mlr_entry, &d);
    memory_keys({key_f2, key_enter});
    for (int k : to_the_table) memory_keys({k});
    leave_keys();
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    const std::string& in_table = shots[2 + to_the_table.size()];
    EXPECT_EQ(active(in_table, mlr_probes), "data:13") << shot_text(in_table);
    EXPECT_EQ(shot_bytes(in_table, 21, 24, 18), cp437("│   21  high______")) << shot_text(in_table);
    EXPECT_EQ(shot_attr(in_table, 21, 32), ui::attr_inverse);
}

// 5,000 rows of 11 columns: cell (r, c) holds r * 11 + c, the names v0 to v10.
void full_table() {
    store::mlr_data_clear(d);
    for (int c = 0; c < store::mlr_variable_limit; ++c) name_set(d.names[c], ("v" + std::to_string(c)).c_str());
    for (int r = 0; r < store::mlr_row_limit; ++r)
        for (int c = 0; c < store::mlr_variable_limit; ++c) cell_set(c, r, std::to_string(r * 11 + c));
}

TEST(MlrEntry, FiveThousandRowsScrollDownAndElevenColumnsAcross) {
    start();
    full_table();
    ui::entry_show(biostat::mlr_entry, &d);
    for (int k : to_the_table) memory_keys({k});
    const std::size_t in_table = to_the_table.size();
    memory_keys({key_right, key_right, key_right,  // the fourth column, the last in view
                 key_right,                        // the fifth: the view moves one column across
                 key_end,                          // the last row
                 key_pgup,                         // a page up
                 key_right, key_right, key_right, key_right, key_right, key_right,  // the last column
                 key_home,                                                          // the first row
                 key_left,  key_left,  key_left,  key_left,  key_left,  key_left,
                 key_left,  key_left,  key_left,  key_left});
    leave_keys();
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    auto heading = [in_table](std::size_t shot) { return shot_bytes(shots[in_table + shot], 8, 24, 56); };
    auto line = [in_table](std::size_t shot, int row) { return shot_bytes(shots[in_table + shot], row, 24, 56); };
    EXPECT_EQ(heading(0), cp437("│           v0          v1          v2          v3    ►│"));
    EXPECT_EQ(line(0, 9), cp437("│    1  _________0  _________1  _________2  _________3 │"));
    EXPECT_EQ(heading(3), heading(0));
    EXPECT_EQ(heading(4), cp437("│◄          v1          v2          v3          v4    ►│"));
    EXPECT_EQ(line(4, 9), cp437("│    1  _________1  _________2  _________3  _________4 │"));
    // End: row 5000 on the last line, its cell in the fifth column under the cursor.
    EXPECT_EQ(line(5, 21), cp437("│ 5000  _____54990  _____54991  _____54992  _____54993 │"));
    EXPECT_EQ(shot_attr(shots[in_table + 5], 21, 68), ui::attr_inverse);
    EXPECT_EQ(line(5, 9), cp437("│ 4988  _____54858  _____54859  _____54860  _____54861 │"));
    EXPECT_EQ(line(6, 9), cp437("│ 4975  _____54715  _____54716  _____54717  _____54718 │"));  // a page of 13 rows up
    // The last column: v7 to v10 in view, no triangle on the right.
    EXPECT_EQ(heading(12), cp437("│◄          v7          v8          v9         v10     │"));
    EXPECT_EQ(line(12, 9), cp437("│ 4975  _____54721  _____54722  _____54723  _____54724 │"));
    EXPECT_EQ(line(13, 9), cp437("│    1  _________7  _________8  _________9  ________10 │"));
    // Left back to the first column: the view follows it to v0.
    EXPECT_EQ(heading(23), heading(0));
    EXPECT_EQ(shot_attr(shots[in_table + 23], 9, 32), ui::attr_inverse);
}

TEST(MlrEntry, ABlockFromASpreadsheetIsPastedWholeOrNotAtAll) {
    start();
    store::mlr_data_clear(d);
    const char* names[] = {"mpg", "wt", "hp", "cyl", "am"};
    for (int c = 0; c < 5; ++c) name_set(d.names[c], names[c]);
    ui::entry_show(biostat::mlr_entry, &d);
    for (int k : to_the_table) memory_keys({k});
    paste(mtcars_block());  // from the first cell: 32 rows of 5 columns
    memory_keys({key_down, key_right, key_right, key_right, key_right, key_right, key_right, key_right, key_right});
    paste("1\t2\t3\t4\n");  // from the ninth column: 4 columns where 3 are left
    memory_keys({key_enter});
    memory_keys({key_left, key_left, key_left, key_left, key_left, key_left, key_left, key_left});
    paste("25;2,5;1;very long text\n");  // the fourth value does not fit a cell
    memory_keys({key_enter});
    paste("25;2,5;1;four;0\n");  // row 2 again, with a decimal comma: it goes in
    memory_keys({key_f2});
    EXPECT_EQ(entry(), ui::entry_outcome::analyse);
    EXPECT_STREQ(d.cells[1][31], "2.78      ");
    EXPECT_STREQ(d.cells[3][31], "four      ");
    EXPECT_STREQ(d.cells[0][1], "25        ");
    EXPECT_STREQ(d.cells[1][1], "2.5       ");
    EXPECT_TRUE(store::mlr_text_blank(d.cells[8][1]));
    int wide = shot_with({"The pasted block of 1 row and 4 columns does not fit:"});
    ASSERT_GE(wide, 0) << shot_text(shots.back());
    EXPECT_TRUE(shot_has(shots[static_cast<std::size_t>(wide)],
                         "from row 2, column 9 there is room for 4999 rows and 3 columns."));
    int long_value = shot_with({"Row 2, column 4 (cyl): \"very long text\" cannot go there;"});
    ASSERT_GE(long_value, 0) << shot_text(shots.back());
    EXPECT_TRUE(shot_has(shots[static_cast<std::size_t>(long_value)],
                         "the column takes a number or a text of up to 10 characters."));
    // The pasted rows on the screen from the first.
    EXPECT_GE(shot_with({cp437("│   13  ______17.3  ______3.73  _______180  eight_____ │")}), 0)
        << shot_text(shots.back());
}

class MlrResults : public ::testing::Test {
protected:
    void SetUp() override {
        clock_set(571327509);  // Mon Feb  8 14:05:09 1988 UTC
        start();
        cars();
    }
    void TearDown() override { clock_real(); }
    file_test::scratch_dir dir;
};

TEST_F(MlrResults, TheCoefficientsTheEstimatesAndPrint) {
    std::ofstream("mlr.hlp", std::ios::binary) << "Help on multiple regression\r\n";
    memory_keys({key_f8, key_f4, 'n', key_f8, key_pgdn, key_f1, key_enter, key_f2});
    EXPECT_EQ(results(), ui::results_outcome::edit);
    EXPECT_EQ(bar_of(shots[0]), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Estimates");
    EXPECT_EQ(shot_bytes(shots[0], 1, 26, 28), "Multiple/Logistic Regression");
    EXPECT_EQ(shot_bytes(shots[0], 2, 0, 16), "Motor Trend cars");
    EXPECT_EQ(shot_bytes(shots[0], 3, 0, 42), " Linear regression of mpg on 4 predictors ");
    EXPECT_EQ(shot_bytes(shots[0], 5, 0, 67), " Term                      Estimate         SE          t         P");
    EXPECT_EQ(shot_bytes(shots[0], 9, 0, 34), " cyl: six                reference");
    EXPECT_EQ(shot_bytes(shots[0], 14, 0, 45), " 32 rows used; 0 left out for a missing cell.");
    EXPECT_EQ(bar_of(shots[1]), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Coefficients");
    EXPECT_EQ(shot_bytes(shots[1], 4, 0, 73),
              "                                         Estimate   95% confidence limits");
    EXPECT_EQ(shot_bytes(shots[1], 6, 0, 75),
              " b, wt                                     -2.497      -4.317 to    -0.6765");
    EXPECT_EQ(shot_bytes(shots[1], 11, 0, 61), " Model F = 33.571 on 5 and 26 df                   P < 0.0001");
    EXPECT_EQ(shots[4], shots[0]);  // F8 back; PgDn with one page does nothing
    EXPECT_EQ(shots[5], shots[0]);
    EXPECT_GE(shot_with({"Help on multiple regression"}), 0);
    std::string out = file_test::file_bytes("PRINT.OUT");
    ASSERT_EQ(out.rfind("\r\n\r\nMultiple/Logistic Regression\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("Mon Feb  8 14:05:09 1988\r\n"), std::string::npos);
    EXPECT_NE(out.find(" b, cyl: eight                             0.8677      -2.666 to      4.402\r\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find(" Term "), std::string::npos);  // the view on the screen only
}

// Ten predictors of ten-character names, each of 8 ten-character levels, on 600 rows: 71
// coefficients in pages, every line within the screen and the page.
TEST_F(MlrResults, TheWidestDataInPagesWithinTheScreenAndThePage) {
    store::mlr_data_clear(d);
    std::memcpy(d.title, "Widest", 6);
    name_set(d.names[0], "Outcome_10");
    for (int c = 1; c <= 10; ++c) name_set(d.names[c], ("Predictor" + std::to_string(c % 10)).c_str());
    for (int r = 0; r < 600; ++r) {
        double y = 0;
        for (int c = 1; c <= 10; ++c) {
            int level = (r * (c + 2) + r / (c + 3)) % 8;
            y += level * c;
            cell_set(c, r, "Level_" + std::to_string(level) + "abc");
        }
        cell_set(0, r, std::to_string(y + (r * 7919) % 13));
    }
    memory_keys(
        {key_pgdn, key_pgdn, key_pgdn, key_pgdn, key_pgup, key_f4, 'n', key_f8, key_pgdn, key_f4, 'n', key_esc});
    EXPECT_EQ(results(), ui::results_outcome::menu);
    EXPECT_EQ(shot_bytes(shots[0], 24, 0, 52), "<PgDn>=Next page  <PgUp>=Previous page   Page 1 of 5");
    EXPECT_EQ(shot_bytes(shots[4], 24, 41, 11), "Page 5 of 5");
    EXPECT_EQ(shot_bytes(shots[4], 2, 0, 6), "Widest");  // the head on every page
    for (const std::string& shot : shots)
        EXPECT_EQ(report_width_test::frame_faults(shot, "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print",
                                                  "Multiple/Logistic Regression"),
                  "")
            << shot_text(shot);
    std::string out = file_test::file_bytes("PRINT.OUT");
    EXPECT_EQ(report_width_test::wide_lines(out), std::vector<std::string>{});
    EXPECT_NE(out.find("\r\n Predictor1: Level_3abc "), std::string::npos) << out;  // the table: names whole
    EXPECT_NE(out.find("\r\n b, Predictor1: Level_3abc "), std::string::npos) << out;
}

TEST(MlrMenu, TheItemOpensTheDataSetsOfMultipleRegression) {
    file_test::scratch_dir dir;
    start();
    memory_keys({'r', key_enter, key_enter});  // the item, Create new data set
    memory_type("Typed\r\ry\rx\r");
    for (int k = 0; k < 9; ++k) memory_keys({key_down});
    paste("1\t1\n2\t3\n3\t2\n5\t4\n");
    memory_keys({key_f2, key_esc, key_esc, key_esc});
    biostat::biostat_module();
    int menu = shot_with({"Multiple/Logistic Regression", "Create new data set"});
    ASSERT_GE(menu, 0) << shot_text(shots.back());
    EXPECT_GE(shot_with({"Variable names", "Data", "Logistic (Y/N):"}), menu);
    int report = shot_with({"<F8>=Estimates", " Linear regression of y on 1 predictor"});
    ASSERT_GE(report, 0) << shot_text(shots.back());
    EXPECT_EQ(file_test::file_bytes("MLR.DAT").substr(0, 5), "Typed");
    EXPECT_EQ(file_test::file_bytes("MLR0.DAT").size(),
              static_cast<std::size_t>(store::mlr_file_base + 4 * store::mlr_row_bytes));
}

}  // namespace
