// A sample-size calculator's form as an entry screen of the kit: the fields walked in order (the
// patients skipped while the power is given, with a line on row 24 that says so), F2 to check
// and calculate in place, F4 to print.
#include <array>
#include <utility>

#include "biostat/sample_size_layout.h"
#include "store/data_file_names.h"
#include "ui/bottom_message.h"
#include "ui/entry_messages.h"
#include "ui/entry_screen.h"
#include "ui/field.h"
#include "ui/print_results.h"

namespace biostat {
namespace {

constexpr const char* key_hints = "<Esc>=Previous menu  <F1>=Help  <F2>=Calculate  <F4>=Print";
constexpr const char* print_prefix = "SSZ";
constexpr int print_number = 0;

struct form_state {
    store::calculator c;
    calculator_entries& e;
    form_results results;
};

form_state& state_of(void* data) { return *static_cast<form_state*>(data); }

// A changed value makes the results out of date: they go, with the patients computed for them.
void values_changed(form_state& s) {
    s.results.count = 0;
    results_show(s.results);
    if (field_skipped(s.c, s.e, store::patients_field)) {
        s.e.whole[store::patients_field] = store::missing_integer;
        form_field(s.c, s.e, store::patients_field, ui::mode_display);
    }
}

// Field k, or no key when it is skipped: the walk passes it, row 24 saying why until the next key.
template <int k>
platform::key field_edit(void* data, int) {
    form_state& s = state_of(data);
    if (field_skipped(s.c, s.e, k)) {
        ui::bottom_message_show(store::patients_skipped_text);
        return platform::key_none;
    }
    const calculator_entries before = s.e;
    platform::key key = form_field(s.c, s.e, k, ui::mode_edit);
    if (!same_value(before, s.e, k)) values_changed(s);
    return key;
}

template <int k>
void field_show(void* data) {
    form_state& s = state_of(data);
    form_field(s.c, s.e, k, ui::mode_display);
}

// One element a field, for as many fields as a form can have.
template <int... k>
constexpr std::array<ui::entry_element, sizeof...(k)> field_elements(std::integer_sequence<int, k...>) {
    return {{{field_edit<k>, field_show<k>, nullptr}...}};
}

// Checks the values and shows the results; gives the field whose value is not allowed (after its
// message), or -1.
int calculate_shown(void* data) {
    form_state& s = state_of(data);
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

void print(void* data) {
    const form_state& s = state_of(data);
    char name[store::print_file_name_size];
    store::print_file_name(name, print_prefix, print_number);
    ui::print_results(name, [&s](const report::sink& out) { sample_size_report(out, s.c, s.e, s.results); });
}

}  // namespace

void sample_size_form(store::calculator c, calculator_entries& entries) {
    static constexpr auto fields = field_elements(std::make_integer_sequence<int, store::max_fields>());
    entries_start(c, entries);
    form_state s{c, entries, {}};
    const ui::entry_screen form{.title = store::form_of(c).name,
                                .key_hints = key_hints,
                                .elements = fields.data(),
                                .element_count = store::form_of(c).count,
                                .complete = nullptr,
                                .state = nullptr,
                                .compute = calculate_shown,
                                .print = print};
    ui::entry_show(form, &s);
    ui::entry_walk(form, &s);
}

}  // namespace biostat
