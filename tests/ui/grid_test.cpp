// The grids: frames of the table and point grids, cell movement, scrolling, and centred headings.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "tests/support/cp437_text.h"
#include "tests/support/screen_shots.h"
#include "ui/field.h"
#include "ui/grid.h"

namespace {

using namespace platform;
using screen_test::shot_bytes;

// Builds the horizontal part of an expected frame, so that a test can give its length as a number.
std::string rule(int n) { return std::string(static_cast<std::size_t>(n), glyph::box_horizontal); }

TEST(CentreText, HeadingsAreCentredInTenCharactersInPlace) {
    struct case_t {
        const char* text;
        const char* want;
    };
    // Blanks at both ends are dropped before centring, those between words are kept. "Smoking"
    // leaves 3 blanks, 2 in front and 1 behind; "Age" leaves 7, 4 in front and 3 behind.
    const case_t cases[] = {
        {"Smoking", "  Smoking "},  // odd remainder in front
        {"   Smoking", "  Smoking "}, {"Smoking   ", "  Smoking "},
        {"Age", "    Age   "},        {"Hypertension", "Hypertensi"},  // cut to ten
        {"  ab  cd  ", "  ab  cd  "}, {"", "          "},
        {"          ", "          "}, {"0123456789", "0123456789"},
    };
    for (const case_t& c : cases) {
        char buffer[16];
        // The filler shows which bytes centre_text writes itself: after "Smoking" the bytes 8 to
        // 10 are still '#', so the blanks and the closing zero there can only come from the call.
        std::memset(buffer, '#', sizeof buffer);
        std::strcpy(buffer, c.text);
        ui::centre_text(buffer, 10);
        // Eleven bytes are compared so that the zero byte at index 10 is checked along with the
        // text.
        EXPECT_EQ(std::string(buffer, 11), std::string(c.want) + '\0') << c.text;
    }
}

struct table_fixture {
    // Each heading needs 11 bytes however short its text is, because the grid centres it in place
    // to ten characters and a zero byte.
    char h1[11] = "Yes", h2[11] = "No", h3[11] = "Unknown";
    char* headings[3] = {h1, h2, h3};
    const char* labels[2] = {"Smoker    ", "Nonsmoker "};
    // Cells are stored column by column, and the two arrays have different strides: 10 rows to a
    // column in counts, 5 in reals. So counts[11] and reals[6] are the same cell, row 1 of column
    // 1.
    std::int32_t counts[50];
    double reals[25];
    table_fixture() {
        // Missing values are drawn as underscores, so a cell that holds a number stands out in the
        // expected lines.
        for (std::int32_t& c : counts) c = store::missing_integer;
        for (double& r : reals) r = store::missing_real();
        counts[0] = 12;
        counts[11] = 7;  // row 1 (0-based), column 1
        reals[0] = 0.5;
        reals[6] = 2;
    }
};

TEST(GridTable, ContingencyFrameOfThreeColumnsAndTwoRows) {
    for (int mode : {ui::mode_display, ui::mode_edit}) {
        screen_test::start();
        table_fixture t;
        memory_keys({key_esc});
        platform::key result =
            ui::grid_counts(t.counts, 3, 2, 5, {15, 2}, "Table", t.headings, t.labels, "int.hlp", mode);
        EXPECT_EQ(result, mode == ui::mode_display ? key_none : key_esc);
        const std::string shot = mode == ui::mode_display ? screen_test::screen_now() : screen_test::shots.at(0);
        // M 12, I 48: columns 2 to 50, rows 15 to 19.
        EXPECT_EQ(shot_bytes(shot, 15, 2, 49),
                  screen_test::cp437("┌") + rule(21) + "Table" + rule(21) + screen_test::cp437("┐"));
        // The title has 47 inside columns and takes 5, which leaves 21 on each side, so it begins
        // at column 2 + 1 + 21 = 24.
        EXPECT_TRUE(screen_test::shot_attrs(shot, 15, 24, 5, mode == ui::mode_edit ? 0x70 : 0x07));
        EXPECT_EQ(shot_bytes(shot, 16, 2, 49), screen_test::cp437("│") + std::string(12, ' ') +
                                                   screen_test::cp437("    Yes     "
                                                                      "    No      "
                                                                      "  Unknown  "
                                                                      "│"));
        EXPECT_EQ(shot_bytes(shot, 17, 2, 49), screen_test::cp437("│ Smoker        ___12       _____       _____   │"));
        EXPECT_EQ(shot_bytes(shot, 18, 2, 49), screen_test::cp437("│ Nonsmoker     _____       ____7       _____   │"));
        EXPECT_EQ(shot_bytes(shot, 19, 2, 49), screen_test::cp437("└") + rule(47) + screen_test::cp437("┘"));
        EXPECT_STREQ(t.h1, "    Yes   ");  // centred in the caller's buffer
        EXPECT_STREQ(t.h3, "  Unknown ");
    }
}

TEST(GridTable, TheRealGridIsThreeColumnsWiderWithCellsAtTheSameColumns) {
    screen_test::start();
    table_fixture t;
    ui::grid_reals(t.reals, 3, 2, 5, {15, 2}, "Table", t.headings, t.labels, "flo.hlp", ui::mode_display);
    // The three extra columns all go to the right of the title, 24 against 21, so the title keeps
    // column 24 as in the grid of counts instead of being centred anew.
    EXPECT_EQ(platform::screen_bytes(15, 2, 52),
              screen_test::cp437("┌") + rule(21) + "Table" + rule(24) + screen_test::cp437("┐"));
    EXPECT_EQ(platform::screen_bytes(17, 2, 52),
              screen_test::cp437("│ Smoker        __0.5       _____       _____      │"));
    EXPECT_EQ(platform::screen_bytes(18, 2, 52),
              screen_test::cp437("│ Nonsmoker     _____       ____2       _____      │"));
    EXPECT_EQ(platform::screen_bytes(16, 27, 10), "    No    ");
    EXPECT_EQ(platform::screen_bytes(19, 2, 52), screen_test::cp437("└") + rule(50) + screen_test::cp437("┘"));
}

TEST(GridTable, ATitleWiderThanTheTableWidensTheFrameInsteadOfLosingALetter) {
    screen_test::start();
    table_fixture t;
    const char* one[] = {"Row"};
    // M 5, 12 + M = 17 < T = 20: the frame is T + 1 wide inside, the corner after the title.
    ui::grid_counts(t.counts, 1, 1, 5, {2, 1}, "Twenty characters ok", t.headings, one, "int.hlp", ui::mode_display);
    // The right border moves out to 1 + 21 = column 22, where 12 + M alone would have put it at
    // 18. The title then fills the 20 columns between the corners with no rule left beside it.
    EXPECT_EQ(platform::screen_bytes(2, 1, 22), screen_test::cp437("┌"
                                                                   "Twenty characters ok"
                                                                   "┐"));
    // The heading row and the bottom rule have to follow the widened top, or the frame would not
    // close.
    EXPECT_EQ(platform::char_at(3, 22), glyph::box_vertical);
    EXPECT_EQ(platform::char_at(5, 22), glyph::box_bottom_right);
}

TEST(GridTable, EnterWalksTheCellsRowByRowAndEndsOnTheLastCell) {
    screen_test::start();
    table_fixture t;
    // The first character typed in a cell replaces the value that was there: the 12 in the first
    // cell becomes 5 and the 7 in the fifth becomes 9, with no key needed to clear them.
    memory_type("5\r6\r7\r8\r9\r1\r");
    EXPECT_EQ(ui::grid_counts(t.counts, 3, 2, 5, {15, 2}, "Table", t.headings, t.labels, "int.hlp", ui::mode_edit), 13);
    // The wanted values are listed in storage order, column by column, while Enter goes along the
    // rows. The first row gets 5, 6, 7 and the second 8, 9, 1, so column 0 holds 5 and 8.
    const int want[] = {5, 8, 6, 9, 7, 1};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) EXPECT_EQ(t.counts[10 * c + r], want[2 * c + r]) << r << "," << c;
    EXPECT_EQ(memory_keys_left(), 0);
    EXPECT_TRUE(screen_test::shot_attrs(screen_test::screen_now(), 15, 24, 5, 0x07));
    EXPECT_EQ(platform::screen_bytes(18, 42, 5), "____1");
}

