// The Cochran-Mantel-Haenszel results screen: the strata with their odds ratios (and, for a
// cohort, F6 with their risk ratios), F8 the pooled estimates and the tests; the strata analysed
// once.
#include "biostat/biostat_screens.h"
#include "biostat/percent_views.h"
#include "report/str_report.h"
#include "ui/results_hint.h"

namespace biostat {
namespace {

const report::str_analysis& analysis_of(void* results) { return *static_cast<const report::str_analysis*>(results); }

void odds_ratios(const report::sink& out, void* results) {
    report::str_strata_view(out, analysis_of(results), report::stratum_ratio::odds_ratio);
}
void risk_ratios(const report::sink& out, void* results) {
    report::str_strata_view(out, analysis_of(results), report::stratum_ratio::risk_ratio);
}
void pooled(const report::sink& out, void* results) { report::str_pooled_view(out, analysis_of(results)); }

constexpr const char* analysis = "Cochran-Mantel-Haenszel";
constexpr const char* pooled_offer = "<F8>=Pooled estimates and tests with 95% confidence limits";
constexpr const char* pooled_bar = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Strata";
constexpr auto f5 = platform::key_f5;
constexpr auto f6 = platform::key_f6;
constexpr auto f8 = platform::key_f8;

// A cohort: the strata by odds ratio (0), by risk ratio (1), the pooled view (2).
const ui::results_view cohort_views[] = {
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Risk ratios  <F8>=Pooled",
     pooled_offer,
     odds_ratios,
     odds_ratios,
     {{f6, 1}, {f8, 2}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Odds ratios  <F8>=Pooled",
     pooled_offer,
     risk_ratios,
     risk_ratios,
     {{f5, 0}, {f8, 2}}},
    {pooled_bar, nullptr, pooled, pooled, {{f8, 0}}},
};

// A case-control study: the strata by odds ratio (0), the pooled view (1).
const ui::results_view case_control_views[] = {
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Pooled", pooled_offer, odds_ratios, odds_ratios, {{f8, 1}}},
    {pooled_bar, nullptr, pooled, pooled, {{f8, 0}}},
};

const ui::results_screen cohort_screen{analysis, "cmh.hlp",        "STR",  cohort_views, 3, true,
                                       false,    ui::results_hint, nullptr};
const ui::results_screen case_control_screen{analysis, "cmh.hlp",        "STR",  case_control_views, 2, true,
                                             false,    ui::results_hint, nullptr};

}  // namespace

ui::results_outcome str_results(void* data, const store::catalogue_record& record) {
    const store::str_data& strata = *static_cast<const store::str_data*>(data);
    report::str_analysis in;
    report::str_analyse(strata, in);
    const ui::results_screen& screen = strata.design == store::str_cohort ? cohort_screen : case_control_screen;
    return ui::results_run(screen, &in, record.number);
}

}  // namespace biostat
