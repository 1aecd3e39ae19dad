// The sample-size calculators as tables for their forms: the fields with their defaults, ranges
// and messages, the check and the calculation from the values typed.
#pragma once

#include "stats/sample_size.h"

namespace store {

enum class calculator { two_proportions, two_means, one_mean, case_control, time_to_event, precision };

enum class field_kind { number, whole_number, yes_no };

// What a field is to the check and the calculation beyond its own range: one of the fields most
// forms share, or one of the calculator's own (own; difference, the difference to detect, which a
// margin lets be 0).
enum class field_role { own, alpha, power, patients, difference, margin, one_sided, dropout };

// A value is allowed when low <= value <= high (an open end left out), it is not the excluded
// value (where excludes is set), and a whole_number field holds a whole number. Only a
// may_be_empty field may be left empty.
struct calculator_field {
    const char* label;
    const char* initial;  // shown when the form first opens; "" for an empty field
    field_kind kind;
    double low;
    double high;
    bool low_open;
    bool high_open;
    bool excludes;
    double excluded;
    bool may_be_empty;
    const char* message[2];  // the two lines of the "ERROR" box when the value is not allowed
    field_role role = field_role::own;
};

struct calculator_form {
    const char* name;  // the title of the form and the calculator's name on the printout
    int count;
    const calculator_field* fields;
};

const calculator_form& form_of(calculator c);

// Every calculator but the precision of a proportion begins with these three fields. With the
// power empty the patients field is required; otherwise it is skipped and shows the patients
// computed (computed_patients). The significance level is two-sided unless the one-sided field
// says Y; a non-inferiority margin (two proportions, two means) may be left empty for none; the
// dropout (every calculator) enlarges the patients needed.
inline constexpr int alpha_field = 0;
inline constexpr int power_field = 1;
inline constexpr int patients_field = 2;
inline constexpr int max_fields = 10;

// The place of the calculator's field with that role, or -1 when its form has none.
int field_of(calculator c, field_role role);

// Row 24 while the walk passes the patients field that the power given skips.
inline constexpr const char* patients_skipped_text =
    " Computed for the power given: empty the Power field (Del) to type a number.";

// The values typed, in the order of the form's fields; a yes_no field holds 1 for Y, 0 for N.
struct form_values {
    double value[max_fields];
    bool empty[max_fields];
};

bool power_asked(calculator c, const form_values& v);  // the power field is empty

// Whether the form has a margin and it was given.
bool margin_given(calculator c, const form_values& v);

// The fields in their order, each against its range; then, at the field they concern, the
// proportions that must differ (without a margin), the margin that must differ from the expected
// difference and the correction that cannot go with it, and patients that must remain after the
// dropout when the power is asked.
struct field_problem {
    int field;  // the first field whose value is not allowed, or -1 when all are
    const char* message[2];
};
field_problem check_form(calculator c, const form_values& v);

// The results of values that check_form allowed: with the dropout, the patients enrolled; the
// power asked for that of the patients who remain of those typed.
stats::sample_size_result calculate(calculator c, const form_values& v);
long long computed_patients(calculator c, const stats::sample_size_result& r);

}  // namespace store
