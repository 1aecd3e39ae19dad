// Linear regression as CSV: x and y under a header of the two variables' names, one row a point.
#include <cstring>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/missing_values.h"
#include "store/regression_data.h"
#include "store/widths.h"

namespace store {
namespace {

using set_type = store::regression_data;

// The x values fill the first half of points and the y values the second: with 200 rows, row 3 has
// its x at 3 and its y at 203.
double x_at(const set_type& set, int row) { return set.points[row]; }
double y_at(const set_type& set, int row) { return set.points[store::points_per_column + row]; }
// The overloads for a set that can change give references, so that cell_real can store straight
// into the array.
double& x_at(set_type& set, int row) { return set.points[row]; }
double& y_at(set_type& set, int row) { return set.points[store::points_per_column + row]; }

// Takes rows 0 to count - 1, so the pairs must stand there without gaps, as regression_data_decode
// leaves them.
std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    std::string csv = csv_header_line({field_utf8(set.x_name), field_utf8(set.y_name)});
    for (int r = 0; r < set.count; ++r) csv += csv_line({real_cell(x_at(set, r)), real_cell(y_at(set, r))});
    return csv;
}

// The set is cleared before anything is checked, so a false return leaves it cleared or partly
// filled, not as it was.
bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    store::regression_data_clear(set);
    // Copies the full size of the field, so title must point to at least title_width + 1 bytes.
    std::memcpy(set.title, title, sizeof set.title);
    const csv_record& header = *table.header;
    // The number of rows is checked here, before the loop uses it as an index into the 200 places
    // of each column.
    if (!csv_notes_check(table, {}, error) || !csv_columns_check(header, 2, error) ||
        !csv_rows_check(table, 1, store::points_per_column, "data points", error) ||
        !cell_name(header, 1, set.x_name, store::name_width, error) ||
        !cell_name(header, 2, set.y_name, store::name_width, error))
        return false;
    int count = 0;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const csv_record& row = *table.rows[r];
        int k = static_cast<int>(r);
        // The true lets a cell be missing, so a row with both cells empty passes and adds no
        // point.
        if (!csv_columns_check(row, 2, error) ||
            !cell_real(row, 1, table.separator, true, x_at(set, k), error, point_field) ||
            !cell_real(row, 2, table.separator, true, y_at(set, k), error, point_field))
            return false;
        // Half a pair is refused because regression_data_encode looks at x alone: a lone y would
        // be dropped and a lone x written with a missing y. The column is 0 because the fault
        // belongs to the row.
        if (store::is_missing(x_at(set, k)) != store::is_missing(y_at(set, k))) {
            error = {row.line, 0, "an X has no Y, or a Y no X: linear regression cannot be performed"};
            return false;
        }
        // Testing x is enough once both are known to be present or both missing. Three rows with
        // the middle one empty give 2.
        count += !store::is_missing(x_at(set, k));
    }
    // A table can have rows and still no point, when the cells of all its rows are empty.
    if (count == 0) {
        error = {0, 0, "there are no data points"};
        return false;
    }
    set.count = static_cast<std::int16_t>(count);
    return true;
}

}  // namespace

const data_kind regression_kind{"REG",
                                "REG.DAT",
                                kind_data<regression_data, &data_sets::regression>,
                                kind_clear<regression_data, regression_data_clear>,
                                kind_read<regression_data, regression_data_clear, regression_data_read>,
                                csv_of,
                                from_csv,
                                kind_write<regression_data, regression_data_write>,
                                [](void* data) {
                                    // The check comes first: count is brought up to date only for
                                    // complete data and otherwise keeps its former value.
                                    store::data_check c = regression_check(*static_cast<regression_data*>(data));
                                    if (c.complete()) regression_count(*static_cast<regression_data*>(data));
                                    return c;
                                }};

}  // namespace store
