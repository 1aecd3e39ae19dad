// The pieces of a sample-size form: its defaults, its fields on the screen, the values handed to
// the calculator, the result lines on the screen and the printout.
#pragma once

#include "biostat/sample_size_screens.h"
#include "platform/key_codes.h"
#include "report/report_sink.h"

namespace biostat {

// Screen positions, 0-based: field k on row first_field_row + k, its label from label_column, the
// result lines from row first_result_row with their first character in column 0.
inline constexpr int first_field_row = 3;
inline constexpr int first_result_row = 15;
inline constexpr int label_column = 1;
inline constexpr int number_width = 10;

// The defaults of the form's fields, the first time it opens.
void entries_start(store::calculator c, calculator_entries& e);

// The fields' column: 39, or one blank after the form's longest label when that reaches it.
int field_column(const store::calculator_form& form);

// The patients field of a form where the power is given: not edited, it shows the number
// computed.
bool field_skipped(store::calculator c, const calculator_entries& e, int field);

// Draws field k's label and runs its field in mode (ui::mode_edit or ui::mode_display); gives
// the field's key.
platform::key form_field(store::calculator c, calculator_entries& e, int k, int mode);

bool same_value(const calculator_entries& a, const calculator_entries& b, int k);

// The values as the check and the calculation take them: a letter other than Y or N gives a
// value that no letter field allows.
store::form_values values_of(store::calculator c, const calculator_entries& e);

struct form_results {
    int count;
    char lines[report::max_result_lines][report::result_line_size];
};

// Puts the results on the screen from first_result_row; with no lines, blanks that area.
void results_show(const form_results& results);

// The printout: the heading, the date line, the calculator's name, a line per field, the results.
void sample_size_report(const report::sink& out, store::calculator c, const calculator_entries& e,
                        const form_results& results);

}  // namespace biostat
