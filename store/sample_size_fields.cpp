// The fields of the sample-size calculators: labels, defaults, allowed ranges and messages.
#include <cmath>

#include "store/sample_size_form.h"

namespace store {
namespace {

// Holds the forms of the sample-size calculators as constant tables. Fields that recur are shared
// constants or come from small constexpr functions that fix the range and take the label and
// message. Arrays put the fields in form order, and forms lists those arrays by calculator;
// form_of picks one by the calculator's number, and field_of searches it for a role. The order
// within an array is more than display, since the check and the calculation read many fields by
// their place.
constexpr double none = 0.0;
// Used only at open ends, so that every finite value passes that end and an infinite one does not.
constexpr double unbounded = INFINITY;
constexpr const char* between_0_and_1 = "between 0 and 1, both excluded. Retry.";

// The entries are positional: after the kind come low, high, low_open, high_open, excludes,
// excluded and may_be_empty. Both ends are closed here, so 0.0001 and 0.5 are themselves allowed.
// Where excludes is false, none only fills the place and is not compared.
constexpr calculator_field alpha = {"Significance level",
                                    "0.05",
                                    field_kind::number,
                                    0.0001,
                                    0.5,
                                    false,
                                    false,
                                    false,
                                    none,
                                    false,
                                    {"Significance level must be between", "0.0001 and 0.5. Retry."},
                                    field_role::alpha};
// May be empty because an empty power is the request to compute it. The initial 0.80 means that a
// form opens asking for the patients instead.
constexpr calculator_field power = {"Power",
                                    "0.80",
                                    field_kind::number,
                                    0.5,
                                    0.9999,
                                    false,
                                    false,
                                    false,
                                    none,
                                    true,
                                    {"Power must be between 0.5 and 0.9999,", "or empty to compute the power. Retry."},
                                    field_role::power};
// The patients of the power asked: group 1, the patients (pairs) of one group, or the cases.
constexpr calculator_field patients(const char* label, const char* first_line) {
    // It starts empty yet may not be left empty; the two agree because check_form skips this field
    // while a power is given. The least value, 2, is also what check_form wants to remain after
    // the dropout.
    return {label,
            "",
            field_kind::whole_number,
            2,
            stats::max_patients,
            false,
            false,
            false,
            none,
            false,
            {first_line, "between 2 and 1000000000. Retry."},
            field_role::patients};
}
constexpr calculator_field group_1 = patients("Patients in group 1", "Patients in group 1 must be a whole number");
// No role is given, so it is own and is reached by place: x[5] for two proportions and two means,
// x[4] for time to event.
constexpr calculator_field group_ratio = {
    "Patients in group 2 per patient in group 1",
    "1",
    field_kind::number,
    0.1,
    10,
    false,
    false,
    false,
    none,
    false,
    {"Patients in group 2 per patient in group 1", "must be between 0.1 and 10. Retry."}};
// The range alone would let 0.5 through; it is the kind that makes allowed accept nothing but 0
// and 1.
constexpr calculator_field yes_no(const char* label, const char* initial, const char* first_line, field_role role) {
    return {label, initial, field_kind::yes_no, 0, 1, false, false, false, none, false, {first_line, "Y or N. Retry."},
            role};
}
// Starts as Y, so a margin typed for two proportions is refused until this is changed to N.
constexpr calculator_field correction =
    yes_no("Continuity correction (Y/N)", "Y", "Continuity correction (Y/N) must be", field_role::own);
constexpr calculator_field one_sided =
    yes_no("One-sided test (Y/N)", "N", "One-sided test (Y/N) must be", field_role::one_sided);
// The upper end is open because with a proportion lost of 1 nobody would remain.
constexpr calculator_field dropout = {"Dropout (proportion lost)",
                                      "0",
                                      field_kind::number,
                                      0,
                                      1,
                                      false,
                                      true,
                                      false,
                                      none,
                                      false,
                                      {"Dropout (proportion lost) must be at", "least 0 and below 1. Retry."},
                                      field_role::dropout};
// Having no margin is said by an empty field, so 0 is excluded. The ends are open because the
// difference of two proportions that each lie strictly between 0 and 1 lies strictly between -1
// and 1.
constexpr calculator_field proportions_margin = {
    "Non-inferiority margin",
    "",
    field_kind::number,
    -1,
    1,
    true,
    true,
    true,
    0.0,
    true,
    {"Non-inferiority margin must be empty or", "between -1 and 1, not 0. Retry."},
    field_role::margin};
// A difference of means has no natural limit, so any finite margin but 0 is allowed, with either
// sign.
constexpr calculator_field means_margin = {"Non-inferiority margin",
                                           "",
                                           field_kind::number,
                                           -unbounded,
                                           unbounded,
                                           true,
                                           true,
                                           true,
                                           0.0,
                                           true,
                                           {"Non-inferiority margin must be empty", "or different from 0. Retry."},
                                           field_role::margin};

// Both 0 and 1 are refused. The role stays own, so the two proportions of one form can be told
// apart only by their place.
constexpr calculator_field proportion(const char* label, const char* first_line) {
    return {label, "", field_kind::number, 0, 1, true, true, false, none, false, {first_line, between_0_and_1}};
}
// The role lets check_form waive the excluded 0 when a margin is given. The form for one mean has
// no margin, so there 0 is refused in every case.
constexpr calculator_field difference = {"Difference to detect",
                                         "",
                                         field_kind::number,
                                         -unbounded,
                                         unbounded,
                                         true,
                                         true,
                                         true,
                                         0.0,
                                         false,
                                         {"Difference to detect must be", "different from 0. Retry."},
                                         field_role::difference};
// The open lower end refuses 0, so a standard deviation is always above it.
constexpr calculator_field positive(const char* label, const char* first_line, const char* second_line) {
    return {label, "", field_kind::number, 0, unbounded, true, true, false, none, false, {first_line, second_line}};
}
// A ratio of 1 is no effect, as a difference of 0 is, so it is excluded while 0.5 and 2 both pass.
// The role is own, so no margin waives this.
constexpr calculator_field ratio_to_detect(const char* label, const char* first_line) {
    return {label,
            "",
            field_kind::number,
            0,
            unbounded,
            true,
            true,
            true,
            1.0,
            false,
            {first_line, "greater than 0 and not 1. Retry."}};
}

// Counted from 0, the proportions stand at 3 and 4, the ratio at 5 and the correction at 6, and
// other functions use these numbers. The margin must stay behind the proportions and the
// correction, and the dropout behind the patients, because their rules read those earlier values
// as already checked. The ten fields fill max_fields.
constexpr calculator_field two_proportions_fields[] = {
    alpha,
    power,
    group_1,
    proportion("Proportion with the event, group 1", "Proportion with the event, group 1 must be"),
    proportion("Proportion with the event, group 2", "Proportion with the event, group 2 must be"),
    group_ratio,
    correction,
    proportions_margin,
    one_sided,
    dropout};
// Place 6 is the margin here and not a correction, so margin_problem looks at the correction only
// for two proportions.
constexpr calculator_field two_means_fields[] = {
    alpha,
    power,
    group_1,
    difference,
    positive("Standard deviation (common)", "Standard deviation (common) must be", "greater than 0. Retry."),
    group_ratio,
    means_margin,
    one_sided,
    dropout};
// Without a margin field, field_of gives -1 for that role and margin_given is false.
constexpr calculator_field one_mean_fields[] = {
    alpha,
    power,
    patients("Patients (or pairs)", "Patients (or pairs) must be a whole number"),
    difference,
    positive("Standard deviation (of the differences)", "Standard deviation (of the differences)",
             "must be greater than 0. Retry."),
    one_sided,
    dropout};
// calculate reads places 3 to 6 as the proportion exposed, the odds ratio, the controls per case
// and the correction.
constexpr calculator_field case_control_fields[] = {
    alpha,
    power,
    patients("Cases", "Cases must be a whole number"),
    proportion("Proportion of controls exposed", "Proportion of controls exposed must be"),
    ratio_to_detect("Odds ratio to detect", "Odds ratio to detect must be"),
    {"Controls per case",
     "1",
     field_kind::number,
     0.1,
     10,
     false,
     false,
     false,
     none,
     false,
     {"Controls per case must be", "between 0.1 and 10. Retry."}},
    correction,
    one_sided,
    dropout};
constexpr calculator_field time_to_event_fields[] = {
    alpha,       power,
    group_1,     ratio_to_detect("Hazard ratio to detect", "Hazard ratio to detect must be"),
    group_ratio, proportion("Proportion of patients with an event", "Proportion of patients with an event must be"),
    one_sided,   dropout};
// Has no significance level, power or patients, so alpha_field, power_field and patients_field
// must not be used on it: place 1 is the half-width and place 2 the dropout.
constexpr calculator_field precision_fields[] = {
    proportion("Expected proportion", "Expected proportion must be"),
    {"Margin (half-width of the 95% interval)",
     "",
     field_kind::number,
     0,
     0.5,
     true,
     true,
     false,
     none,
     false,
     {"Margin (half-width of the 95% interval)", "must be between 0 and 0.5, both excluded. Retry."}},
    dropout};

// The count n is deduced from the array, so it cannot disagree with the number of fields.
template <int n>
constexpr calculator_form form(const char* name, const calculator_field (&fields)[n]) {
    // form_values has max_fields places, so a longer form would run past its arrays.
    static_assert(n <= max_fields);
    return {name, n, fields};
}

// Must follow the order of the calculator enumeration: time_to_event has the number 4 and so needs
// the fifth entry.
constexpr calculator_form forms[] = {
    form("Two proportions", two_proportions_fields),        form("Two means", two_means_fields),
    form("One mean or paired means", one_mean_fields),      form("Case-control study", case_control_fields),
    form("Time to event (log-rank)", time_to_event_fields), form("Precision of a proportion", precision_fields),
};

}  // namespace

// The calculator's number is the index, so c must be one of the six named values.
const calculator_form& form_of(calculator c) { return forms[static_cast<int>(c)]; }

// Gives the first match. Apart from own, a role occurs at most once in a form, so only for own
// would the answer be ambiguous.
int field_of(calculator c, field_role role) {
    const calculator_form& form = form_of(c);
    for (int k = 0; k < form.count; ++k)
        if (form.fields[k].role == role) return k;
    return -1;
}

}  // namespace store
