// Leaving an entry screen with Esc: at once when nothing was changed, after "Leave without saving
// the changes?" when something was, No going back to the element, Yes leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/key_codes.h"
#include "ui/field.h"
#include "ui/key_bar.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

const char* const question = "Leave without saving the changes?";

TEST(EntryLeave, NothingTypedLeavesAtOnceOnEveryScreen) {
    struct leave_case {
        const char* what;
        void (*prepare)();
        std::vector<int> keys;  // moving about without typing, then Esc
        ui::entry_outcome (*entry)();
    };
    const std::vector<leave_case> cases = {
        {"table", [] { store::table_data_clear(sets.table); }, {key_enter, key_esc}, table_entry},
        {"proportion", [] { store::proportion_data_clear(sets.proportion); }, {key_enter, key_esc}, proportion_entry},
        {"mean", [] { store::mean_data_clear(sets.mean); }, {key_enter, key_esc}, mean_entry},
        // Title, both names, two cells of the grid.
        {"regression",
         [] { store::regression_data_clear(sets.regression); },
         {key_enter, key_enter, key_enter, key_enter, key_enter, key_esc},
         regression_entry},
    };
    for (const leave_case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c.prepare();
        for (int k : c.keys) memory_keys({k});
        memory_keys({'y'});  // answers the question should it wrongly come
        EXPECT_EQ(c.entry(), ui::entry_outcome::left);
        EXPECT_EQ(shots_showing(question), 0);
    }
}

const std::vector<probe> regression_probes = {
    {"title", 3, 0, "Analysis title"},
    {"names", 7, 0, "Variable names"},
    {"grid", 11, 0, "Data points"},
};

TEST(EntryLeave, AChangedGridAsksNoGoesBackToItYesLeaves) {
    start();
    store::regression_data& g = sets.regression;
    store::regression_data_clear(g);
    g.points[0] = 1;
    g.points[store::points_per_column] = 2;
    ui::key_bar("<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data", "Linear Regression Analysis");
    // Into the grid, row 2's X typed; Esc: the question; Enter takes the highlighted No; Esc
    // again; Yes.
    memory_keys({key_enter, key_enter, key_enter, key_down, '7', key_esc, key_enter, key_esc, 'y'});
    EXPECT_EQ(regression_entry(), ui::entry_outcome::left);
    ASSERT_EQ(shots.size(), 9u);
    for (std::size_t asked : {6u, 8u}) {
        SCOPED_TRACE(asked);
        EXPECT_TRUE(shot_has(shots[asked], question)) << shot_text(shots[asked]);
        EXPECT_TRUE(shot_has(shots[asked], "CONFIRM"));
    }
    // After No: the box gone, the grid edited again with the typed value kept.
    const std::string& back = shots[7];
    EXPECT_FALSE(shot_has(back, question));
    EXPECT_EQ(active(back, regression_probes).substr(0, 4), "grid") << shot_text(back);
    EXPECT_EQ(g.points[1], 7);
}

}  // namespace
