// The definition's fields: the forms and number fields of the kit at their places, and the
// weights and block sizes as rows of number fields moved through with the arrows.
#include "trials/definition_fields.h"

#include <cstdio>
#include <cstring>

#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/field_letter.h"
#include "ui/frame.h"

namespace trials {
namespace {

// Places, shows and edits the parts of a trial's definition on the screen, with the values changed
// directly in the trial_in_hand the caller passes. Each field function returns the key that ended
// it, so the caller chooses where to go next. Later parts depend on earlier values: names and
// weights on the treatment count, block sizes on the stored method, factor names and levels on the
// factor count. A part that does not apply blanks its area and returns key_none, so it has to be
// called again after the value it depends on changes. The two show functions draw through the same
// code in display mode.
constexpr ui::cell count_at{6, 23};
constexpr ui::cell names_at{8, 1};
constexpr ui::cell weight_heading{8, 29};
constexpr int weight_col = 31;
constexpr ui::cell method_at{6, 57};
constexpr ui::cell method_word{6, 59};
constexpr int block_row = 7;
constexpr int block_col = 50;  // and every 4 columns on
constexpr ui::cell factor_count_at{8, 63};
constexpr ui::cell factor_names_at{9, 37};
constexpr int levels_row = 15;
constexpr int levels_col = 34;  // and every 15 columns on

const char* const treatment_labels[store::trial_treatment_most] = {
    "Treatment 1:", "Treatment 2:", "Treatment 3:", "Treatment 4:", "Treatment 5:",
    "Treatment 6:", "Treatment 7:", "Treatment 8:", "Treatment 9:"};
const char* const factor_labels[store::trial_factor_most] = {"Factor 1:", "Factor 2:", "Factor 3:"};
const char* const no_labels[store::trial_level_most] = {"", "", "", "", "", ""};

store::trial_definition& definition_of(trial_in_hand& in_hand) { return in_hand.trial.definition; }

// The error text in weights_column spells this range out as 1 to 9, so a change of
// trial_weight_most has to be made there too.
bool weight_valid(std::int32_t w) { return w >= 1 && w <= store::trial_weight_most; }
// An empty place counts as valid, so not every block size has to be filled in; a typed 0 does not
// pass.
bool block_size_valid(std::int32_t size) {
    return store::is_missing(size) || (size >= 1 && size <= store::trial_block_size_most);
}

// Every result is 15 characters long, padded with blanks, so a new word fully covers the old one:
// "Simple" after "Permuted blocks" leaves no tail behind.
const char* method_name(char letter) {
    switch (letter) {
    case 'S':
    case 's': return "Simple         ";
    case 'B':
    case 'b': return "Permuted blocks";
    case 'M':
    case 'm': return "Minimization   ";
    default: return "               ";
    }
}

// Lists the keys that may end the block sizes row. F1 is not among them, and the range test relies
// on the codes from F2 to F10 being consecutive.
bool leaves_row(platform::key key) {
    return key == platform::key_esc || key == platform::key_enter || key == platform::key_up ||
           key == platform::key_down || (key >= platform::key_f2 && key <= platform::key_f10);
}

}  // namespace

// names_form and weights_column test this before they use the count as a limit for the fixed-size
// arrays.
bool treatment_count_valid(const store::trial_definition& d) {
    return d.treatment_count >= store::trial_treatment_least && d.treatment_count <= store::trial_treatment_most;
}

// Zero is valid and means a trial without strata, so a caller that needs at least one factor must
// test for that as well.
bool factor_count_valid(const store::trial_definition& d) {
    return d.factor_count >= 0 && d.factor_count <= store::trial_factor_most;
}

platform::key title_form(trial_in_hand& in_hand, int mode) {
    char* values[1] = {in_hand.trial.title};
    const char* labels[1] = {""};
    return ui::field_text("Trial title", {2, 5}, 1, store::title_width, values, labels, 0, 0, mode);
}

// No range check is made here. The forms that use the count test it themselves and stay blank
// while it is out of range.
platform::key count_field(trial_in_hand& in_hand, int mode) {
    ui::put_at({6, 1}, "Number of treatments: ");
    return ui::field_integer(&definition_of(in_hand).treatment_count, 1, count_at, "int.hlp", mode);
}

platform::key names_form(trial_in_hand& in_hand, int start_line, int mode) {
    // Blanking comes before the count is tested, so that lines of a larger count vanish: going
    // from 5 treatments to 3 must not leave the last two on screen.
    ui::blank_area(names_at, {18, 27});
    store::trial_definition& d = definition_of(in_hand);
    if (!treatment_count_valid(d)) return platform::key_none;
    char* values[store::trial_treatment_most];
    for (int t = 0; t < store::trial_treatment_most; ++t) values[t] = d.treatment_names[t];
    return ui::field_text("Trial treatments", names_at, d.treatment_count, store::name_width, values, treatment_labels,
                          start_line, 0, mode);
}

// Draws all the weights, then edits one line at a time in a loop until a key leads out of the
// column.
platform::key weights_column(trial_in_hand& in_hand, int start_line, int mode) {
    ui::blank_area(weight_heading, {17, 34});
    store::trial_definition& d = definition_of(in_hand);
    if (!treatment_count_valid(d)) return platform::key_none;
    ui::put_at(weight_heading, "Weight");
    // Weight t stands on row 9 + t, one row below the heading.
    for (int t = 0; t < d.treatment_count; ++t)
        ui::field_integer(&d.weights[t], 1, {9 + t, weight_col}, "int.hlp", ui::mode_display);
    if (mode == ui::mode_display) return platform::key_none;
    // A start line outside the column is moved to the nearest end: with 3 treatments, -1 becomes 0
    // and 7 becomes 2.
    int line = start_line < 0 ? 0 : start_line >= d.treatment_count ? d.treatment_count - 1 : start_line;
    for (;;) {
        platform::key key = ui::field_integer(&d.weights[line], 1, {9 + line, weight_col}, "int.hlp", mode);
        // Esc is tested before the range, so the user can get out without first entering a valid
        // weight. Any other key is held back until the weight is in range.
        if (key == platform::key_esc) return key;
        if (!weight_valid(d.weights[line])) {
            ui::error_box("A weight must be a whole number", "     from 1 to 9. Retry.");
            continue;
        }
        if (key == platform::key_up) {
            if (line == 0) return key;
            --line;
        } else if (key == platform::key_down || key == platform::key_enter) {
            if (line == d.treatment_count - 1) return key;
            ++line;
        } else if (key != platform::key_left && key != platform::key_right) {
            // Left and Right do not get here; they open the same line again.
            return key;
        }
    }
}

// The choice is held twice, as the typed letter and as the method in the definition. The switch
// brings the second in line with the first, and block_sizes_row looks only at the second.
platform::key method_field(trial_in_hand& in_hand, int mode) {
    ui::put_at({6, 37}, "Method (S, B or M): ");
    ui::put_at(method_word, method_name(in_hand.method_letter));
    for (;;) {
        platform::key key = ui::field_letter(&in_hand.method_letter, method_at, "tri.hlp", mode);
        ui::put_at(method_word, method_name(in_hand.method_letter));
        // In display mode and on Esc the method in the definition is left as it was, whatever the
        // letter says.
        if (mode == ui::mode_display || key == platform::key_esc) return key;
        switch (in_hand.method_letter) {
        case 'S':
        case 's': definition_of(in_hand).method = store::trial_method::simple; return key;
        case 'B':
        case 'b': definition_of(in_hand).method = store::trial_method::blocks; return key;
        case 'M':
        case 'm': definition_of(in_hand).method = store::trial_method::minimization; return key;
        // After the message the loop opens the field again, so apart from Esc no key gets past an
        // unknown letter.
        default: ui::error_box("The method must be S (simple),", "B (permuted blocks) or", "M (minimization). Retry.");
        }
    }
}

platform::key block_sizes_row(trial_in_hand& in_hand, int start_place, int mode) {
    // The row is blanked before the method is tested, so the sizes disappear once the method is no
    // longer permuted blocks.
    ui::blank_area({block_row, 37}, {block_row, 78});
    store::trial_definition& d = definition_of(in_hand);
    if (d.method != store::trial_method::blocks) return platform::key_none;
    ui::put_at({block_row, 37}, "Block sizes:");
    for (int k = 0; k < store::trial_block_size_count; ++k)
        ui::field_integer(&d.block_sizes[k], 2, {block_row, block_col + 4 * k}, "int.hlp", ui::mode_display);
    if (mode == ui::mode_display) return platform::key_none;
    // Unlike the start line in weights_column, a place beyond the end goes back to the first one,
    // not to the last.
    int place = start_place < 0 || start_place >= store::trial_block_size_count ? 0 : start_place;
    for (;;) {
        platform::key key =
            ui::field_integer(&d.block_sizes[place], 2, {block_row, block_col + 4 * place}, "int.hlp", mode);
        if (key == platform::key_esc) return key;
        if (!block_size_valid(d.block_sizes[place])) {
            ui::error_box("A block size must be a whole", "number from 1 to 99. Retry.");
            continue;
        }
        bool last = place == store::trial_block_size_count - 1;
        // Left and Right stop at the ends of the row. Enter steps forward and leaves only from the
        // last place, while Up, Down and F2 to F10 leave from any place. Other keys open the same
        // place again.
        if (key == platform::key_left) place = place > 0 ? place - 1 : place;
        else if (key == platform::key_right) place = last ? place : place + 1;
        else if (key == platform::key_enter && !last) ++place;
        else if (leaves_row(key)) return key;
    }
}

platform::key factor_count_field(trial_in_hand& in_hand, int mode) {
    ui::put_at({8, 37}, "Number of strata factors: ");
    return ui::field_integer(&definition_of(in_hand).factor_count, 1, factor_count_at, "int.hlp", mode);
}

platform::key factor_names_form(trial_in_hand& in_hand, int start_line, int mode) {
    ui::blank_area(factor_names_at, {13, 60});
    store::trial_definition& d = definition_of(in_hand);
    // A count of 0 is valid but gives no lines to show, so it is handled like an invalid one.
    if (!factor_count_valid(d) || d.factor_count == 0) return platform::key_none;
    char* values[store::trial_factor_most];
    for (int f = 0; f < store::trial_factor_most; ++f) values[f] = d.factors[f].name;
    return ui::field_text("Strata factors", factor_names_at, d.factor_count, store::name_width, values, factor_labels,
                          start_line, 0, mode);
}

platform::key levels_form(trial_in_hand& in_hand, int factor, int start_line, int mode) {
    // Factors 0, 1 and 2 start at columns 34, 49 and 64. Each blanked area is 15 columns wide, so
    // clearing one form does not touch the next.
    ui::cell at{levels_row, levels_col + 15 * factor};
    ui::blank_area(at, {levels_row + store::trial_level_most + 1, at.col + 14});
    store::trial_definition& d = definition_of(in_hand);
    // Only the upper end is tested; factor must not be negative. A factor beyond the count has had
    // its place blanked by now, which factors_show relies on.
    if (!factor_count_valid(d) || factor >= d.factor_count) return platform::key_none;
    // The frame's title: the factor's name as typed, or its number while it has none.
    char title[24];
    // strnlen keeps the read within the name's width even if no null character ends it. The loop
    // then drops the padding, so a name of blanks only has length 0 and gets a number instead.
    std::size_t length = strnlen(d.factors[factor].name, store::name_width);
    while (length > 0 && d.factors[factor].name[length - 1] == ' ') --length;
    // Numbers shown to the user start at 1, so factor 0 is titled "Factor 1".
    if (length == 0) std::snprintf(title, sizeof title, "Factor %d", factor + 1);
    else std::snprintf(title, sizeof title, "%.*s", static_cast<int>(length), d.factors[factor].name);
    char* values[store::trial_level_most];
    for (int l = 0; l < store::trial_level_most; ++l) values[l] = d.factors[factor].levels[l];
    return ui::field_text(title, at, store::trial_level_most, store::name_width, values, no_labels, start_line, 0,
                          mode);
}

void right_area_clear() { ui::blank_area(right_area_top, right_area_bottom); }

void definition_head_show(trial_in_hand& in_hand) {
    title_form(in_hand, ui::mode_display);
    count_field(in_hand, ui::mode_display);
    names_form(in_hand, 0, ui::mode_display);
    weights_column(in_hand, 0, ui::mode_display);
    method_field(in_hand, ui::mode_display);
    block_sizes_row(in_hand, 0, ui::mode_display);
    factor_count_field(in_hand, ui::mode_display);
}

void factors_show(trial_in_hand& in_hand) {
    factor_names_form(in_hand, 0, ui::mode_display);
    // Runs over every possible factor, not just those in the count: when the count drops from 3 to
    // 1, the forms of the other two are blanked.
    for (int f = 0; f < store::trial_factor_most; ++f) levels_form(in_hand, f, 0, ui::mode_display);
}

// Sets each factor's level_count to the position of its last named level, not to the number of
// names: with the first and third named and the second blank the count is 3. A factor without
// names gets 0.
void levels_counted(store::trial_definition& d) {
    for (store::trial_factor& factor : d.factors) {
        factor.level_count = 0;
        for (int l = 0; l < store::trial_level_most; ++l) {
            bool named = false;
            // A level counts as named if a character other than a blank comes before the null
            // character or the end of the width.
            for (int k = 0; k < store::name_width && factor.levels[l][k] != '\0'; ++k)
                named = named || factor.levels[l][k] != ' ';
            if (named) factor.level_count = l + 1;
        }
    }
}

}  // namespace trials
