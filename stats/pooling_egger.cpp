// Egger's test for small-study effects: the weighted regression of the effects on their
// standard errors, as metafor's regtest(model = "lm").
#include <cmath>

#include "stats/pooling.h"
#include "stats/probability.h"

namespace stats {

// y = b0 + b1 se with weights 1 / v; b1 is tested by t on k - 2 df with the residual variance
// estimated from the data. When the line goes through every study (the residual scale 0, or below
// 1e-12 of the effects' own weighted spread) there is no t: what it would be is rounding noise.
void pool_egger(pooled_result& r) {
    int k = r.pooled;
    if (k < 3) return;
    double sw = 0, sws = 0, swss = 0, swy = 0, swsy = 0;
    for (int i = 0; i < r.studies; ++i) {
        if (!r.study[i].present) continue;
        double w = 1 / r.study[i].v, s = std::sqrt(r.study[i].v), y = r.study[i].y;
        sw += w;
        sws += w * s;
        swss += w * s * s;
        swy += w * y;
        swsy += w * s * y;
    }
    double det = sw * swss - sws * sws;
    if (!(det > 1e-12 * sw * swss)) return;  // the standard errors (nearly) all equal
    double b1 = (sw * swsy - sws * swy) / det, b0 = (swss * swy - sws * swsy) / det;
    double rss = 0, tss = 0, mean = swy / sw;
    for (int i = 0; i < r.studies; ++i) {
        if (!r.study[i].present) continue;
        double e = r.study[i].y - b0 - b1 * std::sqrt(r.study[i].v), d = r.study[i].y - mean;
        rss += e * e / r.study[i].v;
        tss += d * d / r.study[i].v;
    }
    egger_test& g = r.egger;
    g.df = k - 2;
    g.bias = b1;
    if (!(rss > 1e-24 * tss)) {
        g.exact_fit = true;
        return;
    }
    g.se = std::sqrt(rss / g.df * sw / det);
    if (!(g.se > 0 && std::isfinite(g.se))) return;
    g.t = b1 / g.se;
    g.p = 2 * stats::student_t_lower(-std::fabs(g.t), g.df);
    g.computed = true;
}

}  // namespace stats
