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
    unnamed_variable,        // multiple regression: a column with cells has no name (study: the column)
    duplicate_name,          // multiple regression: a name is that of a column before it (study: the column)
    outcome_not_numeric,     // multiple regression: an outcome that is no number (study: the row)
    outcome_not_binary,      // multiple regression: a logistic outcome other than 0 or 1 (study: the row)
    too_many_levels,         // multiple regression: a predictor of more than 8 levels (study: the column)
    too_few_rows,            // multiple regression: fewer complete rows than parameters + 1
};

struct data_check {
    check_outcome outcome = check_outcome::complete;
    int study = -1;  // the study (from 0) the outcome is about, or -1

    bool complete() const { return outcome == check_outcome::complete; }
};

}  // namespace store
