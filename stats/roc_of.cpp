// The ROC analysis of one test: the area under the empirical curve with DeLong's limits, as
// pROC's ci.auc(roc(status, value, direction = ...), method = "delong"); the Youden cut-off with
// Clopper-Pearson limits of its sensitivity and specificity; the table and the curve.
//
// The area is the mean placement of the cases (roc_placements.cpp); its variance
//   var = s10^2 / m + s01^2 / n,
// s10^2 and s01^2 the sample variances of the m cases' and the n controls' placements; limits
// area -+ 1.96 sqrt(var) clipped to [0, 1]. About 50 us for 2,000 patients (bench/roc_bench.cpp).
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/roc_parts.h"

namespace stats {

roc_result roc_of(const std::vector<int>& status, const std::vector<double>& values, roc_direction direction) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    roc_result r{};
    r.auc = r.sensitivity = r.specificity = {none, none, none};
    r.auc_se = r.youden_index = none;
    r.youden = {none, 0, 0, none, none, none, none};
    double sign = roc_sign(direction);
    std::vector<double> cases, controls;
    for (std::size_t i = 0; i < std::min(status.size(), values.size()); ++i) {
        if (std::isnan(values[i]) || (status[i] != 0 && status[i] != 1)) continue;
        (status[i] == 1 ? cases : controls).push_back(sign * values[i]);
    }
    r.cases = static_cast<int>(cases.size());
    r.controls = static_cast<int>(controls.size());
    r.small_group = r.cases < roc_small_group || r.controls < roc_small_group;
    if (cases.empty() || controls.empty()) {
        r.status = cases.empty() ? roc_status::no_cases : roc_status::no_controls;
        return r;
    }
    std::sort(cases.begin(), cases.end());
    std::sort(controls.begin(), controls.end());

    roc_placements v = placements_of(cases, controls);
    double auc = mean_of(v.cases);
    r.auc.estimate = auc;
    r.status = roc_status::done;
    if (cases.size() < 2 || controls.size() < 2) {
        r.status = roc_status::single_case_or_control;
    } else {
        double var = sample_covariance(v.cases, auc, v.cases, auc) / r.cases +
                     sample_covariance(v.controls, auc, v.controls, auc) / r.controls;
        r.auc_se = std::sqrt(var);
        r.auc.lower = std::max(0.0, auc - z_975() * r.auc_se);
        r.auc.upper = std::min(1.0, auc + z_975() * r.auc_se);
    }

    std::vector<roc_cutoff> cutoffs = roc_cutoffs(cases, controls, direction);
    // sensitivity + specificity compared as whole numbers, tp n + tn m, so that ties are exact;
    // the first of the ascending cut-offs wins a tie.
    long long best = -1;
    for (const roc_cutoff& c : cutoffs) {
        long long score = static_cast<long long>(c.true_positives) * r.controls +
                          static_cast<long long>(r.controls - c.false_positives) * r.cases;
        if (score > best) best = score, r.youden = c;
    }
    r.youden_index = r.youden.sensitivity + r.youden.specificity - 1;
    r.sensitivity = exact_binomial_limits(r.youden.true_positives, r.cases);
    r.specificity = exact_binomial_limits(r.controls - r.youden.false_positives, r.controls);
    r.table = roc_table(cutoffs, cases, controls, direction);
    r.curve = roc_curve(cutoffs, r.controls, direction);
    return r;
}

}  // namespace stats
