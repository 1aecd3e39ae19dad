// The definition as an entry screen of the kit: the title, the number of treatments with its
// checks, their names and weights, the method and block sizes, the strata factors and their
// levels; the rules of the whole at its end.
#include "trials/trial_definition.h"

#include <cstdio>
#include <cstring>

#include "platform/key_codes.h"
#include "store/trial_file.h"
#include "trials/definition_fields.h"
#include "ui/box.h"
#include "ui/entry_messages.h"
#include "ui/entry_screen.h"
#include "ui/field.h"

namespace trials {
namespace {

trial_in_hand& in_hand_of(void* data) { return *static_cast<trial_in_hand*>(data); }
const trial_in_hand& in_hand_of(const void* data) { return *static_cast<const trial_in_hand*>(data); }

// The keys of the definition's fields that move the walk or end it: Esc, Enter, Down, Up (where
// with_up), F2, and F5 when the trial came from the identification fields. Any other key edits
// the same field again as it stood.
bool walk_key(const trial_in_hand& in_hand, platform::key key, bool with_up) {
    switch (key) {
    case platform::key_esc:
    case platform::key_enter:
    case platform::key_down:
    case platform::key_f2: return true;
    case platform::key_up: return with_up;
    case platform::key_f5: return in_hand.from_identification;
    default: return false;
    }
}

// A field edited again until one of the walk's keys ends it.
template <platform::key (*field)(trial_in_hand&, int)>
platform::key walked(void* data, bool with_up) {
    for (;;) {
        platform::key key = field(in_hand_of(data), ui::mode_edit);
        if (key == platform::key_none || walk_key(in_hand_of(data), key, with_up)) return key;
    }
}

// A form from start_line, which any key that does nothing here comes back to.
template <platform::key (*form)(trial_in_hand&, int, int)>
platform::key form_walked(void* data, int start_line) {
    for (;;) {
        platform::key key = form(in_hand_of(data), start_line, ui::mode_edit);
        if (key == platform::key_none || walk_key(in_hand_of(data), key, true)) return key;
    }
}

platform::key title_edit(void* data, int) { return walked<title_form>(data, false); }

// Fewer treatments than before only when the user says so; No puts the old number back.
bool reduction_refused(store::trial_definition& d, int old_count) {
    if (d.treatment_count >= old_count) return false;
    const char* lines[1] = {"Are you sure you want to reduce the number of treatments?"};
    if (ui::confirm_box("CONFIRM", 1, lines, ui::choice_yes) == ui::choice_yes) return false;
    d.treatment_count = old_count;
    return true;
}

// Each visit of the number starts from the number then held (old_count); an invalid number typed
// meanwhile does not replace it, so the question about fewer treatments is still asked after the
// error box. F5 leaves with any number, but not with fewer treatments refused. A new number draws
// the names and weights for it.
platform::key count_edit(void* data, int) {
    trial_in_hand& in_hand = in_hand_of(data);
    store::trial_definition& d = in_hand.trial.definition;
    std::int32_t old_count = d.treatment_count;
    for (;;) {
        platform::key key = count_field(in_hand, ui::mode_edit);
        if (key == platform::key_esc) return key;
        if (key == platform::key_f5 && in_hand.from_identification) {
            if (treatment_count_valid(d) && reduction_refused(d, old_count)) continue;
            return key;
        }
        if (!treatment_count_valid(d)) {
            ui::error_box("The number of treatments must", "  be between 2 and 9. Retry.");
            continue;
        }
        if (reduction_refused(d, old_count)) continue;
        if (d.treatment_count != old_count) {
            names_form(in_hand, 0, ui::mode_display);
            weights_column(in_hand, 0, ui::mode_display);
        }
        if (walk_key(in_hand, key, true)) return key;
        old_count = d.treatment_count;
    }
}

platform::key names_edit(void* data, int line) { return form_walked<names_form>(data, line); }
platform::key weights_edit(void* data, int line) {
    for (;;) {
        platform::key key = weights_column(in_hand_of(data), line, ui::mode_edit);
        if (key == platform::key_none || walk_key(in_hand_of(data), key, true)) return key;
    }
}

platform::key method_edit(void* data, int) {
    trial_in_hand& in_hand = in_hand_of(data);
    platform::key key = walked<method_field>(data, true);
    block_sizes_row(in_hand, 0, ui::mode_display);
    return key;
}

platform::key blocks_edit(void* data, int place) {
    trial_in_hand& in_hand = in_hand_of(data);
    for (;;) {
        platform::key key = block_sizes_row(in_hand, place, ui::mode_edit);
        if (key == platform::key_none) return key;
        if (!walk_key(in_hand, key, true)) continue;
        if (key != platform::key_enter && key != platform::key_down) return key;
        // On to the factors only with sizes that fit the weights.
        store::trial_definition_check check = store::trial_definition_checked(in_hand.trial.definition);
        if (check.fault != store::trial_fault::no_block_size && check.fault != store::trial_fault::block_size)
            return key;
        char sum[64];
        std::snprintf(sum, sizeof sum, "   of %d, the sum of the weights.",
                      store::trial_weight_sum(in_hand.trial.definition));
        ui::error_box("Each block size must be a multiple", sum, "     Give at least one. Retry.");
        place = check.item < 0 ? 0 : check.item;
    }
}

// The number of strata factors, 0 to 3; a new number draws the factors' fields for it.
platform::key factor_count_edit(trial_in_hand& in_hand) {
    store::trial_definition& d = in_hand.trial.definition;
    for (;;) {
        std::int32_t before = d.factor_count;
        platform::key key = factor_count_field(in_hand, ui::mode_edit);
        if (key == platform::key_esc) return key;
        if (!factor_count_valid(d)) {
            ui::error_box("The number of strata factors must", "    be between 0 and 3. Retry.");
            continue;
        }
        if (d.factor_count != before) factors_show(in_hand);
        if (walk_key(in_hand, key, true)) return key;
    }
}

// The strata as the walk's last element, always on the screen: the number of factors, then their
// names and the levels of each in turn. Up goes back through them and leaves above the number;
// Enter or Down leave after the last levels (or on the number when there are no factors), so that
// the walk ends there.
platform::key strata_edit(void* data, int) {
    trial_in_hand& in_hand = in_hand_of(data);
    const store::trial_definition& d = in_hand.trial.definition;
    int part = 0;  // 0 the number, 1 the names, 2 + f the levels of factor f
    int line = 0;
    for (;;) {
        platform::key key = part == 0   ? factor_count_edit(in_hand)
                            : part == 1 ? factor_names_form(in_hand, line, ui::mode_edit)
                                        : levels_form(in_hand, part - 2, line, ui::mode_edit);
        line = 0;
        if (part == 1) {
            for (int f = 0; f < store::trial_factor_most; ++f) levels_form(in_hand, f, 0, ui::mode_display);
        }
        if (!walk_key(in_hand, key, true)) continue;
        int last_part = d.factor_count == 0 ? 0 : 1 + d.factor_count;
        if (key == platform::key_up) {
            if (part == 0) return key;
            line = part == 2 ? d.factor_count - 1 : store::trial_level_most - 1;
            --part;
        } else if (key == platform::key_enter || key == platform::key_down) {
            if (part >= last_part) return key;
            ++part;
        } else {
            return key;
        }
    }
}

template <platform::key (*field)(trial_in_hand&, int)>
void shown(void* data) {
    field(in_hand_of(data), ui::mode_display);
}
template <platform::key (*form)(trial_in_hand&, int, int)>
void form_shown(void* data) {
    form(in_hand_of(data), 0, ui::mode_display);
}

void strata_shown(void* data) {
    trial_in_hand& in_hand = in_hand_of(data);
    factor_count_field(in_hand, ui::mode_display);
    factors_show(in_hand);
}

int last_name(const void* data) { return in_hand_of(data).trial.definition.treatment_count - 1; }
int last_block_size(const void*) { return store::trial_block_size_count - 1; }

enum definition_element {
    title_element,
    count_element,
    names_element,
    weights_element,
    method_element,
    blocks_element,
    strata_element,
    element_count
};

const ui::entry_element elements[element_count] = {
    {title_edit, shown<title_form>, nullptr},
    {count_edit, shown<count_field>, nullptr},
    {names_edit, form_shown<names_form>, last_name},
    {weights_edit, form_shown<weights_column>, last_name},
    {method_edit, shown<method_field>, nullptr},
    {blocks_edit, form_shown<block_sizes_row>, last_block_size},
    {strata_edit, strata_shown, nullptr},
};

void fault_box(const store::trial_definition& d, const store::trial_definition_check& check) {
    char first[64], second[64];
    int n = check.item + 1;
    switch (check.fault) {
    case store::trial_fault::none: return;
    case store::trial_fault::treatment_unnamed:
        std::snprintf(first, sizeof first, "Treatment %d has no name:", n);
        std::snprintf(second, sizeof second, "  every treatment needs one.");
        break;
    case store::trial_fault::treatment_repeated:
        std::snprintf(first, sizeof first, "Treatment %d has the name of", n);
        std::snprintf(second, sizeof second, "an earlier one: rename it.");
        break;
    case store::trial_fault::no_block_size:
    case store::trial_fault::block_size:
        std::snprintf(first, sizeof first, "Each block size must be a multiple");
        std::snprintf(second, sizeof second, "   of %d, the sum of the weights.", store::trial_weight_sum(d));
        break;
    case store::trial_fault::factor_unnamed:
        std::snprintf(first, sizeof first, "Strata factor %d has no name:", n);
        std::snprintf(second, sizeof second, "  every factor needs one.");
        break;
    case store::trial_fault::factor_repeated:
        std::snprintf(first, sizeof first, "Strata factor %d has the name", n);
        std::snprintf(second, sizeof second, "of an earlier one: rename it.");
        break;
    case store::trial_fault::level_count:
        std::snprintf(first, sizeof first, "Strata factor %d needs", n);
        std::snprintf(second, sizeof second, "   2 to 6 levels.");
        break;
    case store::trial_fault::level_unnamed:
        std::snprintf(first, sizeof first, "Level %d of strata factor %d", check.level + 1, n);
        std::snprintf(second, sizeof second, "has no name: name every level.");
        break;
    case store::trial_fault::level_repeated:
        std::snprintf(first, sizeof first, "Strata factor %d has two", n);
        std::snprintf(second, sizeof second, "levels of one name.");
        break;
    default:
        std::snprintf(first, sizeof first, "The information supplied so far");
        std::snprintf(second, sizeof second, "       is incomplete.");
        break;
    }
    ui::error_box(first, second);
}

bool definition_complete(void* data) { return definition_passed(in_hand_of(data)); }

// The title, the method's letter and the definition as the file would hold it.
int definition_state(const void* data, unsigned char* out) {
    const trial_in_hand& in_hand = in_hand_of(data);
    std::memcpy(out, in_hand.trial.title, sizeof in_hand.trial.title);
    int size = static_cast<int>(sizeof in_hand.trial.title);
    out[size++] = static_cast<unsigned char>(in_hand.method_letter);
    store::trial_definition_to_bytes(in_hand.trial, out + size);
    return size + store::trial_definition_size;
}

// Walked with the key bar the trial's actions draw; Esc asks before changes are lost, F5 lists the
// patients and the end of the last field (or F2) finishes the definition.
const ui::entry_screen definition{.title = "Clinical Trials",
                                  .key_hints = "<Esc>=Previous menu  <F1>=Help",
                                  .elements = elements,
                                  .element_count = element_count,
                                  .complete = definition_complete,
                                  .state = definition_state,
                                  .aside_key = platform::key_f5};

}  // namespace

bool definition_passed(trial_in_hand& in_hand) {
    store::trial_definition& d = in_hand.trial.definition;
    levels_counted(d);
    store::trial_definition_check check = store::trial_definition_checked(d);
    fault_box(d, check);
    return check.fault == store::trial_fault::none;
}

definition_outcome trial_definition_edit(trial_in_hand& in_hand) {
    int element = title_element;
    int line = 0;
    if (in_hand.from_identification) {
        // Straight to the last weight; with no valid number there are none, so the number first.
        bool counted = treatment_count_valid(in_hand.trial.definition);
        element = counted ? weights_element : count_element;
        line = counted ? in_hand.trial.definition.treatment_count - 1 : 0;
    }
    right_area_clear();
    factors_show(in_hand);
    switch (ui::entry_walk_from(definition, &in_hand, element, line)) {
    case ui::entry_outcome::left: return definition_outcome::abandoned;
    case ui::entry_outcome::aside: return definition_outcome::list_patients;
    default: return definition_outcome::done;
    }
}

void trial_definition_show(trial_in_hand& in_hand) {
    definition_head_show(in_hand);
    right_area_clear();
    factors_show(in_hand);
}

}  // namespace trials
