// The fields of the trial's definition, each drawn at its place and edited there: the left column
// holds the title, the number of treatments and their names and weights; the right one the
// method, the block sizes, the number of strata factors and, under them, the factors' names and
// levels (or, while a patient is identified, the patient's fields). Rows and columns 0-based.
#pragma once

#include "platform/key_codes.h"
#include "trials/trial_state.h"
#include "ui/screen.h"

namespace trials {

// Where the right column's lower part begins (the factors, or the patient's fields).
inline constexpr ui::cell right_area_top{9, 34};
inline constexpr ui::cell right_area_bottom{22, 78};
inline constexpr ui::cell patient_form_at{9, 37};

// Each gives the key that ended the edit (mode ui::mode_edit) or key_none (ui::mode_display, or a
// field not on the screen now: names and weights without a valid number of treatments, block
// sizes without permuted blocks, factors beyond their number).
platform::key title_form(trial_in_hand& in_hand, int mode);
platform::key count_field(trial_in_hand& in_hand, int mode);
platform::key names_form(trial_in_hand& in_hand, int start_line, int mode);
// One weight field per treatment: Up and Down (Enter) move between them, leaving above the first
// and below the last; a weight outside 1 to 9 is refused in a box and edited again.
platform::key weights_column(trial_in_hand& in_hand, int start_line, int mode);
// The method's letter and its name beside it; S, B or M (either case) only, else a box.
platform::key method_field(trial_in_hand& in_hand, int mode);
// Four block sizes of two digits: Left and Right move between them, Enter to the next; each empty
// or 1 to 99.
platform::key block_sizes_row(trial_in_hand& in_hand, int start_place, int mode);
platform::key factor_count_field(trial_in_hand& in_hand, int mode);
platform::key factor_names_form(trial_in_hand& in_hand, int start_line, int mode);
// The six level lines of the factor (from 0), its name as the frame's title.
platform::key levels_form(trial_in_hand& in_hand, int factor, int start_line, int mode);

// Blanks the right column's lower part.
void right_area_clear();

// Every field of the left column and of the right column's upper rows, display only.
void definition_head_show(trial_in_hand& in_hand);
// The factors' names and levels under them, display only.
void factors_show(trial_in_hand& in_hand);

// Whether the number of treatments and of factors are in their ranges.
bool treatment_count_valid(const store::trial_definition& definition);
bool factor_count_valid(const store::trial_definition& definition);

// Each factor's number of levels: up to its last level with a name.
void levels_counted(store::trial_definition& definition);

}  // namespace trials
