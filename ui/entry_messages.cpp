// The "ERROR" boxes of the entry screens.
#include "ui/entry_messages.h"

#include "ui/box.h"

namespace ui {

void error_box(const char* line1, const char* line2, const char* line3) {
    const char* lines[] = {line1, line2, line3};
    // Counting 2 keeps a null third pointer from being drawn as an empty row.
    ui::message_box("ERROR", line3 == nullptr ? 2 : 3, lines);
}

void incomplete_message() {
    // The box starts its lines at one column, so leading spaces do the centring: 33 characters
    // under 39 need 3.
    error_box("The data entered so far are incomplete.", "   The analysis cannot be performed.");
}

bool check_passed(const store::data_check& check) {
    switch (check.outcome) {
    case store::check_outcome::complete: return true;
    case store::check_outcome::incomplete: incomplete_message(); return false;
    case store::check_outcome::negative_count:
        error_box("Counts cannot be negative.", "   The analysis cannot be performed.");
        return false;
    case store::check_outcome::unpaired_observation:
        error_box("The data entered so far are incomplete:", " some pairs have only one observation.",
                  "  A paired t-test cannot be computed.");
        return false;
    case store::check_outcome::unpaired_point:
        error_box("The data entered so far are incomplete:", "At least one X has no Y, or vice-versa.",
                  "Linear regression cannot be performed.");
        return false;
    // An outcome without a case above, including one added later, is refused here with no box, so
    // the caller has to tell the user.
    default: return false;
    }
}

}  // namespace ui
