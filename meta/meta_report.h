// The three meta-analysis reports: pooled results, the studies table and the forest plot. Each
// writes to a sink: on the screen under the results screen's key bar, in a file after its own
// heading.
#pragma once
#include <string>

#include "meta/meta_data.h"
#include "meta/meta_statistics.h"
#include "report/report_sink.h"

namespace meta {

inline constexpr int forest_lines = 21;  // screen rows 2 to 22

// A ratio in exactly 5 characters: "%5.2f", "%5.1f", "%5.0f" as it grows, " >1e5" past 99999.5.
std::string ratio_text(double ratio);

// The column of value v on the logarithmic scale from 0.1 (column 33) to 10 (column 77).
int forest_column(double v);

// Line k (0 to 20) of the forest plot, the text of screen row 2 + k, without trailing blanks.
std::string forest_line(const meta_data& data, const meta_result& result, int k);

void meta_pooled_report(const report::sink& out, const meta_data& data, const meta_result& result);
void meta_study_report(const report::sink& out, const meta_data& data, const meta_result& result);
void meta_forest(const report::sink& out, const meta_data& data, const meta_result& result);

}  // namespace meta
