// The agreement entry screen: title, number of categories, the names of the two ratings, the
// category names (once, for the rows and the columns alike) and the square table of counts.
#include "biostat/biostat_screens.h"
#include "biostat/entry_parts.h"
#include "platform/key_codes.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace biostat {
namespace {

using store::agr_data;

// The entry screen's callbacks get their data set as void*, and these two casts bring the type
// back; the const one serves last_category_name.
agr_data& agr_of(void* data) { return *static_cast<agr_data*>(data); }
const agr_data& agr_of(const void* data) { return *static_cast<const agr_data*>(data); }

// One label for each category up to the limit of 5; a smaller table uses only the first ones.
const char* const category_labels[] = {"Category 1:", "Category 2:", "Category 3:", "Category 4:", "Category 5:"};

bool size_valid(std::int32_t n) { return n >= store::agr_categories_least && n <= store::agr_categories_most; }

platform::key categories_field(agr_data& data, int mode) {
    ui::put_at({7, 2}, "Number of categories: ");
    return ui::field_integer(&data.categories, 1, {7, 25}, "int.hlp", mode);
}

platform::key rating_names(agr_data& data, int line, int mode) {
    char* values[] = {data.row_variable, data.column_variable};
    const char* labels[] = {"First, rows:", "Second, columns:"};
    return ui::field_text("Ratings", {10, 2}, 2, store::name_width, values, labels, line, 0, mode);
}

// The area is blanked before the number is checked, so an invalid number leaves it empty rather
// than showing old names. The check also keeps pointers_of within the names the data set holds.
platform::key category_names(agr_data& data, int line, int mode) {
    ui::blank_area({7, 41}, {14, 78});
    if (!size_valid(data.categories)) return platform::key_none;
    name_pointers names = pointers_of(data.category_names, data.categories);
    return ui::field_text("Categories", {7, 41}, data.categories, store::name_width, names.items, category_labels, line,
                          0, mode);
}

// The blanked area reaches the bottom of a five-row grid (row 23), so a smaller table leaves
// nothing of a larger one behind.
platform::key counts_grid(agr_data& data, int mode) {
    ui::blank_area({15, 2}, {22, 78});
    // Past this check the number of categories is at most agr_categories_most, which is the size
    // of labels below.
    if (!size_valid(data.categories)) return platform::key_none;
    heading_copies headings;
    headings_of(headings, data.category_names, data.categories);
    const char* labels[store::agr_categories_most];
    // Rows and columns carry the same category names: the columns through the copies in headings,
    // the rows through pointers into the data set. Both arrays are local and serve only during the
    // grid_counts call.
    for (int r = 0; r < data.categories; ++r) labels[r] = data.category_names[r];
    return ui::grid_counts(data.counts, data.categories, data.categories, store::count_digits, {15, 2}, "Pairs",
                           headings.items, labels, "int.hlp", mode);
}

platform::key edit_title(void* data, int line) { return title_box(agr_of(data).title, line, ui::mode_edit); }

// The number of categories edited until it holds 2 to 5 (Esc leaves as it is); a new valid number
// redraws the names box and the grid that depend on it.
platform::key edit_categories(void* data, int) {
    agr_data& d = agr_of(data);
    std::int32_t before = d.categories;
    platform::key key;
    // Esc is tested first, so it ends the loop whatever the number is. With another key, 7 brings
    // the error box and the field again, while 3 ends the loop.
    while ((key = categories_field(d, ui::mode_edit)) != platform::key_esc && !size_valid(d.categories)) {
        ui::error_box("The number of categories must be", "     between 2 and 5. Retry.");
    }
    // Going from 3 to 4 redraws both parts, each of which blanks its own area first. Nothing is
    // redrawn when the number is unchanged, or when the one before was invalid, as with a change
    // from 0 to 3.
    if (key != platform::key_esc && size_valid(before) && before != d.categories) {
        category_names(d, 0, ui::mode_display);
        counts_grid(d, ui::mode_display);
    }
    return key;
}

platform::key edit_rating_names(void* data, int line) { return rating_names(agr_of(data), line, ui::mode_edit); }
platform::key edit_category_names(void* data, int line) { return category_names(agr_of(data), line, ui::mode_edit); }
platform::key edit_counts(void* data, int) { return counts_grid(agr_of(data), ui::mode_edit); }

void show_title(void* data) { title_box(agr_of(data).title, 0, ui::mode_display); }
void show_categories(void* data) { categories_field(agr_of(data), ui::mode_display); }
void show_rating_names(void* data) { rating_names(agr_of(data), 0, ui::mode_display); }
void show_category_names(void* data) { category_names(agr_of(data), 0, ui::mode_display); }
void show_counts(void* data) { counts_grid(agr_of(data), ui::mode_display); }

int last_rating_name(const void*) { return 1; }
int last_category_name(const void* data) { return agr_of(data).categories - 1; }

// The number of categories stands before the names and the counts because both are sized by it.
// Only the two elements with several named lines give a function for their last line; the others
// have a null there.
const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},
    {edit_categories, show_categories, nullptr},
    {edit_rating_names, show_rating_names, last_rating_name},
    {edit_category_names, show_category_names, last_category_name},
    {edit_counts, show_counts, nullptr},
};

// A table with only zeros gets a message in the terms of this analysis; every other outcome,
// passed or not, is left to check_passed. False means that the data set is not ready for the
// analysis.
bool agr_complete(void* data) {
    store::data_check check = store::agr_check(agr_of(data));
    if (check.outcome != store::check_outcome::empty_table) return ui::check_passed(check);
    ui::error_box("Every count is 0: the table holds no pairs.", "   The analysis cannot be performed.");
    return false;
}

}  // namespace

// The element count is computed from the array, so an element added above needs no change here.
const ui::entry_screen agr_entry{
    "Agreement, paired tables",           entry_key_hints, elements,
    sizeof elements / sizeof elements[0], agr_complete,    ui::entry_state_of<store::agr_data>};

}  // namespace biostat