TEST(GridTable, ArrowsMoveBetweenCellsAndLeaveAtTheEdges) {
    struct case_t {
        std::vector<int> keys;
        int result;
        int cell;
    };  // cell (10 c + r) that got the "3"
    // A cell of -1 marks a case that types nothing. Left and Right stop at the side edges and do
    // not end the grid; Up on the first row and Down on the last do, and return their own code.
    // Cell 20 is row 0 of column 2. Esc, F2 and F10 keep the number just typed, as the cases with
    // a "3" show.
    const case_t cases[] = {
        {{key_down, key_down}, 336, -1},
        {{key_up}, 328, -1},
        {{key_down, key_up, key_up}, 328, -1},
        {{key_right, key_right, key_right, '3', key_esc}, 27, 20},  // Right stops on the last column
        {{key_left, '3', key_f2}, 316, 0},
        {{key_right, key_down, key_left, '3', key_f10}, 324, 1},
        {{key_right, key_right, key_enter, '3', key_esc}, 27, 1},  // Enter on a row's last column: next row
    };
    for (const case_t& c : cases) {
        screen_test::start();
        table_fixture t;
        for (int key : c.keys) memory_keys({key});
        EXPECT_EQ(ui::grid_counts(t.counts, 3, 2, 5, {15, 2}, "Table", t.headings, t.labels, "int.hlp", ui::mode_edit),
                  c.result);
        // This guard keeps -1 from being used as an index into counts.
        if (c.cell >= 0) {
            EXPECT_EQ(t.counts[c.cell], 3);
        }
        EXPECT_EQ(memory_keys_left(), 0);
    }
}

