// table_check, proportion_check, mean_check and regression_check: whether the four biostatistics
// data sets can be analysed, as their entry screens decide it on F2.
#include "store/mean_data.h"
#include "store/missing_values.h"
#include "store/proportion_data.h"
#include "store/regression_data.h"
#include "store/table_data.h"

namespace store {
namespace {

// Every count of the columns x rows cells present, then none below 0.
data_check counts_check(const std::int32_t* cells, int columns, int rows) {
    // Kept until all cells are seen: with -1 in the first cell and a later one missing, the result
    // is incomplete, not negative_count.
    bool negative = false;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Columns lie counts_per_column apart however few rows are in use, so the stride is
            // not rows.
            std::int32_t n = cells[counts_per_column * c + r];
            if (is_missing(n)) return {check_outcome::incomplete};
            if (n < 0) negative = true;
        }
    }
    return {negative ? check_outcome::negative_count : check_outcome::complete};
}

// Group 0 fills the first points_per_column values and group 1 the next; row must stay below
// points_per_column.
bool value_present(const mean_data& mean, int group, int row) {
    return !is_missing(mean.values[points_per_column * group + row]);
}

}  // namespace

// The sizes are checked before any cell is read, since they bound the loops of counts_check.
// Unlike agr_check, a table whose counts are all 0 passes as complete.
data_check table_check(const table_data& table) {
    auto sized = [](std::int32_t n) { return n >= 2 && n <= table_limit; };
    if (!sized(table.rows) || !sized(table.columns)) return {check_outcome::incomplete};
    return counts_check(table.counts, table.columns, table.rows);
}

// Each group is a column of two counts, so the shared check runs with 2 rows.
data_check proportion_check(const proportion_data& proportion) {
    if (proportion.groups < 1 || proportion.groups > table_limit) return {check_outcome::incomplete};
    return counts_check(proportion.counts, proportion.groups, 2);
}

// Empty rows may lie anywhere between the values, so the whole column is scanned rather than
// stopped at the first gap.
data_check mean_check(const mean_data& mean) {
    if (mean.groups != 1 && mean.groups != 2) return {check_outcome::incomplete};
    bool two = mean.groups == 2;
    // A hypothetical mean left empty would be tested as the missing value itself.
    if (!two && is_missing(mean.hypothetical_mean)) return {check_outcome::incomplete};
    int count1 = 0, count2 = 0;
    for (int row = 0; row < points_per_column; ++row) {
        // With one group the second column is never read, so values left there have no effect.
        bool first = value_present(mean, 0, row), second = two && value_present(mean, 1, row);
        // Paired values belong together by row: a row with one of the two ends the check at once,
        // even if both groups have the same number of values. A row with neither is passed over.
        if (two && mean.paired == 1 && first != second) return {check_outcome::unpaired_observation};
        count1 += first;
        count2 += second;
    }
    // One value in each group in use is enough here.
    if (count1 < 1 || (two && count2 < 1)) return {check_outcome::incomplete};
    return {};
}

// Counts afresh from the values and stores the result in the data set; count2 becomes 0 when there
// are not two groups, whatever the second column holds.
void mean_count(mean_data& mean) {
    int count1 = 0, count2 = 0;
    for (int row = 0; row < points_per_column; ++row) {
        count1 += value_present(mean, 0, row);
        count2 += mean.groups == 2 && value_present(mean, 1, row);
    }
    mean.count1 = static_cast<std::int16_t>(count1);
    mean.count2 = static_cast<std::int16_t>(count2);
}

// The x values fill the first column of points and the y values the second, matched by row. Rows
// with neither are skipped, and a single whole point is enough to be complete.
data_check regression_check(const regression_data& regression) {
    int count = 0;
    for (int row = 0; row < points_per_column; ++row) {
        bool x = !is_missing(regression.points[row]);
        bool y = !is_missing(regression.points[points_per_column + row]);
        // Returned at the first such row, so a half-entered point is reported even when no whole
        // point exists.
        if (x != y) return {check_outcome::unpaired_point};
        count += x;
    }
    return {count == 0 ? check_outcome::incomplete : check_outcome::complete};
}

// Looks at x alone, which equals the number of points only when regression_check finds no unpaired
// one: a row with x but no y is counted, one with y but no x is not.
void regression_count(regression_data& regression) {
    int count = 0;
    for (int row = 0; row < points_per_column; ++row) count += !is_missing(regression.points[row]);
    regression.count = static_cast<std::int16_t>(count);
}

}  // namespace store
