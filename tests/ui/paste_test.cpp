// Pasting: values across the cells of the grids, the first value in a single field, printable
// characters in a text field, and a paste that runs no key's action.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "tests/support/screen_shots.h"
#include "ui/box.h"
#include "ui/field.h"
#include "ui/grid.h"
#include "ui/paste.h"

namespace {

using namespace platform;

// The keys of a bracketed paste of the text.
void paste(const std::string& text) {
    memory_keys({key_paste_begin});
    for (char c : text) memory_keys({static_cast<unsigned char>(c)});
    memory_keys({key_paste_end});
}

// The first picture that holds the text, or -1.
int shot_with(const std::string& text) {
    for (std::size_t k = 0; k < screen_test::shots.size(); ++k)
        if (screen_test::shot_has(screen_test::shots[k], text)) return static_cast<int>(k);
    return -1;
}

// The regression grid: 2 columns of width 8, rows 13 to 21 on screen.
struct points {
    char h1[11] = "X", h2[11] = "Y";
    char* headings[2] = {h1, h2};
    double cells[400];
    points() {
        for (double& c : cells) c = store::missing_real();
    }
    int run() { return ui::grid_points(cells, 2, 8, {11, 8}, 22, "Data points", headings, "flo.hlp", ui::mode_edit); }
    double at(int r, int c) const { return cells[200 * c + r]; }
};

// A count grid of 3 columns and 2 rows, cells of width 5.
struct counts {
    char h1[11] = "A", h2[11] = "B", h3[11] = "C";
    char* headings[3] = {h1, h2, h3};
    const char* labels[2] = {"First", "Second"};
    std::int32_t cells[30];
    counts() {
        for (std::int32_t& c : cells) c = 9;
    }
    int run() { return ui::grid_counts(cells, 3, 2, 5, {15, 2}, "Counts", headings, labels, "int.hlp", ui::mode_edit); }
    std::string all() const {
        std::string out;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) out += std::to_string(cells[10 * c + r]) + (c == 2 ? ";" : ",");
        return out;
    }
};

// Two spreadsheet columns, with each kind of line end: the cells of three rows, shown at once.
TEST(PasteGrid, TwoColumnsFillThreeRowsOfTheRegressionGrid) {
    for (const char* text :
         {"5\t12.1\r10\t14.8\r15\t19.5\r", "5\t12.1\n10\t14.8\n15\t19.5\n", "5\t12.1\r\n10\t14.8\r\n15\t19.5",
          "5,12.1\r10,14.8\r15,19.5", "5;12,1\r10;14,8\r15;19,5", "5  12,1\r 10\t 14,8 \r15 19,5"}) {
        SCOPED_TRACE(text);
        screen_test::start();
        points p;
        paste(text);
        memory_keys({key_esc});
        EXPECT_EQ(p.run(), key_esc);
        EXPECT_EQ(memory_keys_left(), 0);
        const double want[3][2] = {{5, 12.1}, {10, 14.8}, {15, 19.5}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) EXPECT_EQ(p.at(r, c), want[r][c]) << r << "," << c;
        EXPECT_TRUE(store::is_missing(p.at(3, 0)));
        EXPECT_EQ(screen_bytes(14, 16, 20), "______10    ____14.8");
        EXPECT_EQ(screen_bytes(15, 16, 20), "______15    ____19.5");
    }
}

// A paste begun in the second column goes on from that column on every row; a row beyond the
// view is filled and scrolls into it later.
TEST(PasteGrid, LineEndsGoToTheFirstPastedColumnOfTheNextRow) {
    screen_test::start();
    points p;
    p.cells[0] = 1;
    memory_keys({key_down, key_right});
    std::string text;
    for (int k = 1; k <= 12; ++k) text += std::to_string(k) + "\r";
    paste(text);
    memory_keys({key_esc});
    p.run();
    EXPECT_EQ(p.at(0, 0), 1);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(p.at(k, 1), k) << k;
        EXPECT_TRUE(store::is_missing(p.at(k, 0))) << k;
    }
    EXPECT_EQ(screen_bytes(21, 16, 20), "________    _______8");  // row 9, the last in view
}

