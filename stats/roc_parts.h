// The pieces of the ROC analysis shared between its files: DeLong's placement values (for one
// test and the comparison of two) and the cut-offs of one test.
#pragma once
#include <vector>

#include "stats/roc.h"

namespace stats {

// +1, or -1 for lower_positive: values times it point to the condition when higher.
double roc_sign(roc_direction direction);

// The placements of every case and every control (neither group empty), each in the order given:
// a case's is the share of controls below it, a control's the share of cases above it, ties
// counted one half. Each group sorted once, then one walk through the two: n log n in all.
struct roc_placements {
    std::vector<double> cases, controls;
};
roc_placements placements_of(const std::vector<double>& cases, const std::vector<double>& controls);

double mean_of(const std::vector<double>& x);

// sum (x_i - mean_x) (y_i - mean_y) / (n - 1).
double sample_covariance(const std::vector<double>& x, double mean_x, const std::vector<double>& y, double mean_y);

// Every distinct value of one test as a cut-off, ascending on the test's own scale. `cases` and
// `controls` sorted ascending on the scale where higher points to the condition, neither empty.
std::vector<roc_cutoff> roc_cutoffs(const std::vector<double>& cases, const std::vector<double>& controls,
                                    roc_direction direction);

// The table's rows (every cut-off up to 20 of them, otherwise 20 chosen as roc.h says) from all
// of them, and the curve's points.
std::vector<roc_cutoff> roc_table(const std::vector<roc_cutoff>& cutoffs, const std::vector<double>& cases,
                                  const std::vector<double>& controls, roc_direction direction);
std::vector<roc_point> roc_curve(const std::vector<roc_cutoff>& cutoffs, int controls, roc_direction direction);

}  // namespace stats
