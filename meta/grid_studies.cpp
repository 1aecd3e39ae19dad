// grid_studies: the two-by-two table's columns, the last of them the study's subgroup, in the kit's
// grid of rows, and its paste.
#include "meta/grid_studies.h"

#include <algorithm>

#include "meta/study_paste.h"

namespace meta {
namespace {

// The two-by-two table: slots of 11 characters every 12 columns.
study_value name_of_2x2(void* data, int R, int) {
    // Describes the two-by-two data set to the kit's grid: a table of columns, each with a
    // function that finds the value of a row R and a column c inside the data set. table_2x2 joins
    // the columns, the number of rows and the paste function, and both grid_studies and the paste
    // build their table through it. The values are reached by pointers into the caller's
    // meta_data, which must outlive the call.
    return {.name = static_cast<store::meta_data*>(data)->study_names[R]};
}

study_value subgroup_of_2x2(void* data, int R, int) {
    return {.name = static_cast<store::meta_data*>(data)->subgroup_names[R]};
}

// Column 0 is the name, so the counts, in columns 1 to 4, lie at indexes 0 to 3 of the row.
study_value count_of_2x2(void* data, int R, int c) {
    return {.count = &static_cast<store::meta_data*>(data)->counts[R][c - 1]};
}

const study_column columns_2x2[] = {
    {"Study", 7, 11, 10, nullptr, name_of_2x2},      {"Trt events", 19, 11, 5, nullptr, count_of_2x2},
    {"Trt total", 31, 11, 5, nullptr, count_of_2x2}, {"Ctl events", 43, 11, 5, nullptr, count_of_2x2},
    {"Ctl total", 55, 11, 5, nullptr, count_of_2x2}, {"Subgroup", 67, 11, 10, nullptr, subgroup_of_2x2},
};

constexpr int inner_2x2 = 78;

// Declared ahead because table_2x2 stores its address while its body calls table_2x2.
void paste_2x2(void* data, int R, int c);

study_table table_2x2(store::meta_data& data) {
    // The clamp keeps the rows inside the arrays whatever number is stored: -3 gives 0 rows, and a
    // number above meta_studies gives meta_studies. The 6 is the length of columns_2x2 and has to
    // change with it.
    return {&data,    std::clamp(static_cast<int>(data.studies), 0, store::meta_studies), columns_2x2, 6, inner_2x2,
            paste_2x2};
}

// The table is built again from the data, so the paste works with the number of studies at that
// moment.
void paste_2x2(void* data, int R, int c) { study_paste(table_2x2(*static_cast<store::meta_data*>(data)), R, c); }

}  // namespace

// c indexes the column table directly and must be 0 to 5.
int study_cell_col(int left, int c) { return ui::row_cell_col(columns_2x2[c], left); }

platform::key grid_studies(store::meta_data& data, ui::cell top_left, int bottom, const char* title,
                           const char* help_file, int mode) {
    return grid_study_table(table_2x2(data), top_left, bottom, title, help_file, mode);
}

}  // namespace meta
