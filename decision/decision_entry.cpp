// The entry screen: title, names, pre-test probability, test and utilities, each checked on leaving.
#include "decision/decision_entry.h"

#include "decision/decision_data.h"
#include "platform/key_codes.h"
#include "shell/entry_messages.h"
#include "ui/field.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace decision {
namespace {

constexpr const char* real_help = "flo.hlp";

char blank_heading[shell::name_size] = " ";
char* const headings[] = {blank_heading};

int title_group(int mode) {
    char* const values[] = {title};
    const char* const labels[] = {""};
    return ui::field_text("Analysis title", 4, 9, 1, shell::title_width, values, labels, 0, 0, mode);
}

int names_group(int mode) {
    char* const values[] = {data.disease, data.test, data.treatment};
    const char* const labels[] = {"Name of disease:", "Name of test:", "Name of treatment:"};
    return ui::field_text("Names", 8, 9, 3, name_width, values, labels, 0, 0, mode);
}

int pretest_group(int mode) {
    ui::cursor_to(13, 2);
    ui::put_string("Pre-test probability of disease: ");
    return ui::field_real(&data.pretest, 7, 14, 37, real_help, mode);
}

int test_group(int mode) {
    const char* const labels[] = {"Sensitivity:", "Specificity:"};
    return ui::grid_reals(test_values, 1, test_count, 7, 16, 3, "Test", headings, labels, real_help, mode);
}

int utilities_group(int mode) {
    const char* const labels[] = {"Utility of: No disease:", "            Disease untreated:",
                                  "            Disease treated:", "Risk of:    Test:", "            Treatment:"};
    return ui::grid_reals(utilities, 1, utility_count, 7, 16, 33, "Utilities", headings, labels, real_help, mode);
}

bool is_probability(double value) { return value >= 0 && value <= 1; }  // the missing value is below 0
bool is_very_small(double value) { return value > 0 && value < very_small; }

// Sets each very small value of the n to 0 with its message, redrawing the group; true if any was.
bool small_values_to_zero(double* values, int n, int (*group)(int)) {
    bool set = false;
    for (int k = 0; k < n; ++k) {
        if (!is_very_small(values[k])) continue;
        shell::error_box("One of the numbers entered", "is very small, and set to 0.");
        values[k] = 0;
        group(ui::mode_display);
        set = true;
    }
    return set;
}

bool no_check() { return true; }

bool pretest_check() {
    if (!is_probability(data.pretest)) {
        shell::error_box("A probability is a number", "     between 0 and 1");
        return false;
    }
    if (is_very_small(data.pretest)) {
        shell::error_box("The probability being very", "small, it will be set to 0.");
        data.pretest = 0;
        pretest_group(ui::mode_display);
        return false;
    }
    return true;
}

bool test_check() {
    if (!is_probability(test_values[0]) || !is_probability(test_values[1])) {
        shell::error_box("Sensitivity and specificity must be", "         between 0 and 1");
        return false;
    }
    return !small_values_to_zero(test_values, test_count, test_group);
}

bool utilities_check() { return !small_values_to_zero(utilities, utility_count, utilities_group); }

// Each group is edited again until its check passes; Esc leaves at once.
template <int (*group)(int), bool (*check)()>
int group_edit(void*, int) {
    for (;;) {
        int key = group(ui::mode_edit);
        if (key == platform::key_esc || check()) return key;
    }
}

template <int (*group)(int)>
void group_show(void*) {
    group(ui::mode_display);
}

const shell::entry_element elements[] = {
    {group_edit<title_group, no_check>, group_show<title_group>, nullptr},
    {group_edit<names_group, no_check>, group_show<names_group>, nullptr},
    {group_edit<pretest_group, pretest_check>, group_show<pretest_group>, nullptr},
    {group_edit<test_group, test_check>, group_show<test_group>, nullptr},
    {group_edit<utilities_group, utilities_check>, group_show<utilities_group>, nullptr},
};

bool complete(void*) { return decision_data_complete(); }

}  // namespace

bool decision_data_complete() {
    bool complete = !ui::is_missing(data.pretest);
    for (double u : utilities) complete = complete && !ui::is_missing(u);
    for (double t : test_values) complete = complete && !ui::is_missing(t);
    if (!complete) shell::incomplete_message();
    return complete;
}

const shell::entry_screen decision_entry{screen_title, entry_hints, elements, sizeof elements / sizeof elements[0],
                                         complete, nullptr};

}  // namespace decision
