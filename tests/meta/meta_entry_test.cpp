// The meta-analysis entry screen on the memory console: the studies table's frame and cells,
// scrolling past the eighth study to the hundredth, moving between names, counts and subgroups,
// and the checks.
#include <gtest/gtest.h>

#include <cstring>

#include "meta/grid_studies.h"
#include "meta/meta_entry.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "store/meta_data_file.h"
#include "store/missing_values.h"
#include "tests/support/screen_shots.h"
#include "ui/field.h"

namespace {

// The data set the screens under test edit and analyse.
store::meta_data current;

using namespace platform;
using screen_test::shot_bytes;
using screen_test::shot_char;
using screen_test::shots;

store::meta_data& fresh(int studies) {
    store::meta_data& d = current;
    store::meta_data_clear(d);
    d.studies = studies;
    for (int i = 0; i < studies && i < store::meta_studies; ++i) {
        std::snprintf(d.study_names[i], sizeof d.study_names[i], "%-10.10s", ("S" + std::to_string(i + 1)).c_str());
        std::snprintf(d.subgroup_names[i], sizeof d.subgroup_names[i], "%-10.10s", i % 2 == 0 ? "Young" : "");
        const std::int32_t counts[4] = {i + 1, 100, 2 * i + 1, 100};
        std::memcpy(d.counts[i], counts, sizeof counts);
    }
    return d;
}

TEST(MetaEntry, StudiesTableFrameAndCells) {
    screen_test::start();
    store::meta_data& d = fresh(3);
    ui::entry_show(meta::meta_entry, &current);
    // Frame columns 1 to 79 (1-based) on rows 13 to 23.
    EXPECT_EQ(char_at(12, 0), glyph::box_top_left);
    EXPECT_EQ(char_at(12, 78), glyph::box_top_right);
    EXPECT_EQ(char_at(22, 0), glyph::box_bottom_left);
    EXPECT_EQ(char_at(22, 78), glyph::box_bottom_right);
    EXPECT_EQ(screen_bytes(12, 36, 7), "Studies");
    EXPECT_EQ(screen_bytes(13, 7, 10), "   Study  ");
    EXPECT_EQ(screen_bytes(13, 19, 10), "Trt events");
    EXPECT_EQ(screen_bytes(13, 55, 10), " Ctl total");
    EXPECT_EQ(screen_bytes(13, 67, 10), " Subgroup ");
    // Row number at column 3, name at 8, counts at 23, 35, 47 and 59, the subgroup at 68 (1-based).
    EXPECT_EQ(screen_bytes(14, 2, 3), "  1");
    EXPECT_EQ(screen_bytes(14, 7, 10), "S1        ");
    EXPECT_EQ(screen_bytes(14, 22, 5), "____1");
    EXPECT_EQ(screen_bytes(14, 34, 5), "__100");
    EXPECT_EQ(screen_bytes(16, 46, 5), "____5");
    EXPECT_EQ(screen_bytes(14, 67, 10), "Young     ");
    EXPECT_EQ(screen_bytes(15, 67, 10), std::string(10, ' '));
    // Fewer than eight studies: the lines below the last stay blank inside the frame.
    EXPECT_EQ(screen_bytes(17, 1, 77), std::string(77, ' '));
    EXPECT_EQ(char_at(17, 78), glyph::box_vertical);
    // The other elements: room for 100 studies.
    EXPECT_EQ(screen_bytes(7, 2, 19), "Number of studies: ");
    EXPECT_EQ(screen_bytes(7, 22, 3), "__3");
    EXPECT_EQ(screen_bytes(9, 36, 16), "Treatment group:");
    EXPECT_EQ(screen_bytes(0, 0, 49), "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data");
    (void)d;
}

TEST(MetaEntry, TableScrollsPastTheEighthStudyAndBack) {
    screen_test::start();
    store::meta_data& d = fresh(10);
    memory_keys(
        {key_down, key_down, key_down, key_down, key_down, key_down, key_down, key_down, key_down, key_up, key_esc});
    EXPECT_EQ(meta::grid_studies(d, {12, 0}, 22, "Studies", "int.hlp", ui::mode_edit), key_esc);
    // Down nine times from study 1: study 10 on the last line; Up once: study 9 there, the view
    // still from study 3.
    EXPECT_EQ(screen_bytes(14, 2, 3), "  3");
    EXPECT_EQ(screen_bytes(21, 2, 3), " 10");
    EXPECT_EQ(screen_bytes(21, 7, 3), "S10");
    const std::string& at_end = shots[9];
    EXPECT_EQ(shot_bytes(at_end, 21, 2, 3), " 10");
    EXPECT_EQ(shot_bytes(at_end, 14, 2, 3), "  3");
}

// A hundred studies: the table scrolls to the last, its number in three digits, its subgroup there.
TEST(MetaEntry, TableScrollsToTheHundredthStudy) {
    screen_test::start();
    store::meta_data& d = fresh(100);
    for (int k = 0; k < 99; ++k) memory_keys({key_down});
    memory_keys({key_esc});
    EXPECT_EQ(meta::grid_studies(d, {12, 0}, 22, "Studies", "int.hlp", ui::mode_edit), key_esc);
    EXPECT_EQ(screen_bytes(21, 2, 3), "100");
    EXPECT_EQ(screen_bytes(21, 7, 4), "S100");
    EXPECT_EQ(screen_bytes(20, 67, 10), "Young     ");
    EXPECT_EQ(screen_bytes(14, 2, 3), " 93");
}

TEST(MetaEntry, EnterWalksNameAndCountsAndEndsOnTheLastCell) {
    screen_test::start();
    store::meta_data& d = fresh(2);
    memory_type("Trial A");
    memory_keys({key_enter, '7', key_enter, key_enter, key_enter, key_enter});  // the name and the counts
    memory_type("Old\r");                                                       // the subgroup, then row 2
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_enter});
    EXPECT_EQ(meta::grid_studies(d, {12, 0}, 22, "Studies", "int.hlp", ui::mode_edit), key_enter);
    EXPECT_EQ(std::string(d.study_names[0]), "Trial A   ");
    EXPECT_EQ(d.counts[0][0], 7);
    EXPECT_EQ(std::string(d.subgroup_names[0]), "Oldng     ");  // typed over "Young"
    EXPECT_EQ(d.counts[1][3], 100);
    // Right at the end of a name goes on to the first count; Left at its start comes back.
    memory_keys({key_right, key_right, key_right, key_right, key_right, key_right, key_right, key_right, key_right,
                 key_right, key_right, '9', key_left, key_left, 'X', key_esc});
    EXPECT_EQ(meta::grid_studies(d, {12, 0}, 22, "Studies", "int.hlp", ui::mode_edit), key_esc);
    EXPECT_EQ(d.counts[0][0], 9);
    EXPECT_EQ(std::string(d.study_names[0]), "Xrial A   ");
}

