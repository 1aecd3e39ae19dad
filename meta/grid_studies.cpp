// grid_studies: the two-by-two table's columns, the last of them the study's subgroup, in the kit's
// grid of rows.
#include "meta/grid_studies.h"

#include <algorithm>

#include "ui/field.h"
#include "ui/field_name.h"

namespace meta {
namespace {

// The two-by-two table: slots of 11 characters every 12 columns.
platform::key name_of_2x2(void* data, int R, int, int width, ui::cell at, const char*, int mode) {
    return ui::field_name(static_cast<store::meta_data*>(data)->study_names[R], width, at, mode);
}

platform::key subgroup_of_2x2(void* data, int R, int, int width, ui::cell at, const char*, int mode) {
    return ui::field_name(static_cast<store::meta_data*>(data)->subgroup_names[R], width, at, mode);
}

platform::key count_of_2x2(void* data, int R, int c, int width, ui::cell at, const char* help_file, int mode) {
    return ui::field_integer(&static_cast<store::meta_data*>(data)->counts[R][c - 1], width, at, help_file, mode);
}

const study_column columns_2x2[] = {
    {"Study", 7, 11, 10, name_of_2x2},      {"Trt events", 19, 11, 5, count_of_2x2},
    {"Trt total", 31, 11, 5, count_of_2x2}, {"Ctl events", 43, 11, 5, count_of_2x2},
    {"Ctl total", 55, 11, 5, count_of_2x2}, {"Subgroup", 67, 11, 10, subgroup_of_2x2},
};

constexpr int inner_2x2 = 78;

}  // namespace

int study_cell_col(int left, int c) { return ui::row_cell_col(columns_2x2[c], left); }

platform::key grid_studies(store::meta_data& data, ui::cell top_left, int bottom, const char* title,
                           const char* help_file, int mode) {
    study_table table{&data, std::clamp(static_cast<int>(data.studies), 0, store::meta_studies), columns_2x2, 6,
                      inner_2x2};
    return grid_study_table(table, top_left, bottom, title, help_file, mode);
}

}  // namespace meta