// Counts separated by commas (whole numbers take no decimal comma) or by blanks.
TEST(PasteGrid, CountsSeparatedByCommasOrBlanks) {
    for (const char* text : {"1,2,3\r4,5,6", "1 2   3\n4 5 6\n", "1, 2, 3\r\n4, 5, 6"}) {
        SCOPED_TRACE(text);
        screen_test::start();
        counts g;
        paste(text);
        memory_keys({key_esc});
        g.run();
        EXPECT_EQ(g.all(), "1,2,3;4,5,6;");
        EXPECT_EQ(screen_bytes(18, 14, 29), "____4       ____5       ____6");
    }
    // Two separators in a row hold an empty cell: it becomes empty (missing).
    screen_test::start();
    counts g;
    paste("1,,3");
    memory_keys({key_esc});
    g.run();
    EXPECT_EQ(g.all(), "1," + std::to_string(store::missing_integer) + ",3;9,9,9;");
}

// The first value a cell cannot take (or that falls outside the grid) refuses the whole paste
// with an ERROR box naming its row and column: every cell keeps its value.
TEST(PasteGrid, AValueACellCannotTakeRefusesTheWholePaste) {
    struct {
        const char* text;
        const char* box;
        const char* cells;
    } cases[] = {
        {"1,2,3\r4,x5,6", "Row 2, column 2: \"x5\" is not a number.", "9,9,9;9,9,9;"},
        {"1 2 3 4", "Row 1, column 4: \"4\" is outside the grid.", "9,9,9;9,9,9;"},
        {"1\r2\r3", "Row 3, column 1: \"3\" is outside the grid.", "9,9,9;9,9,9;"},
        {"7 123456", "Row 1, column 2: \"123456\" is too long for the field.", "9,9,9;9,9,9;"},
        {"1 2.5", "Row 1, column 2: \"2.5\" is not a number.", "9,9,9;9,9,9;"},
        {"-3 - 4", "Row 1, column 2: \"-\" is not a number.", "9,9,9;9,9,9;"},
        {"1 2 3\t\t", nullptr, "1,2,3;9,9,9;"},     // empty values beyond the grid ask nothing
        {"1 2 3\r4 5 6", nullptr, "1,2,3;4,5,6;"},  // a paste that fits is kept whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        screen_test::start();
        counts g;
        paste(c.text);
        memory_keys({key_enter, key_esc});  // the box waits for a key
        int key = g.run();
        EXPECT_EQ(g.all(), c.cells);
        if (c.box != nullptr) {
            int k = shot_with(c.box);
            ASSERT_GE(k, 0);
            EXPECT_TRUE(screen_test::shot_has(screen_test::shots[static_cast<std::size_t>(k)], "ERROR"));
            EXPECT_TRUE(screen_test::shot_has(screen_test::shots[static_cast<std::size_t>(k)], "Nothing was pasted."));
            EXPECT_EQ(key, key_esc);
        } else {
            EXPECT_EQ(key, key_esc);  // Enter moved on a cell, Esc ended the grid
        }
        EXPECT_EQ(memory_keys_left(), 0);
    }
    // A long paste into the regression grid with a fault on row 12: none of it is kept.
    screen_test::start();
    points p;
    p.cells[0] = 3;
    std::string text;
    for (int k = 1; k <= 11; ++k) text += std::to_string(k) + "\t" + std::to_string(k) + ".5\r";
    paste(text + "12\t12.1x\r13\t13.5");
    memory_keys({key_enter, key_esc});
    p.run();
    EXPECT_GE(shot_with("Row 12, column 2: \"12.1x\" is not a number."), 0);
    EXPECT_EQ(p.at(0, 0), 3);
    for (int r = 0; r < 13; ++r) EXPECT_TRUE(store::is_missing(p.at(r, 1))) << r;
    EXPECT_TRUE(store::is_missing(p.at(1, 0)));
    // The box is gone and the grid as it was drawn.
    EXPECT_EQ(screen_bytes(13, 16, 20), "_______3    ________");
}