TEST(MetaEntry, NumberOfStudiesCheckAndRedraw) {
    screen_test::start();
    store::meta_data& d = fresh(3);
    ui::entry_show(meta::meta_entry, &current);
    // Title, then studies: 101 refused, empty refused, 2 accepted and the table redrawn at once.
    memory_keys({key_enter, '1', '0', '1', key_enter, 'x', ' ', key_enter, 'x', '2', key_enter, key_esc, 'y'});
    EXPECT_EQ(ui::entry_walk(meta::meta_entry, &current), ui::entry_outcome::left);
    int box = screen_test::first_shot_with("The number of studies must be");
    ASSERT_GE(box, 0);
    EXPECT_TRUE(screen_test::shot_has(shots[static_cast<std::size_t>(box)], "   between 1 and 100. Retry."));
    EXPECT_EQ(d.studies, 2);
    EXPECT_EQ(screen_bytes(15, 2, 3), "  2");
    EXPECT_EQ(screen_bytes(16, 1, 77), std::string(77, ' '));
    // The third study stays stored.
    EXPECT_EQ(d.counts[2][1], 100);
}

TEST(MetaEntry, CompletenessMessages) {
    struct check {
        const char* what;
        int study, column, value;
        const char* first;
        const char* second;
    };
    const check cases[] = {
        {"a missing count", 1, 2, store::missing_integer, "The data entered so far are incomplete.",
         "   The analysis cannot be performed."},
        {"no patients", 2, 3, 0, "Study 2: a group has no patients.", "   The analysis cannot be performed."},
        {"more events than patients", 1, 0, 101, "Study 1: the number of events must lie",
         "between 0 and the number of patients."},
        {"negative events", 2, 2, -1, "Study 2: the number of events must lie",
         "between 0 and the number of patients."},
    };
    for (const check& c : cases) {
        SCOPED_TRACE(c.what);
        screen_test::start();
        store::meta_data& d = fresh(2);
        d.counts[c.study - 1][c.column] = c.value;
        memory_keys({key_f2, 'x', key_esc});
        EXPECT_EQ(ui::entry_walk(meta::meta_entry, &current), ui::entry_outcome::left);
        int box = screen_test::first_shot_with(c.first);
        ASSERT_GE(box, 0);
        EXPECT_TRUE(screen_test::shot_has(shots[static_cast<std::size_t>(box)], c.second));
        // The entry stays where it was: the title field is edited again after the box.
        EXPECT_EQ(shot_bytes(shots.back(), 3, 33, 14), "Analysis title");
        EXPECT_TRUE(screen_test::shot_attrs(shots.back(), 3, 33, 14, 0x70));
    }
    screen_test::start();
    fresh(2);
    memory_keys({key_f2});
    EXPECT_EQ(ui::entry_walk(meta::meta_entry, &current), ui::entry_outcome::analyse);
}

