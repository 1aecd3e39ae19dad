// The pooled analysis of study effects: weights, sums and the order of the models.
#include "stats/pooling.h"

#include <algorithm>
#include <cmath>

#include "stats/probability.h"

namespace stats {

weighted_sums weighted_sums_of(int studies, const study_effect* effects, double tau_squared) {
    weighted_sums s;
    for (int i = 0; i < studies; ++i) {
        if (!effects[i].present) continue;
        double w = 1 / (effects[i].v + tau_squared);
        s.w += w;
        s.w2 += w * w;
        s.w3 += w * w * w;
        s.wy += w * effects[i].y;
    }
    if (s.w <= 0) return s;
    s.mean = s.wy / s.w;
    for (int i = 0; i < studies; ++i) {
        if (!effects[i].present) continue;
        double w = 1 / (effects[i].v + tau_squared), e = effects[i].y - s.mean;
        s.q += w * e * e;
        s.w2_residual2 += w * w * e * e;
    }
    return s;
}

weighted_sums weighted_sums_at(const pooled_result& r, double tau_squared) {
    return weighted_sums_of(r.studies, r.study, tau_squared);
}

pooled_estimate normal_estimate(double value, double se, double z) {
    pooled_estimate e;
    e.computed = std::isfinite(value) && std::isfinite(se);
    e.value = value;
    e.se = se;
    e.lower = value - z * se;
    e.upper = value + z * se;
    if (e.computed && se > 0) {
        e.z = value / se;
        e.p = 2 * stats::normal_lower(-std::fabs(e.z));
    }
    return e;
}

pooled_result pool_studies(int studies, const study_effect* effects) {
    pooled_result r;
    r.studies = std::clamp(studies, 0, meta_study_limit);
    for (int i = 0; i < r.studies; ++i) {
        r.study[i] = effects[i];
        if (!(std::isfinite(r.study[i].y) && std::isfinite(r.study[i].v) && r.study[i].v > 0))
            r.study[i].present = false;
        if (r.study[i].present) ++r.pooled;
    }
    if (r.pooled == 0) return r;
    pool_fixed_and_dl(r);
    pool_reml(r);
    pool_egger(r);
    return r;
}

}  // namespace stats
