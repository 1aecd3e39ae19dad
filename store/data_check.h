// Whether a data set can be analysed: the checks of every kind as pure functions that return a
// named outcome and, where it matters, the study it is about. The entry screens show the outcome
// in their own boxes; the command line says it in its own words.
#pragma once

namespace store {

enum class check_outcome {
    complete,
    incomplete,              // a number is missing, or the groups or studies are not set
    negative_count,          // a count of a table or proportion is below 0
    unpaired_observation,    // paired means: a pair has only one observation
    unpaired_point,          // regression: an X has no Y, or a Y no X
    group_without_patients,  // a study's group has no patients
    events_out_of_range,     // a study's events are below 0 or above its patients
    too_few_patients,        // a study's group has fewer than 2 patients
    sd_not_positive,         // a study's SD is not above 0
    ratio_not_positive,      // a study's ratio or a limit of it is not above 0
    limits_out_of_order,     // a study's estimate does not lie between its limits
    limits_equal,            // a study's two limits are the same
    too_few_values,          // a group of several groups has fewer than 2 values (study: the group)
    row_incomplete,          // survival: a row lacks its time, its event or its group (study: the row)
    negative_time,           // survival: a time below 0 (study: the row, or -1 - k for reporting time k)
    too_many_groups,         // survival: a sixth group (study: its first row)
    empty_table,             // a paired table counts no pairs
    empty_stratum,           // a stratum's four counts are all 0 (the study field names the stratum)

    // ROC curves (study: the patient's row) and incidence rates (study: the group).
    status_not_binary,         // a patient's status is not 0 or 1
    test_value_missing,        // a patient has no value of test A
    no_cases,                  // no patient has status 1
    no_controls,               // no patient has status 0
    events_not_whole,          // a group's events are not a whole number from 0 to 9,999,999
    person_time_not_positive,  // a group's person-time is not above 0
    multiplier_not_allowed,    // the multiplier of the rates is not 1, 100, 1000, 10000 or 100000

    // Multiple regression (study: the column or the row, as each says).
    unnamed_variable,     // a column with cells has no name (the column)
    duplicate_name,       // a name is that of a column before it (the column)
    outcome_not_numeric,  // an outcome that is no number (the row)
    outcome_not_binary,   // a logistic model's outcome other than 0 or 1 (the row)
    too_many_levels,      // a categorical predictor of more than 8 levels (the column)
    too_few_rows,         // fewer rows without a missing cell than parameters + 1

    // Clinical trials.
    definition_invalid,  // a trial's definition breaks a rule (store::trial_definition_checked says which)
};

struct data_check {
    check_outcome outcome = check_outcome::complete;
    int study = -1;  // the study or stratum (from 0) the outcome is about, or -1

    bool complete() const { return outcome == check_outcome::complete; }
};

}  // namespace store
