// The ROC entry screen: title, number of tests, the names with each test's direction, and the
// patients (a status and one or two values) in a grid of up to 2,000 rows, with their checks.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "biostat/biostat_screens.h"
#include "biostat/entry_parts.h"
#include "platform/key_codes.h"
#include "store/roc_data.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace biostat {
namespace {

using store::roc_data;

roc_data& roc_of(void* data) { return *static_cast<roc_data*>(data); }
const roc_data& roc_of(const void* data) { return *static_cast<const roc_data*>(data); }

// Places (0-based): the tests' label and field, the names box on the left with the legend below
// it, the patients' grid on the right.
constexpr ui::cell tests_label{7, 2}, tests_at{7, 20};
constexpr ui::cell names_at{9, 1}, legend_at{17, 2};
constexpr ui::cell grid_at{7, 34};
constexpr int grid_bottom = 22;

bool tests_valid(std::int32_t n) { return n == 1 || n == 2; }
int tests_of(const roc_data& roc) { return roc.tests == 2 ? 2 : 1; }
int name_lines(const roc_data& roc) { return 1 + 2 * tests_of(roc); }
// The lines of the names box that hold the answers "Higher" or "Lower".
int answer_line(const roc_data& roc, int test) { return 1 + tests_of(roc) + test; }

platform::key tests_field(roc_data& roc, int mode) {
    ui::put_at(tests_label, "Number of tests: ");
    return ui::field_integer(&roc.tests, 1, tests_at, "int.hlp", mode);
}

platform::key names_box(roc_data& roc, int line, int mode) {
    ui::blank_area({names_at.row, names_at.col}, {names_at.row + 6, grid_at.col - 1});
    if (!tests_valid(roc.tests)) return platform::key_none;
    char* values[] = {roc.status_name, roc.test_names[0], roc.test_names[1], nullptr, nullptr};
    const char* labels[] = {"Status:", "Test A:", "Test B:", "A positive when:", "B positive when:"};
    if (tests_of(roc) == 1) {
        values[2] = roc.direction_answers[0];
        labels[2] = labels[3];
    } else {
        values[3] = roc.direction_answers[0];
        values[4] = roc.direction_answers[1];
    }
    const char* legend[] = {"Status: 1 = condition present,", "        0 = absent.", "Positive when: Higher or Lower",
                            "values point to the condition."};
    for (int k = 0; k < 4; ++k) ui::put_at({legend_at.row + k, legend_at.col}, legend[k]);
    return ui::field_text("Names", names_at, name_lines(roc), store::name_width, values, labels, line, 0, mode);
}

// Heading copies of the status's and the tests' names, which the grid centres in place.
struct grid_headings {
    char text[store::roc_columns][store::name_width + 1] = {};
    char* items[store::roc_columns] = {};
};

grid_headings headings_of(const roc_data& roc) {
    grid_headings h;
    const char* names[] = {roc.status_name, roc.test_names[0], roc.test_names[1]};
    for (int c = 0; c < store::roc_columns; ++c) {
        std::memcpy(h.text[c], names[c], store::name_width);
        h.items[c] = h.text[c];
    }
    return h;
}

platform::key patients_grid(roc_data& roc, int mode) {
    if (!tests_valid(roc.tests)) return platform::key_none;
    grid_headings headings = headings_of(roc);
    return ui::grid_points(roc.cells, 1 + tests_of(roc), store::roc_value_width, grid_at, grid_bottom, "Patients",
                           headings.items, "flo.hlp", mode, store::roc_patients_most);
}

platform::key edit_title(void* data, int line) { return title_box(roc_of(data).title, line, ui::mode_edit); }

platform::key edit_tests(void* data, int) {
    roc_data& roc = roc_of(data);
    std::int32_t before = roc.tests;
    platform::key key;
    while ((key = tests_field(roc, ui::mode_edit)) != platform::key_esc && !tests_valid(roc.tests)) {
        ui::error_box("There must be one or two tests.", "      Retry: enter 1 or 2.");
    }
    if (key != platform::key_esc && before != roc.tests) {
        names_box(roc, 0, ui::mode_display);
        ui::blank_area(grid_at, {grid_bottom, 79});
        patients_grid(roc, ui::mode_display);
    }
    return key;
}

// Each answer counts by its first letter, H or L; the box is edited again on one that does not.
platform::key edit_names(void* data, int line) {
    roc_data& roc = roc_of(data);
    for (;;) {
        platform::key key = names_box(roc, line, ui::mode_edit);
        if (key == platform::key_esc || key == platform::key_none) return key;
        int unknown = -1;
        for (int t = tests_of(roc) - 1; t >= 0; --t)
            if (!store::roc_direction_known(roc.direction_answers[t])) unknown = t;
        if (unknown < 0) {
            patients_grid(roc, ui::mode_display);  // the headings as the names now stand
            return key;
        }
        ui::error_box("Please enter 'Higher' if higher values", "point to the condition, 'Lower' if",
                      "lower values do.");
        line = answer_line(roc, unknown);
    }
}

platform::key edit_patients(void* data, int) { return patients_grid(roc_of(data), ui::mode_edit); }

void show_title(void* data) { title_box(roc_of(data).title, 0, ui::mode_display); }
void show_tests(void* data) { tests_field(roc_of(data), ui::mode_display); }
void show_names(void* data) { names_box(roc_of(data), 0, ui::mode_display); }
void show_patients(void* data) { patients_grid(roc_of(data), ui::mode_display); }

int last_name(const void* data) { return name_lines(roc_of(data)) - 1; }

const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},
    {edit_tests, show_tests, nullptr},
    {edit_names, show_names, last_name},
    {edit_patients, show_patients, nullptr},
};

bool roc_complete(void* data) {
    store::data_check check = store::roc_check(roc_of(data));
    char line[48];
    switch (check.outcome) {
    case store::check_outcome::status_not_binary:
        std::snprintf(line, sizeof line, "The status of patient %d must be", check.study + 1);
        ui::error_box(line, "1 (the condition present) or 0 (absent).");
        return false;
    case store::check_outcome::test_value_missing:
        std::snprintf(line, sizeof line, "Patient %d has no value of test A.", check.study + 1);
        ui::error_box(line, "   The analysis cannot be performed.");
        return false;
    case store::check_outcome::no_cases:
        ui::error_box("No patient has status 1: the condition", "must be present in some patients.");
        return false;
    case store::check_outcome::no_controls:
        ui::error_box("No patient has status 0: the condition", "must be absent in some patients.");
        return false;
    default: return ui::check_passed(check);
    }
}

// The data set is larger than the kit keeps for the question on Esc: its fields, then a digest
// of the cells (ui::entry_digest), which a change of any cell changes.
int roc_state(const void* data, unsigned char* out) {
    const roc_data& roc = roc_of(data);
    ui::entry_state_writer state(out);
    state.put(roc.title, sizeof roc.title);
    state.put(&roc.tests, sizeof roc.tests);
    state.put(roc.status_name, sizeof roc.status_name);
    state.put(roc.test_names, sizeof roc.test_names);
    state.put(roc.direction_answers, sizeof roc.direction_answers);
    state.put_digest(roc.cells, sizeof roc.cells);
    return state.size();
}

}  // namespace

const ui::entry_screen roc_entry{
    "Diagnostic ROC curve", entry_key_hints, elements, sizeof elements / sizeof elements[0], roc_complete, roc_state};

}  // namespace biostat
