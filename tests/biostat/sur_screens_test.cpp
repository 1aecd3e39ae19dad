// The Kaplan-Meier survival screens: the entry walk through its four elements, rows typed into
// the table of patients and the check on F2 (the table's cursor put on the row at fault); the
// results screen's three views, the pages of a long view, the plot's marks at their cells, F4 to
// PRINT.OUT; and the menu item that leads to them.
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
#include "store/missing_values.h"
#include "store/sur_data.h"
#include "tests/support/cp437_text.h"
#include "tests/support/report_width.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

store::sur_data& s = biostat_test::sets.sur;

const std::vector<probe> sur_probes = {
    {"title", 3, 0, "Analysis title"},
    {"names", 7, 0, "Variable names"},
    {"times", 12, 0, "Survival at"},
    {"patients", 12, 0, "Patients"},
};

ui::entry_outcome entry() { return ui::entry_walk(biostat::sur_entry, &s); }
ui::results_outcome results() { return biostat::sur_results(&s, record_of(0)); }

void row_set(int r, double time, int event, const char* group) {
    s.time[r] = time;
    s.event[r] = static_cast<std::int8_t>(event);
    name_set(s.group[r], group);
}

// The aml data of R's survival package: weeks to relapse, maintained chemotherapy or not.
void aml() {
    store::sur_data_clear(s);
    std::memcpy(s.title, "AML", 3);
    name_set(s.time_name, "Weeks");
    name_set(s.event_name, "Relapse");
    name_set(s.group_name, "Arm");
    const double weeks[] = {9, 13, 13, 18, 23, 28, 31, 34, 45, 48, 161, 5, 5, 8, 8, 12, 16, 23, 27, 30, 33, 43, 45};
    const int relapse[] = {1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
    for (int k = 0; k < 23; ++k) row_set(k, weeks[k], relapse[k], k < 11 ? "Maintained" : "Nonmaintai");
    s.times[0] = 12;
    s.times[1] = 24;
}

std::string bar_of(const std::string& shot) {
    std::string row = shot_row(shot, 0);
    return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(SurvivalEntry, TheWalkTypedRowsAndTheAnalysisAskedFor) {
    start();
    store::sur_data_clear(s);
    ui::entry_show(biostat::sur_entry, &s);
    const std::vector<step> steps = {
        {{}, "title"},
        {{key_enter}, "names:0"},
        {{key_enter, key_enter, key_enter}, "times:1"},
        {{key_up}, "names:2"},
        {{key_down}, "times:1"},
        {{key_down, key_down, key_down, key_down, key_down}, "patients:1"},
        {{key_up}, "times:5"},
    };
    walk_keys(steps);
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    walk_check(steps, sur_probes);

    // Typed: the title, the names, one reporting time, two patients; F2 analyses.
    start();
    store::sur_data_clear(s);
    ui::entry_show(biostat::sur_entry, &s);
    memory_type("Trial\rWeeks\rRelapse\rArm\r12.5\r");
    memory_keys({key_down, key_down, key_down, key_down});
    memory_type("9\r1\rDrug\r13\r0\rPlacebo");
    memory_keys({key_f2});
    EXPECT_EQ(entry(), ui::entry_outcome::analyse);
    EXPECT_EQ(std::string(s.title, 5), "Trial");
    EXPECT_STREQ(s.event_name, "Relapse   ");
    EXPECT_EQ(s.times[0], 12.5);
    EXPECT_TRUE(store::is_missing(s.times[1]));
    EXPECT_EQ(s.time[1], 13);
    EXPECT_EQ(s.event[1], 0);
    EXPECT_STREQ(s.group[1], "Placebo   ");
    // The headings are the names typed; the cells as typed.
    const std::string& last = shots.back();
    EXPECT_EQ(shot_bytes(last, 13, 9, 42), "         Weeks      Relapse       Arm     ") << shot_text(last);
    EXPECT_EQ(shot_bytes(last, 15, 9, 42), "    2  ________13      0       Placebo___ ") << shot_text(last);
    EXPECT_EQ(shot_bytes(last, 14, 58, 13), "1  ______12.5") << shot_text(last);
}

TEST(SurvivalEntry, F2ShowsWhatIsMissingAndTheTableGoesToThatRow) {
    const std::vector<std::string> incomplete_row = {
        "ERROR", "The data entered so far are incomplete:", "Row 13 needs its time, its event (1 or 0) and its group."};
    const std::vector<std::string> sixth = {"ERROR", "Row 12 begins a sixth group: at most 5 groups"};
    const std::vector<std::string> nothing = {"ERROR", "The data entered so far are incomplete."};
    const std::vector<check_case> cases = {
        {"a row without its group",
         [] {
             aml();
             row_set(12, 4, 1, "");
         },
         {key_f2},
         incomplete_row,
         "title",
         ui::entry_outcome::left},
        {"a sixth group",
         [] {
             aml();
             const char* names[] = {"C", "D", "E", "F"};
             for (int k = 0; k < 4; ++k) row_set(k + 5, 3, 1, names[k]);
         },
         {key_enter, key_f2},
         sixth,
         "names:0",
         ui::entry_outcome::left},
        {"no rows", [] { store::sur_data_clear(s); }, {key_f2}, nothing, "title", ui::entry_outcome::left},
        {"aml passes", aml, {key_f2}, {}, "", ui::entry_outcome::analyse},
    };
    check_cases(cases, sur_probes, [] {
        ui::entry_show(biostat::sur_entry, &s);
        return entry();
    });

    // After the message the table starts on the row at fault: the 13th, in view at the bottom.
    start();
    aml();
    row_set(12, 4, 1, "");
    ui::entry_show(biostat::sur_entry, &s);
    memory_keys({key_f2, key_enter, key_enter, key_enter, key_enter, key_down, key_down, key_down, key_down, key_down,
                 key_down});
    leave_keys();
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    const std::string& in_table = shots[11];
    EXPECT_EQ(active(in_table, sur_probes), "patients:8") << shot_text(in_table);
    EXPECT_EQ(shot_bytes(in_table, 21, 10, 4), "  13");
}

class SurvivalResults : public ::testing::Test {
protected:
    void SetUp() override {
        clock_set(571327509);  // Mon Feb  8 14:05:09 1988 UTC
        start();
        aml();
    }
    void TearDown() override { clock_real(); }
    file_test::scratch_dir dir;
};

TEST_F(SurvivalResults, ThreeViewsThePagesOfTheKaplanMeierViewAndThePlotsMarks) {
    memory_keys({key_pgdn, key_pgdn, key_pgup, key_f8, key_f6, key_f8, key_esc});
    EXPECT_EQ(results(), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 7u);  // one a key; the second PgDn is on the last page: nothing happens
    EXPECT_EQ(bar_of(shots[0]), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Plot  <F8>=Estimates");
    EXPECT_EQ(shot_bytes(shots[0], 1, 29, 21), "Kaplan-Meier Survival");
    EXPECT_EQ(shot_bytes(shots[0], 2, 0, 3), "AML");
    EXPECT_EQ(shot_bytes(shots[0], 5, 0, 22), " Kaplan-Meier survival");
    EXPECT_EQ(shot_bytes(shots[0], 7, 0, 49), " Maintained    11       7         4         31.00");
    EXPECT_EQ(shot_bytes(shots[0], 24, 0, 52), "<PgDn>=Next page  <PgUp>=Previous page   Page 1 of 2");
    // Page 2: the head again, then the rest of the second group's table.
    EXPECT_EQ(shot_bytes(shots[1], 2, 0, 3), "AML");
    EXPECT_EQ(shot_bytes(shots[1], 24, 41, 11), "Page 2 of 2");
    EXPECT_TRUE(shot_has(shots[1], "         45        1       1         0         0         -         -         -"))
        << shot_text(shots[1]);
    EXPECT_EQ(shots[2], shots[1]);
    EXPECT_EQ(shots[3], shots[0]);
    // The estimates.
    EXPECT_EQ(bar_of(shots[4]), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Plot  <F8>=Kaplan-Meier");
    EXPECT_EQ(shot_bytes(shots[4], 5, 0, 75),
              " Median survival, Maintained                31.00       13.00 to          -");
    EXPECT_TRUE(shot_has(shots[4], " Log-rank chi-square = 3.396 on 1 df               P = 0.0653"));
    // The plot from row 3: the scale 0 to 175 weeks (column 6 + 72 x / 175), survival 1 on row 3.
    const std::string& plot = shots[5];
    EXPECT_EQ(bar_of(plot), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Estimates  <F8>=Kaplan-Meier");
    EXPECT_EQ(shot_bytes(plot, 3, 0, 11),
              screen_test::cp437(" 1.00┤ooo**"));  // Nonmaintai's first drop at 5 weeks, column 8
    EXPECT_EQ(shot_char(plot, 6, 11), '+');        // Maintained censored at 13 weeks, survival 0.818: line 3
    EXPECT_EQ(shot_char(plot, 16, 72), '+');       // and at 161 weeks, survival 0.184: line 13
    EXPECT_EQ(shot_char(plot, 16, 71), '*');
    EXPECT_EQ(shot_char(plot, 19, 25), 'o');  // Nonmaintai reaches 0 at 45 weeks, column 25
    EXPECT_EQ(shot_char(plot, 20, 5), glyph::box_bottom_left);
    EXPECT_EQ(shot_bytes(plot, 21, 77, 3), "175");
    EXPECT_EQ(shot_bytes(plot, 22, 0, 44), "      * Maintained  o Nonmaintai  + censored");
}

TEST_F(SurvivalResults, F4PrintsTheWholeViewAndF1ShowsTheHelp) {
    std::ofstream("sur.hlp", std::ios::binary) << "Help on survival\r\n";
    memory_keys({key_f4, 'n', key_f1, key_enter, key_f2});
    EXPECT_EQ(results(), ui::results_outcome::edit);
    std::string out = file_test::file_bytes("PRINT.OUT");
    ASSERT_EQ(out.rfind("\r\n\r\nKaplan-Meier Survival\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("Mon Feb  8 14:05:09 1988\r\n"), std::string::npos);
    EXPECT_NE(out.find(" Kaplan-Meier table, Nonmaintai\r\n"), std::string::npos);
    EXPECT_NE(out.find(  // the last line, on the screen's second page
                  "         45        1       1         0         0         -         -         -\r\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Median survival,"), std::string::npos);  // the view on the screen only
    EXPECT_GE(shot_with({"Help on survival"}), 0);
}

TEST_F(SurvivalResults, TheWidestDataKeepEveryLineWithinTheScreenAndThePage) {
    // Five groups of ten-character names, times of ten characters, and five reporting times.
    store::sur_data_clear(s);
    const char* names[] = {"Maintained", "Nonmaintai", "Third arm!", "Fourth arm", "Fifth arm."};
    for (int r = 0; r < 400; ++r)
        row_set(r, r % 2 == 0 ? 9999999999.0 - r : 0.0001 * (r + 1), r % 3 != 0, names[r % 5]);
    const double times[] = {0, 0.0001, 99999.9999, 9999999999, 5000000000};
    for (int k = 0; k < 5; ++k) s.times[k] = times[k];
    memory_keys({key_f4, 'n', key_pgdn, key_f8, key_f4, 'n', key_pgdn, key_f6, key_f4, 'n', key_esc});
    EXPECT_EQ(results(), ui::results_outcome::menu);
    for (const std::string& shot : shots)
        EXPECT_EQ(report_width_test::frame_faults(shot, "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print",
                                                  "Kaplan-Meier Survival"),
                  "")
            << shot_text(shot);
    std::string out = file_test::file_bytes("PRINT.OUT");
    EXPECT_EQ(report_width_test::wide_lines(out), std::vector<std::string>{});
    EXPECT_NE(out.find(" Survival at t = 9999999999, Maintained "), std::string::npos) << out;
    EXPECT_NE(out.find("\r\n 9999999997       "), std::string::npos) << out;  // a time of the tables
    EXPECT_NE(out.find("\n* Maintained  o Nonmaintai  x Third arm!  # Fourth arm  % Fifth arm.  + censored\r\n"),
              std::string::npos)
        << out;
}

TEST(SurvivalMenu, TheItemOpensTheDataSetsOfKaplanMeierSurvival) {
    file_test::scratch_dir dir;
    start();
    memory_keys({'k', key_enter, key_enter});  // the item, Create new data set
    memory_type("Typed\rt\re\rg\r\r\r\r\r\r");
    memory_type("3\r1\rA\r5\r0\rA");
    memory_keys({key_f2, key_esc, key_esc, key_esc});
    biostat::biostat_module();
    int menu = shot_with({"Kaplan-Meier Survival", "Create new data set"});
    ASSERT_GE(menu, 0) << shot_text(shots.back());
    EXPECT_GE(shot_with({"Patients", "Survival at", "Variable names"}), menu);
    int report = shot_with({"<F8>=Estimates", " Kaplan-Meier table, A"});
    ASSERT_GE(report, 0) << shot_text(shots.back());
    EXPECT_EQ(file_test::file_bytes("SUR.DAT").substr(0, 5), "Typed");
    EXPECT_EQ(file_test::file_bytes("SUR0.DAT").size(), static_cast<std::size_t>(store::sur_file_base + 40));
}

}  // namespace
