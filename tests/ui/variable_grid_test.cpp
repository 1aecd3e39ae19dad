// The table of variables: its frame, headings, numbered lines and cells; typing by each column's
// rules; the moves and the view that follows them down and across; the block paste, whole or not
// at all; and the cursor kept between edits.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "tests/support/cp437_text.h"
#include "tests/support/screen_shots.h"
#include "ui/field.h"
#include "ui/variable_cells.h"
#include "ui/variable_grid.h"
#include "ui/variable_paste.h"

namespace {

using namespace platform;
using screen_test::shot_bytes;
using screen_test::shot_char;
using screen_test::shots;

// 2,000 rows of a time (4 decimals, not below 0), an event 1 or 0 and a group of 10 characters.
struct survival_cells {
    double time[2000];
    std::int8_t event[2000];
    char group[2000][11];
    ui::variable_column columns[3];
    ui::variable_table table;
    ui::variable_cursor cursor;

    survival_cells() {
        for (int r = 0; r < 2000; ++r) {
            time[r] = store::missing_real();
            event[r] = store::missing_code;
            std::memcpy(group[r], "          ", 11);
        }
        columns[0] = {"Weeks", ui::variable_type::number, 10, 4, false, 0, time, nullptr, nullptr};
        columns[1] = {"Relapse", ui::variable_type::code, 1, 0, false, 2, nullptr, event, nullptr};
        columns[2] = {"Arm", ui::variable_type::text, 10, 0, false, 0, nullptr, nullptr, &group[0][0]};
        table = {columns, 3, 2000, "sur.hlp"};
    }
    platform::key run(int mode = ui::mode_edit) {
        return ui::variable_grid(table, {12, 8, 23, 79, "Patients"}, cursor, mode);
    }
    std::string name(int r) const { return std::string(group[r], 10); }
};

void paste(const std::string& text) {
    memory_keys({key_paste_begin});
    for (char c : text) memory_keys({static_cast<unsigned char>(c)});
    memory_keys({key_paste_end});
}

TEST(VariableGrid, FrameHeadingsNumberedLinesAndCells) {
    screen_test::start();
    auto g = std::make_unique<survival_cells>();
    g->time[0] = 9;
    g->event[0] = 1;
    std::memcpy(g->group[0], "Maintained", 10);
    g->time[1] = 13.5;
    g->event[1] = 0;
    std::memcpy(g->group[1], "B         ", 10);
    g->time[2] = 0.0001;
    EXPECT_EQ(g->run(ui::mode_display), key_none);
    // Rows 12 to 23; every column fits, so the frame ends after the third (column 51).
    EXPECT_EQ(screen_bytes(12, 8, 44), screen_test::cp437("┌─────────────────Patients─────────────────┐"));
    EXPECT_EQ(screen_bytes(13, 8, 44), screen_test::cp437("│         Weeks      Relapse       Arm     │"));
    EXPECT_EQ(screen_bytes(14, 8, 44), screen_test::cp437("│    1  _________9      1       Maintained │"));
    EXPECT_EQ(screen_bytes(15, 8, 44), screen_test::cp437("│    2  ______13.5      0       B_________ │"));
    EXPECT_EQ(screen_bytes(16, 8, 44), screen_test::cp437("│    3  ____0.0001      _       __________ │"));
    EXPECT_EQ(screen_bytes(22, 8, 7), screen_test::cp437("│    9 "));
    EXPECT_EQ(screen_bytes(23, 8, 44), screen_test::cp437("└──────────────────────────────────────────┘"));
    EXPECT_EQ(screen_bytes(14, 52, 10), std::string(10, ' '));  // nothing right of the frame
}

TEST(VariableGrid, TypingFollowsEachColumnsRules) {
    screen_test::start();
    auto g = std::make_unique<survival_cells>();
    // A time with four decimals (a fifth refused), a minus refused; the event: 2 refused, 1 taken;
    // the group typed; Enter on the next row's time, 12 then Backspace, 7; Del empties row 3's time.
    memory_type("1.23456-");
    memory_keys({key_enter});
    memory_type("21");
    memory_keys({key_enter});
    memory_type("Arm A");
    memory_keys({key_enter});
    memory_type("12");
    memory_keys({key_backspace});
    memory_type("7");
    memory_keys({key_down, key_del, key_up, key_up, key_esc});
    g->time[2] = 4;
    EXPECT_EQ(g->run(), key_esc);
    EXPECT_EQ(g->time[0], 1.2345);
    EXPECT_EQ(g->event[0], 1);
    EXPECT_EQ(g->name(0), "Arm A     ");
    EXPECT_EQ(g->time[1], 17);
    EXPECT_TRUE(store::is_missing(g->time[2]));
    EXPECT_EQ(memory_bells(), 3);
    // Row 24 says what the cell takes.
    EXPECT_GE(screen_test::first_shot_with(" Here: 1 or 0."), 0);
    EXPECT_GE(screen_test::first_shot_with(" Here: a number (10 characters, 0 or more, up to 4 decimals)."), 0);
    EXPECT_EQ(screen_bytes(14, 15, 36), " ____1.2345      1       Arm A_____ ");
}

TEST(VariableGrid, MovesAndTheViewThatFollowsThem) {
    screen_test::start();
    auto g = std::make_unique<survival_cells>();
    g->time[29] = 5;  // the last row that holds a value
    struct move {
        std::vector<int> keys;
        int row, column, first_row;
    } const moves[] = {
        {{key_enter, key_enter}, 0, 2, 0},
        {{key_enter}, 1, 0, 0},                        // on to the next row's first cell
        {{key_right, key_right, key_right}, 1, 2, 0},  // Right stays in the last column
        {{key_left, key_down}, 2, 1, 0},
        {{key_down, key_down, key_down, key_down, key_down, key_down, key_down}, 9, 1, 1},  // one line down
        {{key_pgdn}, 10, 1, 10},  // the next page, from its first row

        {{key_pgup, key_pgup}, 0, 1, 0},
        {{key_end}, 30, 1, 22},  // the row after the last that holds a value
        {{key_home}, 0, 1, 0},
    };
    for (const move& m : moves)
        for (int k : m.keys) memory_keys({k});
    memory_keys({key_up});
    EXPECT_EQ(g->run(), key_up);
    std::size_t at = 0;
    for (const move& m : moves) {
        at += m.keys.size();
        const std::string& shot = shots[at];
        // The soft cursor (reverse video) on the first character of the cell.
        int col = m.column == 0 ? 16 : m.column == 1 ? 32 : 40;
        int row = 14 + m.row - m.first_row;
        EXPECT_EQ(screen_test::shot_attr(shot, row, col), 0x70) << at << "\n" << screen_test::shot_text(shot);
        char number[16];
        std::snprintf(number, sizeof number, "%4d", m.first_row + 1);
        EXPECT_EQ(shot_bytes(shot, 14, 10, 4), number) << at;  // the first line in view
    }
    EXPECT_EQ(shot_bytes(shots[at - 1], 22, 10, 4), "  31");
    // Down on the last row and Enter on its last cell end the edit.
    g->cursor = {1999, 2, 1991, 0};
    memory_keys({key_down});
    EXPECT_EQ(g->run(), key_down);
    memory_keys({key_enter});
    EXPECT_EQ(g->run(), key_enter);
    EXPECT_EQ(g->cursor.row, 1999);
    EXPECT_EQ(screen_bytes(22, 10, 4), "2000");
    memory_keys({key_f2});
    EXPECT_EQ(g->run(), key_f2);  // where it was: the cursor is kept
    EXPECT_EQ(g->cursor.column, 2);
}

TEST(VariableGrid, ColumnsThatDoNotFitScrollAcross) {
    screen_test::start();
    double a[5], b[5], c[5], d[5];
    for (double* column : {a, b, c, d})
        for (int r = 0; r < 5; ++r) column[r] = r + (column == a ? 10 : column == b ? 20 : column == c ? 30 : 40);
    ui::variable_column columns[4] = {{"A", ui::variable_type::number, 8, 0, true, 0, a, nullptr, nullptr},
                                      {"B", ui::variable_type::number, 8, 0, true, 0, b, nullptr, nullptr},
                                      {"C", ui::variable_type::number, 8, 0, true, 0, c, nullptr, nullptr},
                                      {"D", ui::variable_type::number, 12, 0, true, 0, d, nullptr, nullptr}};
    ui::variable_table table{columns, 4, 5, nullptr};
    ui::variable_cursor cursor;
    // The frame from column 0 to 40: the row numbers in 1-2, then slots of 12 (14 for D) from 4,
    // three of them in view; D comes into view with C before it.
    memory_keys({key_right, key_right, key_right, key_right, key_esc});
    EXPECT_EQ(ui::variable_grid(table, {3, 0, 10, 40, "Wide"}, cursor, ui::mode_edit), key_esc);
    EXPECT_EQ(shot_bytes(shots[0], 4, 0, 41), screen_test::cp437("│        A           B           C     ►│"));
    EXPECT_EQ(shot_bytes(shots[0], 5, 0, 41), screen_test::cp437("│ 1   ______10    ______20    ______30  │"));
    EXPECT_EQ(shot_bytes(shots[2], 4, 0, 41), shot_bytes(shots[0], 4, 0, 41));  // B and C are in view already
    EXPECT_EQ(shot_bytes(shots[3], 4, 0, 41), screen_test::cp437("│◄       C            D                 │"));
    EXPECT_EQ(shot_bytes(shots[3], 5, 0, 41), screen_test::cp437("│ 1   ______30   __________40           │"));
    EXPECT_EQ(shot_bytes(shots[4], 5, 0, 41), screen_test::cp437("│ 1   ______30   __________40           │"));
    EXPECT_EQ(cursor.first_column, 2);
}

TEST(VariableGrid, ABlockIsPastedWholeOrNotAtAll) {
    struct paste_case {
        const char* what;
        std::string text;
        int row;              // where the paste begins (column 0)
        const char* message;  // the first line of the ERROR box, or nullptr
        const char* second;   // its second line
    } const cases[] = {
        {"tabs and CR LF", "9\t1\tMaintained\r\n13.5\t0\tArm B\r\n", 0, nullptr, nullptr},
        {"commas, a last line without its end", "9,1,Maintained\n13.5,0,Arm B", 0, nullptr, nullptr},
        {"a decimal comma between semicolons", "9;1;Maintained\n13,5;0;Arm B\n", 0, nullptr, nullptr},
        {"from the last row, two rows", "9\t1\tA\n1\t1\tB\n", 1999,
         "The pasted block of 2 rows and 3 columns does not fit:",
         "from row 2000, column 1 there is room for 1 row and 3 columns."},
        {"four columns", "9\t1\tA\tx\n", 0, "The pasted block of 1 row and 4 columns does not fit:",
         "from row 1, column 1 there is room for 2000 rows and 3 columns."},
        {"an event of 2 on the second row", "9\t1\tA\n4\t2\tB\n", 0,
         "Row 2, column 2 (Relapse): \"2\" cannot go there;", "the column takes 1 or 0."},
        {"a negative time", "-9\t1\tA\n", 0, "Row 1, column 1 (Weeks): \"-9\" cannot go there;",
         "the column takes a number (10 characters, 0 or more, up to 4 decimals)."},
        {"a name too long", "9\t1\tMaintenance\n", 0, "Row 1, column 3 (Arm): \"Maintenance\" cannot go there;",
         "the column takes a text of up to 10 characters."},
        {"five decimals", "9.12345\t1\tA\n", 0, "Row 1, column 1 (Weeks): \"9.12345\" cannot go there;",
         "the column takes a number (10 characters, 0 or more, up to 4 decimals)."},
    };
    for (const paste_case& c : cases) {
        SCOPED_TRACE(c.what);
        screen_test::start();
        auto g = std::make_unique<survival_cells>();
        g->time[1999] = 77;
        g->time[0] = 55;
        g->cursor.row = c.row;
        paste(c.text);
        if (c.message != nullptr) memory_keys({key_enter});  // closes the message
        memory_keys({key_esc});
        EXPECT_EQ(g->run(), key_esc);
        EXPECT_EQ(memory_keys_left(), 0);
        if (c.message == nullptr) {
            EXPECT_EQ(g->time[0], 9);
            EXPECT_EQ(g->event[0], 1);
            EXPECT_EQ(g->name(0), "Maintained");
            EXPECT_EQ(g->time[1], 13.5);
            EXPECT_EQ(g->event[1], 0);
            EXPECT_EQ(g->name(1), "Arm B     ");
            EXPECT_EQ(shot_bytes(shots.back(), 15, 15, 36), " ______13.5      0       Arm B_____ ");
            continue;
        }
        int shown = screen_test::first_shot_with(c.message);
        ASSERT_GE(shown, 0) << screen_test::shot_text(shots.back());
        EXPECT_TRUE(screen_test::shot_has(shots[static_cast<std::size_t>(shown)], c.second))
            << screen_test::shot_text(shots[static_cast<std::size_t>(shown)]);
        EXPECT_TRUE(screen_test::shot_has(shots[static_cast<std::size_t>(shown)], "Nothing was pasted."));
        EXPECT_EQ(g->time[0], 55);  // nothing changed
        EXPECT_EQ(g->time[1999], 77);
        EXPECT_EQ(g->event[0], store::missing_code);
        EXPECT_EQ(g->name(0), "          ");
    }
}

TEST(VariableGrid, TwoThousandPastedRowsAndTheSplit) {
    screen_test::start();
    auto g = std::make_unique<survival_cells>();
    std::string text;
    for (int r = 0; r < 2000; ++r)
        text += std::to_string(r) + ".25\t" + std::to_string(r % 2) + "\tArm " + std::to_string(r % 5) + "\n";
    paste(text);
    memory_keys({key_end, key_esc});
    EXPECT_EQ(g->run(), key_esc);
    EXPECT_EQ(g->time[1999], 1999.25);
    EXPECT_EQ(g->event[1998], 0);
    EXPECT_EQ(g->name(1997), "Arm 2     ");
    EXPECT_EQ(g->cursor.row, 1999);  // End: the last row, when every row holds a value

    using rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(ui::variable_paste_split("a b\t1\n\n 2,5\t\r\n"), (rows{{"a b", "1"}, {}, {" 2,5", ""}}));
    EXPECT_EQ(ui::variable_paste_split("1,2\r3,4"), (rows{{"1", "2"}, {"3", "4"}}));
    EXPECT_EQ(ui::variable_paste_split("1;2,5\n"), (rows{{"1", "2,5"}}));
}

// A column of numbers or texts keeps what is typed as text: a number shown right-aligned, a text
// from the left, a decimal comma (pasted between semicolons) kept as a point, NA an empty cell.
TEST(VariableGrid, NumbersOrTextsInOneColumn) {
    screen_test::start();
    char cells[5][11];
    for (auto& cell : cells) std::memcpy(cell, "          ", 11);
    ui::variable_column column{"Dose",      ui::variable_type::number_or_text, 10, 0, false, 0, nullptr, nullptr,
                               &cells[0][0]};
    ui::variable_table table{&column, 1, 5, nullptr};
    ui::variable_cursor cursor;
    memory_type("12.5\rhigh\r");
    std::memcpy(cells[4], "old       ", 10);
    paste("2,5;\n-1e3\nNA\n");
    memory_keys({key_esc});
    EXPECT_EQ(ui::variable_grid(table, {3, 0, 10, 40, "Doses"}, cursor, ui::mode_edit), key_esc);
    EXPECT_EQ(std::string(cells[0]), "12.5      ");
    EXPECT_EQ(std::string(cells[1]), "high      ");
    EXPECT_EQ(std::string(cells[2]), "2.5       ");
    EXPECT_EQ(std::string(cells[3]), "-1e3      ");
    EXPECT_EQ(std::string(cells[4]), "          ");
    EXPECT_EQ(shot_bytes(shots.back(), 5, 0, 18), screen_test::cp437("│ 1  ______12.5 │ "));
    EXPECT_EQ(shot_bytes(shots.back(), 6, 0, 18), screen_test::cp437("│ 2  high______ │ "));
    EXPECT_EQ(shot_bytes(shots.back(), 7, 0, 18), screen_test::cp437("│ 3  _______2.5 │ "));
    EXPECT_EQ(shot_bytes(shots.back(), 8, 0, 18), screen_test::cp437("│ 4  ______-1e3 │ "));
    EXPECT_EQ(ui::variable_takes(column), "a number or a text of up to 10 characters");
}

}  // namespace
