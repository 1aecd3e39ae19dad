// A sample-size calculator's form: the fields edited in order, F2 to check and calculate, F4 to
// print. The entry walk of the kit ends on F2 and starts again from its first element; this form
// stays open after F2 and goes back to the field that failed the check, so it has its own loop.
#include "biostat/sample_size_layout.h"
#include "platform/key_codes.h"
#include "store/data_file_names.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/key_bar.h"
#include "ui/print_results.h"

namespace biostat {
namespace {

constexpr const char* key_hints = "<Esc>=Previous menu  <F1>=Help  <F2>=Calculate  <F4>=Print";
constexpr const char* print_prefix = "SSZ";
constexpr int print_number = 0;

struct form_state {
    store::calculator c;
    calculator_entries& e;
    int count;
    form_results results;
};

// The next field in the direction (+1 or -1) that is edited; the same one at the ends.
int next_field(const form_state& s, int k, int direction) {
    for (int j = k + direction; j >= 0 && j < s.count; j += direction) {
        if (!field_skipped(s.c, s.e, j)) return j;
    }
    return k;
}

// A changed value makes the results out of date: they go, with the patients computed for them.
void values_changed(form_state& s) {
    s.results.count = 0;
    results_show(s.results);
    if (field_skipped(s.c, s.e, store::patients_field)) {
        s.e.whole[store::patients_field] = store::missing_integer;
        form_field(s.c, s.e, store::patients_field, ui::mode_display);
    }
}

// Checks the values and shows the results; gives the field whose value is not allowed (after its
// message), or -1.
int calculate_shown(form_state& s) {
    store::form_values v = values_of(s.c, s.e);
    store::field_problem problem = store::check_form(s.c, v);
    if (problem.field >= 0) {
        ui::error_box(problem.message[0], problem.message[1]);
        return problem.field;
    }
    stats::sample_size_result r = store::calculate(s.c, v);
    s.results.count = report::sample_size_result_lines(s.c, r, s.results.lines);
    results_show(s.results);
    if (field_skipped(s.c, s.e, store::patients_field)) {
        s.e.whole[store::patients_field] =
            r.too_large ? store::missing_integer : static_cast<std::int32_t>(store::computed_patients(s.c, r));
        form_field(s.c, s.e, store::patients_field, ui::mode_display);
    }
    return -1;
}

void print(const form_state& s) {
    char name[store::print_file_name_size];
    store::print_file_name(name, print_prefix, print_number);
    ui::print_results(name, [&s](const report::sink& out) { sample_size_report(out, s.c, s.e, s.results); });
}

}  // namespace

void sample_size_form(store::calculator c, calculator_entries& entries) {
    entries_start(c, entries);
    form_state s{c, entries, store::form_of(c).count, {}};
    ui::key_bar(key_hints, store::form_of(c).name);
    for (int k = 0; k < s.count; ++k) form_field(c, entries, k, ui::mode_display);
    int k = 0;
    for (;;) {
        const calculator_entries before = entries;
        platform::key key = form_field(c, entries, k, ui::mode_edit);
        if (!same_value(before, entries, k)) values_changed(s);
        int bad = -1;
        switch (key) {
        case platform::key_esc: return;
        case platform::key_enter:
        case platform::key_down:
            if (next_field(s, k, 1) != k) k = next_field(s, k, 1);
            else bad = calculate_shown(s);
            break;
        case platform::key_up: k = next_field(s, k, -1); break;
        case platform::key_f2: bad = calculate_shown(s); break;
        case platform::key_f4:
            bad = calculate_shown(s);
            if (bad < 0) print(s);
            break;
        default: break;  // the same field again
        }
        if (bad >= 0) k = bad;
    }
}

}  // namespace biostat