struct points_fixture {
    char x[11] = "Age", y[11] = "Weight";
    char* headings[2] = {x, y};
    // Two columns of 200 rows, one after the other: cells[r] is the first column and cells[200 +
    // r] the second.
    double cells[400];
    points_fixture() {
        for (int r = 0; r < 200; ++r) {
            // The value equals the row number on the screen, so a line drawn with another row's
            // cell would show at once when the view scrolls.
            cells[r] = r + 1;
            cells[200 + r] = store::missing_real();
        }
    }
};

TEST(GridPoints, RegressionFrameWithNineDataLines) {
    screen_test::start();
    points_fixture p;
    // The 22 is the screen row of the bottom rule. With the top at 11 and the headings on 12, the
    // rows 13 to 21 are left for data. The width follows from the columns: 8 + 2 * 12 = 32.
    ui::grid_points(p.cells, 2, 8, {11, 8}, 22, "Data points", p.headings, "flo.hlp", ui::mode_display);
    // I 32: columns 8 to 40; data lines on rows 13 to 21.
    EXPECT_EQ(platform::screen_bytes(11, 8, 33),
              screen_test::cp437("┌") + rule(10) + "Data points" + rule(10) + screen_test::cp437("┐"));
    EXPECT_EQ(platform::screen_bytes(12, 8, 33), screen_test::cp437("│      "
                                                                    "    Age     "
                                                                    "  Weight  "
                                                                    "   │"));
    for (int s = 1; s <= 9; ++s) {
        char line[64];
        // The temporary string from cp437 lives until the end of this call, so its c_str can serve
        // as the format. Seven underscores and one digit fill the 8-wide cell because s stays
        // below 10.
        std::snprintf(line, sizeof line, screen_test::cp437("│ %3d   _______%d    ________    │").c_str(), s, s);
        EXPECT_EQ(platform::screen_bytes(12 + s, 8, 33), line) << s;
    }
    EXPECT_EQ(platform::screen_bytes(22, 8, 33), screen_test::cp437("└") + rule(31) + screen_test::cp437("┘"));
    // The row under the frame has to stay blank although 191 more rows of data follow: the view
    // ends at the bottom rule.
    EXPECT_EQ(platform::screen_bytes(23, 8, 33), std::string(33, ' '));
}

// The row numbers and cells the three data lines of a small grid show (top 2, left 2, bottom 7).
std::string lines_shown(const std::string& shot) {
    std::string out;
    // With the frame's left border at column 1, the row number stands on columns 3 to 5 and the
    // first cell on 9 to 16, the same offsets of 2 and 8 as in the wide grid.
    for (int line = 0; line < 3; ++line)
        out += shot_bytes(shot, 3 + line, 3, 3) + "|" + shot_bytes(shot, 3 + line, 9, 8) + ";";
    return out;
}

