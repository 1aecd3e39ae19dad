// report_of: the table from each kind's code to the report function of its data set.
#include "cli/kind_reports.h"

#include <cstring>

#include "report/agr_report.h"
#include "report/biostat_views.h"
#include "report/decision_report.h"
#include "report/grp_report.h"
#include "report/meta_report.h"
#include "report/mlr_report.h"
#include "report/rate_report.h"
#include "report/review_view.h"
#include "report/roc_report.h"
#include "report/str_report.h"
#include "report/sur_report.h"
#include "report/trial_report.h"

namespace cli {
namespace {

// Gives report functions of different data types the one signature that the table can hold. Each
// pair of type and function makes its own function, which casts the untyped pointer back and
// passes it on. The cast is not checked, so data must really point to a T.
template <class T, void (*write)(const report::sink&, const T&)>
void report_as(const report::sink& out, const void* data) {
    write(out, *static_cast<const T*>(data));
}

// decision_report takes the data first and the sink second, so it does not fit the template above
// and has its own wrapper.
void decision_as(const report::sink& out, const void* data) {
    report::decision_report(*static_cast<const store::decision_set*>(data), out);
}

struct kind_entry {
    const char* code;
    kind_report report;
};

// The type named in an entry must be the one the kind's data pointer leads to. The compiler checks
// that the report function accepts that type, but not that the type belongs to the code, so a
// wrong pairing would build and then misread the data.
const kind_entry reports[] = {
    {"TAB", report_as<store::table_data, report::table_reports>},
    {"PRO", report_as<store::proportion_data, report::proportion_reports>},
    {"MEA", report_as<store::mean_data, report::mean_reports>},
    {"REG", report_as<store::regression_data, report::regression_reports>},
    {"DCS", decision_as},
    {"MET", report_as<store::meta_data, report::meta_reports>},
    {"MEC", report_as<store::mec_data, report::mec_reports>},
    {"MEG", report_as<store::meg_data, report::meg_reports>},
    {"GRP", report_as<store::grp_data, report::grp_reports>},
    {"SUR", report_as<store::sur_data, report::sur_reports>},
    {"AGR", report_as<store::agr_data, report::agr_reports>},
    {"STR", report_as<store::str_data, report::str_reports>},
    {"ROC", report_as<store::roc_data, report::roc_reports>},
    {"RAT", report_as<store::rate_data, report::rate_reports>},
    {"MLR", report_as<store::mlr_data, report::mlr_reports>},
    {"CLI", report_as<store::trial_data, report::trial_reports>},
};

}  // namespace

kind_report report_of(const store::data_kind& kind) {
    // The codes are compared as text and in the same case; the first entry that matches is taken.
    for (const kind_entry& k : reports)
        if (std::strcmp(k.code, kind.name) == 0) return k.report;
    // A kind without an entry gives nullptr, so the result must be tested before it is called.
    return nullptr;
}

// Turns the outcome of a check into words without looking at the data again. The one index
// check.study counts from 0 and means a study, row, patient, group, stratum or column, depending
// on the outcome; the words count from 1, so an index of 2 reads "study 3: " or "row 3: ".
std::string check_words(const store::data_check& check) {
    // The four openings are built on every call, before the outcome is known. For an outcome about
    // the whole data set the index is not used in the words, so its value does not matter there.
    std::string study = "study " + std::to_string(check.study + 1) + ": ";
    std::string row = "row " + std::to_string(check.study + 1) + ": ";
    std::string patient = "patient " + std::to_string(check.study + 1) + ": ";
    std::string group = "group " + std::to_string(check.study + 1) + ": ";
    switch (check.outcome) {
    // Success has words too, so a caller may pass any check, not just one that failed.
    case store::check_outcome::complete: return "the data are complete";
    case store::check_outcome::incomplete: return "these data are incomplete";
    case store::check_outcome::negative_count: return "a count is negative";
    case store::check_outcome::unpaired_observation: return "some pairs have only one observation";
    case store::check_outcome::unpaired_point: return "at least one X has no Y, or a Y no X";
    case store::check_outcome::group_without_patients: return study + "a group has no patients";
    case store::check_outcome::events_out_of_range:
        return study + "the number of events must lie between 0 and the number of patients";
    case store::check_outcome::too_few_patients: return study + "each group needs at least 2 patients";
    case store::check_outcome::sd_not_positive: return study + "each SD must be above 0";
    case store::check_outcome::ratio_not_positive: return study + "a ratio and its limits must be above 0";
    case store::check_outcome::limits_out_of_order: return study + "lower <= estimate <= upper is needed";
    case store::check_outcome::limits_equal: return study + "the two limits must differ";
    case store::check_outcome::too_few_values:
        // Here the group is the subject of the sentence, so the opening with a colon is not used:
        // an index of 1 gives "group 2 has fewer than 2 values".
        return "group " + std::to_string(check.study + 1) + " has fewer than 2 values";
    case store::check_outcome::row_incomplete: return row + "a time, an event (1 or 0) and a group are needed";
    case store::check_outcome::negative_time:
        // The sign of the index tells two faults apart. An index of 0 or more is a row of the
        // data, so 0 gives "row 1: the time is below 0"; a negative one means the list of times at
        // which survival is reported.
        return check.study >= 0 ? row + "the time is below 0" : "a time at which survival is reported is below 0";
    // The index is the row where the extra group turns up, not the number of the group. The limit
    // of 5 is plain text, as are the other limits in these messages, so a limit changed in the
    // checks must be changed here as well.
    case store::check_outcome::too_many_groups: return row + "a sixth group; at most 5 groups can be compared";
    case store::check_outcome::empty_table: return "the table holds no pairs";
    case store::check_outcome::empty_stratum:
        // All four counts must be 0 for these words to be true; a stratum with some zeros is not
        // what they describe.
        return "stratum " + std::to_string(check.study + 1) + ": its four counts are all 0";
    case store::check_outcome::status_not_binary: return patient + "the status must be 0 or 1";
    case store::check_outcome::test_value_missing: return patient + "the value of test A is missing";
    // This and the next message concern the patients as a whole, so they name no patient, unlike
    // the two before them.
    case store::check_outcome::no_cases: return "no patient has status 1: the condition must be present in some";
    case store::check_outcome::no_controls: return "no patient has status 0: the condition must be absent in some";
    case store::check_outcome::events_not_whole: return group + "events must be a whole number from 0 to 9999999";
    case store::check_outcome::person_time_not_positive: return group + "the person-time must be above 0";
    case store::check_outcome::multiplier_not_allowed: return "the rates are per 1, 100, 1000, 10000 or 100000";
    case store::check_outcome::unnamed_variable: return "column " + std::to_string(check.study + 1) + " has no name";
    case store::check_outcome::duplicate_name:
        // The index is that of the later of the two columns: 3 gives "column 4", and the column it
        // repeats is not named.
        return "column " + std::to_string(check.study + 1) + " has the name of a column before it";
    case store::check_outcome::outcome_not_numeric: return row + "the outcome is not a number";
    case store::check_outcome::outcome_not_binary: return row + "the outcome of a logistic model must be 0 or 1";
    case store::check_outcome::too_many_levels:
        return "column " + std::to_string(check.study + 1) + ": a categorical predictor has at most 8 levels";
    case store::check_outcome::too_few_rows:
        // Rows with a missing cell do not count. For a model with 4 parameters the words ask for
        // at least 5 complete rows.
        return "fewer rows without a missing cell than the model's parameters and one more";
    case store::check_outcome::definition_invalid: return "the trial's definition breaks one of its rules";
    }
    // Reached only by an outcome that the switch does not name. As there is no default label, a
    // compiler that checks switches over enumerations can point out a new outcome that still needs
    // its words.
    return "these data cannot be analysed";
}

}  // namespace cli
