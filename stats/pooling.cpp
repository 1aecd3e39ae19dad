// The pooled analysis of study effects: weights, sums and the order of the models.
#include "stats/pooling.h"

#include <algorithm>
#include <cmath>

namespace stats {

weighted_sums weighted_sums_at(const pooled_result& r, double tau_squared) {
    weighted_sums s;
    for (int i = 0; i < r.studies; ++i) {
        if (!r.study[i].present) continue;
        double w = 1 / (r.study[i].v + tau_squared);
        s.w += w;
        s.w2 += w * w;
        s.w3 += w * w * w;
        s.wy += w * r.study[i].y;
    }
    if (s.w <= 0) return s;
    s.mean = s.wy / s.w;
    for (int i = 0; i < r.studies; ++i) {
        if (!r.study[i].present) continue;
        double w = 1 / (r.study[i].v + tau_squared), e = r.study[i].y - s.mean;
        s.q += w * e * e;
        s.w2_residual2 += w * w * e * e;
    }
    return s;
}

pooled_estimate normal_estimate(double value, double se) {
    pooled_estimate e;
    e.computed = std::isfinite(value) && std::isfinite(se);
    e.value = value;
    e.se = se;
    e.lower = value - z_pooling * se;
    e.upper = value + z_pooling * se;
    return e;
}

pooled_result pool_studies(int studies, const study_effect* effects) {
    pooled_result r;
    r.studies = std::clamp(studies, 0, pooled_study_limit);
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
