// The entry screen: title, names, pre-test probability, test and utilities, each checked on leaving.
#include "decision/decision_entry.h"

#include <cstring>

#include "platform/key_codes.h"
#include "store/decision_data.h"
#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace decision {
namespace {

// Defines the five groups of the entry screen and ties each to the check that must pass before it
// can be left. A group function serves both editing and display, chosen by its mode, and works
// directly on the decision_set behind the void pointer. group_edit repeats edit and check until
// the check gives true, while group_show only draws. The elements table joins these pairs in
// order, and decision_entry hands the table to the entry screen together with the test for missing
// numbers.
constexpr const char* real_help = "flo.hlp";

// An array rather than a literal, because headings holds pointers to changeable char and a string
// literal does not convert to one. Both grids share this single blank heading.
char blank_heading[store::name_width + 1] = " ";
char* const headings[] = {blank_heading};

platform::key title_group(store::decision_set& set, int mode) {
    char* const values[] = {set.title};
    const char* const labels[] = {""};
    return ui::field_text("Analysis title", {3, 8}, 1, store::title_width, values, labels, 0, 0, mode);
}

platform::key names_group(store::decision_set& set, int mode) {
    store::decision_data& data = set.record;
    char* const values[] = {data.disease, data.test, data.treatment};
    const char* const labels[] = {"Name of disease:", "Name of test:", "Name of treatment:"};
    return ui::field_text("Names", {7, 8}, 3, store::decision_name_width, values, labels, 0, 0, mode);
}

platform::key pretest_group(store::decision_set& set, int mode) {
    ui::cursor_to(13, 2);
    ui::put_string("Pre-test probability of disease: ");
    return ui::field_real(&set.record.pretest, 7, {13, 36}, real_help, mode);
}

platform::key test_group(store::decision_set& set, int mode) {
    const char* const labels[] = {"Sensitivity:", "Specificity:"};
    return ui::grid_reals(set.record.test_values, 1, store::test_count, 7, {15, 2}, "Test", headings, labels, real_help,
                          mode);
}

platform::key utilities_group(store::decision_set& set, int mode) {
    // The labels pair with the utilities by position, so their order must follow the store's
    // indexes and their number must equal utility_count.
    const char* const labels[] = {"Utility of: No disease:", "            Disease untreated:",
                                  "            Disease treated:", "Risk of:    Test:", "            Treatment:"};
    return ui::grid_reals(set.record.utilities, 1, store::utility_count, 7, {15, 32}, "Utilities", headings, labels,
                          real_help, mode);
}

bool is_probability(double value) { return value >= 0 && value <= 1; }  // the missing value is below 0
bool is_very_small(double value) { return value > 0 && value < store::very_small; }

// Sets each very small value of the n to 0 with its message, redrawing the group; true if any was.
bool small_values_to_zero(store::decision_set& set, double* values, int n,
                          platform::key (*group)(store::decision_set&, int)) {
    // Each very small value gets its own message and redraw, so two of them give two boxes. The
    // group function is passed in so that the screen shows the 0 at once.
    bool any = false;
    for (int k = 0; k < n; ++k) {
        if (!is_very_small(values[k])) continue;
        ui::error_box("One of the numbers entered", "is very small, and set to 0.");
        values[k] = 0;
        group(set, ui::mode_display);
        any = true;
    }
    return any;
}

bool no_check(store::decision_set&) { return true; }

bool pretest_check(store::decision_set& set) {
    double& pretest = set.record.pretest;
    if (!is_probability(pretest)) {
        ui::error_box("A probability is a number", "     between 0 and 1");
        return false;
    }
    if (is_very_small(pretest)) {
        ui::error_box("The probability being very", "small, it will be set to 0.");
        pretest = 0;
        pretest_group(set, ui::mode_display);
        // False although the value is now valid, so the user sees the 0 in the field and confirms
        // it. On the next pass 0 is a probability and no longer very small, so the check passes.
        return false;
    }
    return true;
}

bool test_check(store::decision_set& set) {
    double* test_values = set.record.test_values;
    // The range comes first: with a sensitivity of 1.2 and a very small specificity only this
    // message appears, and the specificity is set to 0 on a later pass, once both are in range.
    if (!is_probability(test_values[store::sensitivity]) || !is_probability(test_values[store::specificity])) {
        ui::error_box("Sensitivity and specificity must be", "         between 0 and 1");
        return false;
    }
    return !small_values_to_zero(set, test_values, store::test_count, test_group);
}

bool utilities_check(store::decision_set& set) {
    // Utilities and risks have no range check here. A negative or missing value passes, and a
    // missing one is left to decision_data_complete.
    return !small_values_to_zero(set, set.record.utilities, store::utility_count, utilities_group);
}

store::decision_set& set_of(void* data) { return *static_cast<store::decision_set*>(data); }

// Each group is edited again until its check passes; Esc leaves at once.
template <platform::key (*group)(store::decision_set&, int), bool (*check)(store::decision_set&)>
platform::key group_edit(void* data, int) {
    store::decision_set& set = set_of(data);
    for (;;) {
        platform::key key = group(set, ui::mode_edit);
        // Esc is tested before the check runs, so leaving that way shows no message and sets
        // nothing to 0, and values out of range stay in the set as typed. Any other key is
        // returned only after the check has passed; a failed check edits the same group again with
        // the values it now holds.
        if (key == platform::key_esc || check(set)) return key;
    }
}

template <platform::key (*group)(store::decision_set&, int)>
void group_show(void* data) {
    group(set_of(data), ui::mode_display);
}

// The order of the rows is the order of the walk. Each row must name the same group for editing
// and for showing, or the screen would draw one group and edit another.
const ui::entry_element elements[] = {
    {group_edit<title_group, no_check>, group_show<title_group>, nullptr},
    {group_edit<names_group, no_check>, group_show<names_group>, nullptr},
    {group_edit<pretest_group, pretest_check>, group_show<pretest_group>, nullptr},
    {group_edit<test_group, test_check>, group_show<test_group>, nullptr},
    {group_edit<utilities_group, utilities_check>, group_show<utilities_group>, nullptr},
};

bool complete(void* data) { return decision_data_complete(set_of(data)); }

}  // namespace

bool decision_data_complete(const store::decision_set& set) { return ui::check_passed(store::decision_check(set)); }

// A const object at namespace level is private to its source file unless declared extern first;
// the declaration in the header makes this one visible to the module.
const ui::entry_screen decision_entry{screen_title, entry_hints,
                                      elements,     sizeof elements / sizeof elements[0],
                                      complete,     ui::entry_state_of<store::decision_set>};

}  // namespace decision
