// DeLong's test of the areas of two tests on the same patients (DeLong, DeLong and
// Clarke-Pearson 1988), as pROC's roc.test(roc_b, roc_a, method = "delong", paired = TRUE) and
// its conf.int: with each patient's placements under both tests, S10 and S01 the 2 x 2 sample
// covariance matrices of the cases' and the controls' placements and S = S10 / m + S01 / n,
//   se^2 = S_aa + S_bb - 2 S_ab,  z = (B - A) / se,  limits (B - A) -+ 1.96 se,
// P = 2 Phi(-|z|). Only patients with a value of both tests are used. A variance that rounding
// takes below 0 (two identical tests) is taken as 0.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/probability.h"
#include "stats/roc_parts.h"

namespace stats {

roc_comparison compare_roc_tests(const std::vector<int>& status, const std::vector<double>& a,
                                 roc_direction direction_a, const std::vector<double>& b, roc_direction direction_b) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    roc_comparison r{};
    r.auc_a = r.auc_b = r.se = none;
    r.difference = {none, none, none};
    r.test = {none, none, none};
    if (b.empty()) {
        r.status = roc_status::no_second_test;
        return r;
    }
    double sign_a = roc_sign(direction_a), sign_b = roc_sign(direction_b);
    std::vector<double> case_a, case_b, control_a, control_b;  // patient by patient
    std::size_t patients = std::min(status.size(), std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < patients; ++i) {
        if (std::isnan(a[i]) || std::isnan(b[i]) || (status[i] != 0 && status[i] != 1)) continue;
        (status[i] == 1 ? case_a : control_a).push_back(sign_a * a[i]);
        (status[i] == 1 ? case_b : control_b).push_back(sign_b * b[i]);
    }
    r.cases = static_cast<int>(case_a.size());
    r.controls = static_cast<int>(control_a.size());
    r.small_group = r.cases < roc_small_group || r.controls < roc_small_group;
    if (case_a.empty() || control_a.empty()) {
        r.status = case_a.empty() ? roc_status::no_cases : roc_status::no_controls;
        return r;
    }
    roc_placements pa = placements_of(case_a, control_a), pb = placements_of(case_b, control_b);
    const std::vector<double>&x_a = pa.cases, &y_a = pa.controls, &x_b = pb.cases, &y_b = pb.controls;
    r.auc_a = mean_of(x_a);
    r.auc_b = mean_of(x_b);
    double d = r.auc_b - r.auc_a;
    r.difference.estimate = d;
    if (r.cases < 2 || r.controls < 2) {
        r.status = roc_status::single_case_or_control;
        return r;
    }
    double m = r.cases, n = r.controls;
    auto s = [&](const std::vector<double>& x1, double t1, const std::vector<double>& x2, double t2,
                 const std::vector<double>& y1, const std::vector<double>& y2) {
        return sample_covariance(x1, t1, x2, t2) / m + sample_covariance(y1, t1, y2, t2) / n;
    };
    double var = s(x_a, r.auc_a, x_a, r.auc_a, y_a, y_a) + s(x_b, r.auc_b, x_b, r.auc_b, y_b, y_b) -
                 2 * s(x_a, r.auc_a, x_b, r.auc_b, y_a, y_b);
    r.se = std::sqrt(std::max(var, 0.0));
    r.difference.lower = d - z_975() * r.se;
    r.difference.upper = d + z_975() * r.se;
    double z = d == 0 && r.se == 0 ? 0 : d / r.se;
    r.test = {z, none, 2 * normal_lower(-std::fabs(z))};
    r.status = roc_status::done;
    return r;
}

}  // namespace stats
