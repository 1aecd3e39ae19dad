// Trim-and-fill with the estimator L0 (Duval and Tweedie 2000), as metafor's trimfill on
// rma(method = "REML"): the side from funnel_regression_of; the effects turned so that the
// missing studies are on the left, sorted (ties kept in their order), the k0 largest trimmed and
// the rest fitted until k0 repeats; L0 = (4 S - k (k + 1)) / (2k - 1) rounded, S the sum of the
// ranks of |y - beta| (ties by order) over the effects above beta. Every fit is fit_reml; the
// results are as accurate as those fits.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "stats/meta_sensitivity.h"

namespace stats {
namespace {

constexpr int trim_round_limit = 100;  // metafor's maxiter

// L0 from the effects (turned and sorted) centred on beta.
int estimator_l0(const std::vector<double>& centred) {
    int k = static_cast<int>(centred.size());
    std::vector<int> order(centred.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return std::fabs(centred[a]) < std::fabs(centred[b]); });
    double rank_sum = 0;
    for (int rank = 1; rank <= k; ++rank)
        if (centred[order[rank - 1]] > 0) rank_sum += rank;
    double k0 = (4 * rank_sum - double(k) * (k + 1)) / (2.0 * k - 1);
    return std::max(0, static_cast<int>(std::lround(k0)));
}

}  // namespace

trim_and_fill_result trim_and_fill(int studies, const study_effect* effects) {
    trim_and_fill_result r;
    studies = std::clamp(studies, 0, meta_study_limit);
    std::vector<double> y, v;
    for (int i = 0; i < studies; ++i) {
        if (!effects[i].present) continue;
        y.push_back(effects[i].y);
        v.push_back(effects[i].v);
    }
    int k = r.pooled = static_cast<int>(y.size());
    r.few_studies = k < 10;
    funnel_regression regression = funnel_regression_of(k, y.data(), v.data());
    r.status = regression.status;
    if (r.status != trim_fill_status::computed) return r;
    r.side = regression.slope < 0 ? funnel_side::right : funnel_side::left;

    // Turned so that the missing studies are on the left, and sorted.
    double turn = r.side == funnel_side::right ? -1 : 1;
    std::vector<int> order(y.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return turn * y[a] < turn * y[b]; });
    std::vector<study_effect> sorted(y.size());
    for (int i = 0; i < k; ++i) sorted[i] = {true, turn * y[order[i]], v[order[i]]};

    std::vector<double> centred(y.size());
    double beta = 0;
    int k0 = 0, previous = -1;
    for (int round = 1; k0 != previous; ++round) {
        if (round > trim_round_limit || k - k0 < 1) {
            r.status = trim_fill_status::not_converged;
            return r;
        }
        previous = k0;
        reml_fit trimmed = fit_reml(k - k0, sorted.data());
        if (!trimmed.computed) {
            r.status = trim_fill_status::not_converged;
            return r;
        }
        beta = trimmed.estimate.value;
        for (int i = 0; i < k; ++i) centred[i] = sorted[i].y - beta;
        k0 = estimator_l0(centred);
    }

    r.missing = k0;
    std::vector<study_effect> all(effects, effects + studies);
    for (int i = k - k0; i < k; ++i) {
        // The mirror image 2 beta - y, turned back.
        study_effect mirror{true, -turn * (centred[i] - beta), sorted[i].v};
        r.filled.push_back(mirror);
        all.push_back(mirror);
    }
    r.fit = fit_reml(static_cast<int>(all.size()), all.data());
    if (!r.fit.computed) r.status = trim_fill_status::not_converged;
    return r;
}

}  // namespace stats
