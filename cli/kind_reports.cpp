// report_of: the table from each kind's code to the report function of its data set.
#include "cli/kind_reports.h"

#include <cstring>

#include "report/biostat_views.h"
#include "report/decision_report.h"
#include "report/meta_report.h"
#include "report/review_view.h"
#include "report/trial_report.h"

namespace cli {
namespace {

template <class T, void (*write)(const report::sink&, const T&)>
void report_as(const report::sink& out, const void* data) {
    write(out, *static_cast<const T*>(data));
}

void decision_as(const report::sink& out, const void* data) {
    report::decision_report(*static_cast<const store::decision_set*>(data), out);
}

struct kind_entry {
    const char* code;
    kind_report report;
};

const kind_entry reports[] = {
    {"TAB", report_as<store::table_data, report::table_reports>},
    {"PRO", report_as<store::proportion_data, report::proportion_reports>},
    {"MEA", report_as<store::mean_data, report::mean_reports>},
    {"REG", report_as<store::regression_data, report::regression_reports>},
    {"DCS", decision_as},
    {"MET", report_as<store::meta_data, report::meta_reports>},
    {"MEC", report_as<store::mec_data, report::mec_reports>},
    {"MEG", report_as<store::meg_data, report::meg_reports>},
    {"CLI", report_as<store::trial_data, report::trial_reports>},
};

}  // namespace

kind_report report_of(const store::data_kind& kind) {
    for (const kind_entry& k : reports)
        if (std::strcmp(k.code, kind.name) == 0) return k.report;
    return nullptr;
}

std::string check_words(const store::data_check& check) {
    std::string study = "study " + std::to_string(check.study + 1) + ": ";
    switch (check.outcome) {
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
    case store::check_outcome::definition_invalid: return "the trial's definition breaks one of its rules";
    }
    return "these data cannot be analysed";
}

}  // namespace cli
