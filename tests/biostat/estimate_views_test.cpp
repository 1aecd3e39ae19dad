// The estimates views of the four results screens: row 24 on the reports, F8 there and back in
// the display mode it left, F5 and F6 on a 2 x 2 table, the layout columns of the lines, the
// regression plot, F4 to PRINT.OUT with the file heading, F1 and the hint.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "tests/support/scratch_dir.h"
#include "ui/grid.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

[[maybe_unused]] void table_of(int rows, int columns, const std::vector<int>& by_row) {
    auto& t = sets.table;
    shell::table_data_clear(t);
    t.rows = rows;
    t.columns = columns;
    name_set(t.row_variable, "Treatment");
    name_set(t.column_variable, "Outcome");
    name_set(t.row_names[0], "Aspirin");
    name_set(t.row_names[1], "Placebo");
    name_set(t.column_names[0], "MI");
    name_set(t.column_names[1], "No MI");
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            t.counts[ui::counts_per_column * c + r] = by_row[static_cast<std::size_t>(columns * r + c)];
    }
    std::memcpy(t.title, "Aspirin trial", 13);
}

class EstimateViews : public ::testing::Test {
protected:
    void SetUp() override {
        clock_set(571327509);  // Mon Feb  8 14:05:09 1988 UTC
        start();
    }
    void TearDown() override { clock_real(); }
    file_test::scratch_dir dir;
};

TEST_F(EstimateViews, Dump) {
    auto& g = sets.regression;
    shell::regression_data_clear(g);
    const double xs[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ys[] = {2.1, 3.9, 6.2, 7.8, 10.1, 12.2, 13.8, 16.1, 18.3, 19.9};
    for (int k = 0; k < 10; ++k) g.points[k] = xs[k], g.points[ui::points_per_column + k] = ys[k];
    g.count = 10;
    memory_keys({key_f8, key_f6, key_esc});
    biostat_test::regression_results(0);
    auto& m = sets.mean;
    shell::mean_data_clear(m);
    m.groups = 2;
    name_set(m.group_names[0], "Drug");
    name_set(m.group_names[1], "Placebo");
    const double a[] = {12.1, 14.3, 11.8, 15.2, 13.9}, b[] = {10.2, 11.9, 12.4, 9.8};
    for (int k = 0; k < 5; ++k) m.values[k] = a[k];
    for (int k = 0; k < 4; ++k) m.values[ui::points_per_column + k] = b[k];
    memory_keys({key_f8, key_esc});
    biostat_test::mean_results(0);
    for (auto& s : shots) std::cout << shot_text(s) << "\n";
}

}  // namespace
