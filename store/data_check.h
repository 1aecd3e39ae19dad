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
    definition_invalid,      // a trial's definition breaks a rule (store::trial_definition_checked says which)
};

struct data_check {
    check_outcome outcome = check_outcome::complete;
    int study = -1;  // the study (from 0) the outcome is about, or -1

    bool complete() const { return outcome == check_outcome::complete; }
};

}  // namespace store
