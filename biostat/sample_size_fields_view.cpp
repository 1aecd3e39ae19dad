// The fields of a sample-size form: defaults, drawing and editing, and the values they hold.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "biostat/entry_parts.h"
#include "biostat/sample_size_layout.h"
#include "ui/field.h"
#include "ui/field_letter.h"
#include "ui/frame.h"

namespace biostat {
namespace {

// Holds a form's fields in three parallel arrays of calculator_entries, where the field's kind
// decides which slot of index k is edited and read. The slots are filled once from the form's
// default texts, then form_field draws or edits them in place. For the check and the calculation,
// values_of turns them into one array of doubles with a flag for each empty field.
constexpr const char* help_file = "ssz.hlp";

}  // namespace

// Returns at once when started is set, so values typed earlier survive a reopening. All three
// slots are filled whatever the kind: a default of "Y" gives letter 'Y' and a number and whole of
// 0 that its field doesn't use.
void entries_start(store::calculator c, calculator_entries& e) {
    if (e.started) return;
    const store::calculator_form& form = store::form_of(c);
    for (int k = 0; k < form.count; ++k) {
        const char* initial = form.fields[k].initial;
        bool empty = initial[0] == '\0';
        e.number[k] = empty ? store::missing_real() : std::strtod(initial, nullptr);
        e.whole[k] = empty ? store::missing_integer : static_cast<std::int32_t>(std::atol(initial));
        e.letter[k] = empty ? ' ' : initial[0];
    }
    e.started = true;
}

int field_column(const store::calculator_form& form) {
    int longest = 0;
    for (int k = 0; k < form.count; ++k)
        longest = std::max(longest, static_cast<int>(std::strlen(form.fields[k].label)));
    // A longest label of 37 characters still gives 39 (1 + 37 + 1); one of 40 gives 42.
    return std::max(39, label_column + longest + 1);
}

bool field_skipped(store::calculator c, const calculator_entries& e, int field) {
    // Depends on the power's current value, so emptying the power makes the patients editable
    // again.
    return field == store::field_of(c, store::field_role::patients) && !store::is_missing(e.number[store::power_field]);
}

platform::key form_field(store::calculator c, calculator_entries& e, int k, int mode) {
    const store::calculator_form& form = store::form_of(c);
    const int row = first_field_row + k;
    const int col = field_column(form);
    ui::put_at({row, label_column}, form.fields[k].label);
    switch (form.fields[k].kind) {
    case store::field_kind::whole_number:
        return ui::field_integer(&e.whole[k], number_width, {row, col}, help_file, mode);
    case store::field_kind::yes_no: return ui::field_letter(&e.letter[k], {row, col}, help_file, mode);
    case store::field_kind::number: break;
    }
    return ui::field_real(&e.number[k], number_width, {row, col}, help_file, mode);
}

bool same_value(const calculator_entries& a, const calculator_entries& b, int k) {
    // The reals are compared by their bytes, so identical missing values match even where == would
    // fail, as with a NaN.
    return std::memcmp(&a.number[k], &b.number[k], sizeof a.number[k]) == 0 && a.whole[k] == b.whole[k] &&
           a.letter[k] == b.letter[k];
}

store::form_values values_of(store::calculator c, const calculator_entries& e) {
    store::form_values v = {};
    const store::calculator_form& form = store::form_of(c);
    for (int k = 0; k < form.count; ++k) {
        switch (form.fields[k].kind) {
        case store::field_kind::number:
            v.empty[k] = store::is_missing(e.number[k]);
            v.value[k] = e.number[k];
            break;
        case store::field_kind::whole_number:
            v.empty[k] = store::is_missing(e.whole[k]);
            v.value[k] = e.whole[k];
            break;
        case store::field_kind::yes_no: {
            char answer = e.letter[k];
            v.empty[k] = answer == ' ';
            // A blank gives -1 too, but with its empty flag set.
            v.value[k] = (answer == 'Y' || answer == 'y') ? 1.0 : (answer == 'N' || answer == 'n') ? 0.0 : -1.0;
            break;
        }
        }
    }
    return v;
}

}  // namespace biostat