TEST(GridPoints, DownAndUpScrollOneLineAtTheEdgesOfTheView) {
    screen_test::start();
    points_fixture p;
    // Four Downs go from row 1 to row 5, four Ups come back, and the fifth Up ends the grid.
    // Picture i is taken before key i acts, so the rows in the pictures run 1, 2, 3, 4, 5, 4, 3,
    // 2, 1.
    memory_keys({key_down, key_down, key_down, key_down, key_up, key_up, key_up, key_up, key_up});
    EXPECT_EQ(ui::grid_points(p.cells, 1, 8, {1, 1}, 6, "Pts", p.headings, "flo.hlp", ui::mode_edit), 328);
    const auto& s = screen_test::shots;
    ASSERT_EQ(s.size(), 9u);
    const char* const want[] = {
        "  1|_______1;  2|_______2;  3|_______3;",  // row 1
        "  1|_______1;  2|_______2;  3|_______3;",  // row 2
        "  1|_______1;  2|_______2;  3|_______3;",  // row 3, the last line
        "  2|_______2;  3|_______3;  4|_______4;",  // row 4: scrolled
        "  3|_______3;  4|_______4;  5|_______5;",  // row 5
        "  3|_______3;  4|_______4;  5|_______5;",  // row 4
        "  3|_______3;  4|_______4;  5|_______5;",  // row 3, the first line
        "  2|_______2;  3|_______3;  4|_______4;",  // row 2: scrolled back
        "  1|_______1;  2|_______2;  3|_______3;",  // row 1, where Up ends the grid
    };
    // The cursor's line within the view. It stays at 2 while Down scrolls and at 0 while Up
    // scrolls back; in between the cursor moves and the view stands still.
    const int cursor_line[] = {0, 1, 2, 2, 2, 1, 0, 0, 0};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(lines_shown(s[i]), want[i]) << i;
        EXPECT_EQ(screen_test::shot_attr(s[i], 3 + cursor_line[i], 9), 0x70) << i;
        // The frame's sides stay where they were.
        EXPECT_EQ(screen_test::shot_char(s[i], 4, 1), glyph::box_vertical);
        EXPECT_EQ(screen_test::shot_char(s[i], 4, 21), glyph::box_vertical);
    }
}

TEST(GridPoints, EnterRunsThroughAllTwoHundredRowsAndEndsOnTheLast) {
    screen_test::start();
    points_fixture p;
    // The grid has 200 * 2 = 400 cells, so 399 Enters go from the first to the last, and the Enter
    // after the "7" is the one that ends the grid.
    for (int k = 0; k < 399; ++k) memory_keys({key_enter});
    memory_keys({'7', key_enter});
    EXPECT_EQ(ui::grid_points(p.cells, 2, 8, {11, 8}, 22, "Data points", p.headings, "flo.hlp", ui::mode_edit), 13);
    EXPECT_EQ(memory_keys_left(), 0);
    EXPECT_EQ(p.cells[399], 7.0);
    // Passing a cell with Enter alone leaves its value as it was.
    EXPECT_EQ(p.cells[199], 200.0);
    // The view ends on rows 192 to 200.
    EXPECT_EQ(platform::screen_bytes(13, 10, 3), "192");
    EXPECT_EQ(platform::screen_bytes(21, 10, 3), "200");
    EXPECT_EQ(platform::screen_bytes(21, 16, 21), "_____200    _______7 ");
    EXPECT_TRUE(screen_test::shot_attrs(screen_test::screen_now(), 11, 19, 11, 0x07));
}

TEST(GridPoints, DownOnRowTwoHundredAndOtherKeysEndTheGrid) {
    struct case_t {
        int repeat_down;
        int last;
        int result;
    };
    const case_t cases[] = {{199, key_down, 336}, {0, key_esc, 27}, {5, key_f2, 316}, {3, key_right, 27}};
    for (const case_t& c : cases) {
        screen_test::start();
        points_fixture p;
        // From row 1, 199 Downs reach row 200 without ending the grid; only the next one, the
        // case's last key, does.
        for (int k = 0; k < c.repeat_down; ++k) memory_keys({key_down});
        memory_keys({c.last});
        // Right on the last column and Left on the first do not leave the grid, so this case goes
        // on through all four arrows and returns the code of the Esc.
        if (c.last == key_right) memory_keys({key_right, key_left, key_left, key_esc});
        EXPECT_EQ(ui::grid_points(p.cells, 2, 8, {11, 8}, 22, "Data points", p.headings, "flo.hlp", ui::mode_edit),
                  c.result);
        EXPECT_EQ(memory_keys_left(), 0);
    }
}

