// F1 on the number fields and grids of the four entry screens shows the help file each one names.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/key_codes.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

void table_new() { store::table_data_clear(biostat_test::sets.table); }
// Two rows and two columns are preset so that Enter alone can step past both fields. They also fix
// the distance to the counts: title, rows, columns, two variable names, two row and two column
// labels make 9 Enters.
void table_two_by_two() {
    auto& t = biostat_test::sets.table;
    store::table_data_clear(t);
    t.rows = 2;
    t.columns = 2;
}
// The cases that count Enters from the title depend on this single group.
void proportion_one() {
    store::proportion_data_clear(biostat_test::sets.proportion);
    biostat_test::sets.proportion.groups = 1;
}
void mean_one() {
    store::mean_data_clear(biostat_test::sets.mean);
    biostat_test::sets.mean.groups = 1;
}
void regression_new() { store::regression_data_clear(biostat_test::sets.regression); }

// One element to ask help on, reached from a freshly prepared data set by Enter alone.
struct help_case {
    const char* what;
    void (*prepare)();
    ui::entry_outcome (*entry)();
    int enters;        // Enter presses from the title to the element
    const char* file;  // the help file F1 shows there
};

TEST(EntryHelp, F1OnEachNumberFieldAndGridShowsItsHelpFile) {
    file_test::scratch_dir dir;
    // Each file's text carries its own name, so the picture tells which one F1 opened.
    for (const char* name : {"int.hlp", "flo.hlp"})
        std::ofstream(name, std::ios::binary) << "Help from " << name << "\r\n";
    const std::vector<help_case> cases = {
        {"table rows", table_new, biostat_test::table_entry, 1, "int.hlp"},
        {"table columns", table_two_by_two, biostat_test::table_entry, 2, "int.hlp"},
        {"table counts", table_two_by_two, biostat_test::table_entry, 9, "int.hlp"},
        {"proportion groups", proportion_one, biostat_test::proportion_entry, 1, "int.hlp"},
        {"hypothetical proportion", proportion_one, biostat_test::proportion_entry, 2, "flo.hlp"},
        {"proportion counts", proportion_one, biostat_test::proportion_entry, 6, "int.hlp"},
        {"mean groups", mean_one, biostat_test::mean_entry, 1, "int.hlp"},
        {"hypothetical mean", mean_one, biostat_test::mean_entry, 2, "flo.hlp"},
        {"mean data points", mean_one, biostat_test::mean_entry, 4, "flo.hlp"},
        {"regression data points", regression_new, biostat_test::regression_entry, 3, "flo.hlp"},
    };
    for (const help_case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        // The data sets are shared between cases, so each case clears its own before the entry
        // screen runs.
        c.prepare();
        for (int k = 0; k < c.enters; ++k) memory_keys({key_enter});
        // Enter closes the help, then Esc leaves. No answer to a leave question is queued, because
        // nothing was typed.
        memory_keys({key_f1, key_enter, key_esc});  // help, closed, leave
        EXPECT_EQ(c.entry(), ui::entry_outcome::left);
        int shown = shot_with({std::string("Help from ") + c.file});
        // Picture 0 is taken before the first key, so picture n follows n keys. With 9 Enters,
        // picture 9 waits for F1 and picture 10 shows the help; -1 means the expected text never
        // appeared.
        EXPECT_EQ(shown, c.enters + 1) << shot_text(shots.back());
    }
}

}  // namespace