TEST(MetaEntry, UpOnTheFirstVisibleLineScrollsBack) {
    screen_test::start();
    store::meta_data& d = fresh(10);
    for (int k = 0; k < 9; ++k) memory_keys({key_down});  // study 10 on the last line, view 3 to 10
    for (int k = 0; k < 8; ++k) memory_keys({key_up});    // study 3 on the first line, then study 2
    memory_keys({key_esc});
    EXPECT_EQ(meta::grid_studies(d, {12, 0}, 22, "Studies", "int.hlp", ui::mode_edit), key_esc);
    for (int line = 0; line < 8; ++line) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d", line + 2);
        EXPECT_EQ(screen_bytes(14 + line, 2, 3), number) << line;
        std::string name = "S" + std::to_string(line + 2);
        name.resize(10, ' ');
        EXPECT_EQ(screen_bytes(14 + line, 7, 10), name) << line;
    }
    EXPECT_EQ(char_at(21, 78), glyph::box_vertical);
    EXPECT_EQ(char_at(22, 0), glyph::box_bottom_left);
}

TEST(MetaEntry, UpFromTheTableGoesToTheLastName) {
    screen_test::start();
    store::meta_data& d = fresh(2);
    ui::entry_show(meta::meta_entry, &current);
    // Title, number of studies, the three names, the table; Up on its first study. Esc after the
    // change asks; No goes back to the names, where 'Y' is typed on their first line; Esc, Yes.
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_up, 'Z', key_esc, 'n', 'Y', key_esc, 'y'});
    EXPECT_EQ(ui::entry_walk(meta::meta_entry, &current), ui::entry_outcome::left);
    EXPECT_EQ(d.control_name[0], 'Z');
    EXPECT_EQ(d.outcome_name[0], 'Y');
    EXPECT_EQ(screen_test::shots_showing("Leave without saving the changes?"), 2);
}

}  // namespace
