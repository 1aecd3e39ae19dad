// What the figures of `corvale plot` are drawn from: the plain inputs of figure/ made from a data
// set and the results its reports compute (report/), one function a figure, and the number texts
// the figures print.
#pragma once
#include <string>

#include "figure/forest_figure.h"
#include "figure/funnel_figure.h"
#include "figure/roc_figure.h"
#include "figure/scatter_figure.h"
#include "figure/survival_figure.h"
#include "report/biostat_views.h"
#include "report/meta_report.h"
#include "report/review_view.h"
#include "report/roc_report.h"
#include "report/sur_report.h"

namespace cli {

// A number as the figures print an estimate: two decimals (0.75, 12.30), two significant digits
// below 0.1 in size (0.047), the rules of the estimate lines (report::estimate_number) from
// 100000 on and below 0.0001 (1.000e-05); "infinity" for an infinite value, "-" for none; never
// "-0.00".
std::string figure_number(double v);
// "0.75 (0.52, 1.08)".
std::string figure_estimate(double estimate, double lower, double upper);
// A weight in percent, "12.3%".
std::string figure_weight(double percent);

// The scatter plot of the pairs with the fitted line, its 95% confidence band across the points'
// range, the variables' names on the axes and the line's equation with r².
figure::scatter_input regression_figure(const report::regression_analysis& a);

// The Kaplan-Meier curves of each group with their censorings, their 95% limits when limits is
// set, the follow-up of every patient for the numbers at risk, and the log-rank P of two groups or
// more. The analysis must be of a data set that passed its check.
figure::survival_input survival_figure(const report::sur_analysis& a, bool limits);

// The forest plots: the rows of the report's forest plot (report::meta_forest_plot and
// report::review_forest_plot: 2 x 2 counts as Mantel-Haenszel odds ratios, means and published
// estimates by REML random effects), each study with its data columns, each subgroup under its
// name with its diamond and heterogeneity line, the pooled diamond, and the lines of
// heterogeneity, of the test for overall effect and of the test for subgroup differences.
figure::forest_input meta_forest_figure(const report::meta_analysis& a);
figure::forest_input mec_forest_figure(const store::mec_data& data, const report::review_view& v);
figure::forest_input meg_forest_figure(const report::review_view& v);

// The funnel plots of the report's funnel plot (report::meta_funnel_input and
// report::review_funnel_input): each study's effect against its standard error, the fixed-effect
// estimate with its pseudo 95% limits, and the studies trim-and-fill adds.
figure::funnel_input meta_funnel_figure(const report::meta_analysis& a);
figure::funnel_input review_funnel_figure(const report::review_view& v);

// The ROC curves of each test of the report's analysis (one or two), the area with DeLong's
// limits of each in the legend, and each test's Youden cut-off marked on its curve.
figure::roc_input roc_figure(const report::roc_analysis& a);

}  // namespace cli
