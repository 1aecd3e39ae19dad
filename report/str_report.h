// The report of stratified 2 x 2 tables: the table of the strata (each stratum's counts with its
// odds ratio, and for a cohort its risk ratio), then the pooled estimates and the tests (crude and
// Mantel-Haenszel odds ratios, the conditional exact odds ratio, for a cohort the Mantel-Haenszel
// risk ratio and risk difference; the Mantel-Haenszel, exact and Breslow-Day tests).
#pragma once

#include "report/estimate_lines.h"
#include "report/report_sink.h"
#include "stats/stratified.h"
#include "store/str_data.h"

namespace report {

// The strata analysed once, for every view.
struct str_analysis {
    const store::str_data* set = nullptr;
    stats::stratified_measures measures{};
};
void str_analyse(const store::str_data& data, str_analysis& in);

// Which ratio the table of the strata shows beside each stratum's counts.
enum class stratum_ratio { odds_ratio, risk_ratio };

// The table of the strata: a line per stratum (its name in full, its four counts, its ratio with
// Woolf's or Katz's limits, "*" where 0.5 was added to every cell) and the collapsed table last.
void str_strata_view(const sink& out, const str_analysis& in, stratum_ratio ratio);

// The pooled estimates and the tests, each line in the layout of estimate_line.h, and the lines
// that name the strata with an expected count below 5 and those left out of a measure.
estimate_text stratified_lines(const stats::stratified_measures& m);
void str_pooled_view(const sink& out, const str_analysis& in);

// Every view as F4 prints it, after its heading: the strata by odds ratio, by risk ratio (a
// cohort only), the pooled results.
void str_reports(const sink& out, const store::str_data& data);

}  // namespace report
