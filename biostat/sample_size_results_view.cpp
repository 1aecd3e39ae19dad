// The results of a sample-size form on the screen, and the printout of the form with them.
#include <cstring>

#include "biostat/sample_size_layout.h"
#include "ui/field.h"
#include "ui/number_text.h"
#include "ui/screen.h"

namespace biostat {
namespace {

// A field's value as the field shows it, without the underscores of its empty positions.
void value_text(const store::calculator_field& f, const calculator_entries& e, int k, char* out) {
    char text[ui::number_text_size];
    switch (f.kind) {
    case store::field_kind::number: ui::real_text(e.number[k], number_width, text); break;
    case store::field_kind::whole_number: ui::integer_text(e.whole[k], number_width, text); break;
    case store::field_kind::yes_no:
        // An unanswered letter is a blank, which the trimming below turns into an empty text.
        text[0] = e.letter[k];
        text[1] = '\0';
        break;
    }
    // Skips the leading fill, then cuts trailing blanks: "____12 " becomes "12", and a text of
    // nothing but fill becomes empty.
    const char* from = text;
    while (*from == '_' || *from == ' ') ++from;
    std::strcpy(out, from);
    for (std::size_t n = std::strlen(out); n > 0 && out[n - 1] == ' ';) out[--n] = '\0';
}

}  // namespace

void results_show(const form_results& results) {
    // The whole area is blanked first, since a shorter result would otherwise leave the last lines
    // of a longer one below it. With a count of 0 this is all that happens.
    ui::blank_area({first_result_row, 0}, {first_result_row + report::max_result_lines - 1, 79});
    for (int k = 0; k < results.count; ++k) {
        ui::cursor_to(first_result_row + k, 0);
        ui::put_string(results.lines[k]);
    }
}

void sample_size_report(const report::sink& out, store::calculator c, const calculator_entries& e,
                        const form_results& results) {
    const store::calculator_form& form = store::form_of(c);
    report::heading(out, "Sample Size and Power");
    report::date_line(out);
    report::format(out, "\n %s\n\n", form.name);
    // Pads the labels as on the screen: with the fields at column 39 the width is 38, and the
    // blank that begins each printed line stands for column 0.
    const int label_width = field_column(form) - label_column;
    for (int k = 0; k < form.count; ++k) {
        char value[ui::number_text_size];
        value_text(form.fields[k], e, k, value);
        report::format(out, " %-*s%s\n", label_width, form.fields[k].label, value);
    }
    report::put(out, "\n");
    // With no current results the printout ends after the fields.
    for (int k = 0; k < results.count; ++k) report::format(out, "%s\n", results.lines[k]);
}

}  // namespace biostat