// More rows than the grid holds: 250 rows into the 200 of the regression grid, and 3 rows into the
// 2 of a table, are refused whole with the first row outside named.
TEST(PasteGrid, APasteLongerThanTheGridKeepsNothing) {
    screen_test::start();
    points p;
    std::string text;
    for (int k = 1; k <= 250; ++k) text += std::to_string(k) + "\t" + std::to_string(k + 1) + "\r";
    paste(text);
    memory_keys({key_enter, key_esc});
    p.run();
    EXPECT_GE(shot_with("Row 201, column 1: \"201\" is outside the grid."), 0);
    for (int r = 0; r < 200; ++r) EXPECT_TRUE(store::is_missing(p.at(r, 0)) && store::is_missing(p.at(r, 1))) << r;
    EXPECT_EQ(screen_bytes(13, 16, 20), "________    ________");

    // The same paste from row 51 of 250: rows 1 to 50 of it would fit; none is kept.
    screen_test::start();
    counts g;
    paste("1,2\r3,4\r5,6");
    memory_keys({key_enter, key_esc});
    g.run();
    EXPECT_GE(shot_with("Row 3, column 1: \"5\" is outside the grid."), 0);
    EXPECT_EQ(g.all(), "9,9,9;9,9,9;");
}

// A first row of words over numbers (a header), a first column of words beside them (row labels),
// or both, are left out with a line on row 24 until the next key; the numbers go where they would
// have gone without them.
TEST(PasteGrid, AHeaderRowAndRowLabelsAreLeftOutAndRowTwentyFourSaysSo) {
    struct {
        const char* text;
        const char* cells;
        const char* line;
    } cases[] = {
        {"A\tB\tC\r1\t2\t3\r4\t5\t6", "1,2,3;4,5,6;",
         " The first row, not numbers, was taken for a header and left out."},
        {"First,1,2,3\rSecond,4,5,6", "1,2,3;4,5,6;",
         " The first column, not numbers, was taken for row labels and left out."},
        {"\tA\tB\tC\r\nFirst\t1\t2\t3\r\nSecond\t4\t5\t6\r\n", "1,2,3;4,5,6;",
         " The first row and column, not numbers, were taken for labels and left out."},
        {"Group A B C\rX 1 2 3", "1,2,3;9,9,9;",
         " The first row and column, not numbers, were taken for labels and left out."},
        // Words in the first row and in the first column of it: a header is tried first.
        {"Dose 7\r1 2", "1,2,9;9,9,9;", " The first row, not numbers, was taken for a header and left out."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        screen_test::start();
        counts g;
        paste(c.text);
        memory_keys({key_esc});
        EXPECT_EQ(g.run(), key_esc);
        EXPECT_EQ(g.all(), c.cells);
        const std::string& after = screen_test::shots.back();  // waiting for the Esc
        std::string line = c.line;
        EXPECT_EQ(screen_test::shot_row(after, 24), line + std::string(80 - line.size(), ' '));
        EXPECT_EQ(screen_test::shot_bytes(after, 17, 14, 5), "____1");  // drawn before the next key
        EXPECT_EQ(screen_test::shot_row(screen_test::screen_now(), 24), std::string(80, ' '));
    }
    // Words elsewhere are no labels: the paste is refused as before, at the first of them.
    for (const char* text : {"A B C\r1 x 3", "1 2 3\rB 5 6\rC x 8", "A B C"}) {
        SCOPED_TRACE(text);
        screen_test::start();
        counts g;
        paste(text);
        memory_keys({key_enter, key_esc});
        g.run();
        EXPECT_EQ(g.all(), "9,9,9;9,9,9;");
        EXPECT_GE(shot_with("is not a number."), 0);
    }
    // The regression grid: two named columns.
    screen_test::start();
    points p;
    paste("Dose\tResponse\n5\t12.1\n10\t14.8\n");
    memory_keys({key_esc});
    p.run();
    EXPECT_EQ(p.at(0, 0), 5);
    EXPECT_EQ(p.at(1, 1), 14.8);
    EXPECT_TRUE(store::is_missing(p.at(2, 0)));
    EXPECT_EQ(screen_bytes(13, 16, 20), "_______5    ____12.1");
}

// An Enter or an Esc inside a paste is text: it neither ends the grid nor moves the cell.
TEST(PasteGrid, EnterAndEscInAPasteAreText) {
    screen_test::start();
    points p;
    paste("5\r\x1b");
    memory_keys({key_enter, '8', key_esc});
    EXPECT_EQ(p.run(), key_esc);
    EXPECT_EQ(memory_keys_left(), 0);
    EXPECT_GE(shot_with("Row 2, column 1: \"?\" is not a number."), 0);
    // The paste was refused whole; the grid still stood there: the box's key closed it, then 8
    // was typed and Esc kept it.
    EXPECT_EQ(p.at(0, 0), 8);
    EXPECT_TRUE(store::is_missing(p.at(1, 0)));
}

// A single field takes the first value of a paste, as if typed, and goes on being edited.
TEST(PasteField, ASingleFieldTakesTheFirstValue) {
    struct {
        const char* text;
        double want;
        const char* box;
    } cases[] = {
        {"2,5", 2.5, nullptr},
        {"  7.25\t8\r9", 7.25, nullptr},
        {"\r\n-3\r\x1b", -3, nullptr},
        {"12.1x", 4, "\"12.1x\" is not a number."},
        {"123456789", 4, "\"123456789\" is too long for the field."},
        {"Dose\r7,5\r8", 7.5, nullptr},  // a header left out
        {"Dose 7,5", 7.5, nullptr},      // a row label left out
        {"Dose\rx", 4, "\"Dose\" is not a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        screen_test::start();
        double value = 4;
        paste(c.text);
        memory_keys({key_enter});
        if (c.box != nullptr) memory_keys({key_enter});
        EXPECT_EQ(ui::field_real(&value, 8, {9, 19}, "flo.hlp", ui::mode_edit), key_enter);
        EXPECT_EQ(memory_keys_left(), 0);
        EXPECT_EQ(value, c.want);
        if (c.box != nullptr) {
            EXPECT_GE(shot_with(c.box), 0);
        }
    }
    // Typing goes on after the pasted value.
    screen_test::start();
    std::int32_t count = 1;
    paste("4");
    memory_keys({'2', key_enter});
    ui::field_integer(&count, 5, {9, 19}, "int.hlp", ui::mode_edit);
    EXPECT_EQ(count, 42);
}

// A text field takes the printable characters up to its width; the rest rings the bell.
TEST(PasteField, ATextFieldTakesPrintableCharactersUpToItsWidth) {
    struct {
        const char* text;
        const char* want;
        int bells;
    } cases[] = {{"Dose", "Dose      ", 0}, {"ab\rc\x1b\td", "abcd      ", 1}, {"Response time", "Response t", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        screen_test::start();
        char value[11] = "          ";
        char* values[] = {value};
        const char* labels[] = {"X name"};
        paste(c.text);
        memory_keys({key_enter});
        EXPECT_EQ(ui::field_text("Names", {4, 9}, 1, 10, values, labels, 0, 0, ui::mode_edit), key_enter);
        EXPECT_EQ(memory_keys_left(), 0);
        EXPECT_STREQ(value, c.want);
        EXPECT_EQ(memory_bells(), c.bells);
    }
}

// Where nothing can be pasted the paste is dropped with the bell: a box waiting for a key stays.
TEST(PasteField, APasteWhereNothingCanBePastedRunsNoKey) {
    screen_test::start();
    paste("y\r");
    memory_keys({'n'});
    const char* lines[] = {"Keep it?"};
    EXPECT_EQ(ui::confirm_box("CONFIRM", 1, lines, ui::choice_yes), ui::choice_no);
    EXPECT_EQ(memory_bells(), 1);
}

TEST(PasteSplit, HeaderRowsAndRowLabels) {
    auto skipped = [](const char* text) {
        std::vector<ui::paste_value> values = ui::paste_split(text, true);
        ui::paste_labels labels = ui::paste_skip_labels(values);
        std::string out = labels == ui::paste_labels::none         ? "none"
                          : labels == ui::paste_labels::header     ? "header"
                          : labels == ui::paste_labels::row_labels ? "labels"
                                                                   : "both";
        for (const auto& v : values) out += " " + std::to_string(v.row) + ":" + std::to_string(v.column) + "=" + v.text;
        return out;
    };
    EXPECT_EQ(skipped("x,y\n1,2"), "header 0:0=1 0:1=2");
    EXPECT_EQ(skipped("\n\nx,y\n1,2"), "header 2:0=1 2:1=2");  // the first row that holds values
    EXPECT_EQ(skipped("a,1\nb,2"), "labels 0:0=1 1:0=2");
    EXPECT_EQ(skipped("a,1\nb,\nc,3"), "labels 0:0=1 1:0= 2:0=3");
    EXPECT_EQ(skipped(",x,y\na,1,2"), "both 0:0=1 0:1=2");
    EXPECT_EQ(skipped("n,1\n2,3"), "header 0:0=2 0:1=3");  // words only in the corner: a header
    EXPECT_EQ(skipped("1,2\n3,4"), "none 0:0=1 0:1=2 1:0=3 1:1=4");
    EXPECT_EQ(skipped("x,y"), "none 0:0=x 0:1=y");  // no numbers to paste
    EXPECT_EQ(skipped("x,y\n,"), "none 0:0=x 0:1=y 1:0= 1:1=");
    EXPECT_EQ(skipped("x,y\n1,z"), "none 0:0=x 0:1=y 1:0=1 1:1=z");
    EXPECT_EQ(ui::paste_labels_text(ui::paste_labels::none), nullptr);
}

// Values that go into text fields are data: a column of names is no row labels, and a header row
// is found over them.
TEST(PasteSplit, ValuesForTextFieldsAreNeitherLabelsNorNumbers) {
    auto skipped = [](const char* text, const std::vector<bool>& text_columns) {
        std::vector<ui::paste_value> values = ui::paste_split(text, true);
        ui::paste_labels labels = ui::paste_skip_labels(values, text_columns);
        std::string out = labels == ui::paste_labels::none     ? "none"
                          : labels == ui::paste_labels::header ? "header"
                                                               : "labels";
        for (const auto& v : values) out += " " + std::to_string(v.row) + ":" + std::to_string(v.column) + "=" + v.text;
        return out;
    };
    EXPECT_EQ(skipped("a,1\nb,2", {true}), "none 0:0=a 0:1=1 1:0=b 1:1=2");
    EXPECT_EQ(skipped("name,n,group\na,1,x\nb,2,y", {true, false, true}), "header 0:0=a 0:1=1 0:2=x 1:0=b 1:1=2 1:2=y");
    EXPECT_EQ(skipped("x,1,a\ny,2,b", {false, false, true}), "labels 0:0=1 0:1=a 1:0=2 1:1=b");
    EXPECT_EQ(skipped("a,b\nc,d", {true, true}), "none 0:0=a 0:1=b 1:0=c 1:1=d");
}

TEST(PasteSplit, RowsColumnsAndEmptyValues) {
    auto text_of = [](const std::vector<ui::paste_value>& values) {
        std::string out;
        for (const auto& v : values) out += std::to_string(v.row) + ":" + std::to_string(v.column) + "=" + v.text + " ";
        return out;
    };
    EXPECT_EQ(text_of(ui::paste_split("1\t2\r\n\r\n3;;4", false)), "0:0=1 0:1=2 2:0=3 2:1= 2:2=4 ");
    EXPECT_EQ(text_of(ui::paste_split(" 1,5  2,5 \n", false)), "0:0=1,5 0:1=2,5 ");
    EXPECT_EQ(text_of(ui::paste_split("1.5,2", true)), "0:0=1.5 0:1=2 ");
    // Blanks not separating: a value keeps those inside it and loses those around it.
    EXPECT_EQ(text_of(ui::paste_split(" Trial A \tx  y\t \t\r\n  \n1 2", false, false)),
              "0:0=Trial A 0:1=x  y 0:2= 0:3= 2:0=1 2 ");
    EXPECT_TRUE(ui::paste_commas_separate("1,5 2.0", true));
    EXPECT_FALSE(ui::paste_commas_separate("1,5 2,0", true));
    EXPECT_TRUE(ui::paste_commas_separate("1,5", false));
}

}  // namespace