// A grid of the rows given, 1,000 here: four-digit row numbers, Down on the last row ends it,
// and a paste fills down to that row; one that runs past it is refused whole.
TEST(GridPoints, TheRowsGivenWithTheirNumbersTheLastRowAndPasteDownToIt) {
    screen_test::start();
    // The distance between columns is the number of rows passed to the grid, here 1000 and not
    // 200, so the second column begins at cells[1000].
    std::vector<double> cells(3 * 1000, store::missing_real());
    char a[11] = "A", b[11] = "B", c[11] = "C";
    char* headings[3] = {a, b, c};
    for (int k = 0; k < 998; ++k) memory_keys({key_down});  // to row 999
    // Three rows from row 999 do not fit: none of them is kept; two rows do.
    memory_keys({key_paste_begin});
    // Tabs separate the columns of a paste and line feeds its rows. From row 999 the three lines
    // would need rows 999, 1000 and 1001.
    memory_type("1\t2\n3\t4\n5\t6");
    // The Enter after the first paste answers the message box; without it the box would take the
    // next key, which begins the second paste.
    memory_keys({key_paste_end, key_enter, key_paste_begin});
    memory_type("1\t2\n3\t4");
    // The cursor is still on row 999 after the paste: the first Down goes to row 1000 and the
    // second ends the grid, which leaves the Esc unread.
    memory_keys({key_paste_end, key_down, key_down, key_esc});
    EXPECT_EQ(ui::grid_points(cells.data(), 3, 8, {11, 8}, 22, "Data points", headings, "flo.hlp", ui::mode_edit, 1000),
              336);
    EXPECT_EQ(memory_keys_left(), 1) << "Down on row 1000 ended the grid";
    EXPECT_EQ(cells[998], 1.0);
    EXPECT_EQ(cells[1000 + 998], 2.0);
    EXPECT_EQ(cells[999], 3.0);
    EXPECT_EQ(cells[1000 + 999], 4.0);
    int refused = -1;
    // Finds the first picture with the message; the loop stops there because refused is then no
    // longer negative.
    for (std::size_t k = 0; k < screen_test::shots.size() && refused < 0; ++k)
        if (screen_test::shot_has(screen_test::shots[k], "is outside the grid.")) refused = static_cast<int>(k);
    ASSERT_GE(refused, 0) << "the third line falls outside the grid";
    EXPECT_TRUE(screen_test::shot_has(screen_test::shots[static_cast<std::size_t>(refused)],
                                      "Row 1001, column 1: \"5\" is outside the grid."))
        << screen_test::shot_text(screen_test::shots[static_cast<std::size_t>(refused)]);
    // The box gone, row 999 (screen row 20) as empty as before the refused paste.
    ASSERT_LT(static_cast<std::size_t>(refused) + 1, screen_test::shots.size());
    // The 23 bytes from column 14 take in the first two cells of the line, at columns 16 and 28.
    EXPECT_EQ(screen_test::shot_bytes(screen_test::shots[static_cast<std::size_t>(refused) + 1], 20, 14, 23),
              "  ________    ________ ");
    // The view ends on rows 992 to 1000, numbered in four digits where three did for 200 rows.
    EXPECT_EQ(platform::screen_bytes(13, 10, 4), " 992");
    // The fourth digit uses one of the blanks behind the row number, so the cells still begin at
    // column 16, as in the grid of 200 rows.
    EXPECT_EQ(platform::screen_bytes(21, 10, 4), "1000");
    EXPECT_EQ(platform::screen_bytes(21, 14, 23), "  _______3    _______4 ");
}

// A cell is a number field: a decimal comma typed in it is the decimal point, a letter is refused.
TEST(GridPoints, ACellReadsADecimalCommaAsThePoint) {
    screen_test::start();
    points_fixture p;
    // Right goes to the second column of row 1, cells[200]. The "x" only rings the bell, and the
    // "2" goes on where the number stood, which gives 1.52. Enter moves on to the next row, so an
    // Esc is still needed to end the grid.
    memory_keys({key_right, '1', ',', '5', 'x', '2', key_enter, key_esc});
    EXPECT_EQ(ui::grid_points(p.cells, 2, 8, {11, 8}, 22, "Data points", p.headings, "flo.hlp", ui::mode_edit),
              key_esc);
    EXPECT_EQ(p.cells[200], 1.52);
    EXPECT_EQ(memory_bells(), 1);
    EXPECT_EQ(screen_bytes(13, 28, 8), "____1.52");
}

}  // namespace
