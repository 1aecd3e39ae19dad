// The fixed-effect (inverse variance) estimate, Cochran's Q with I², and DerSimonian-Laird.
#include <algorithm>
#include <cmath>

#include "stats/pooling.h"
#include "stats/probability.h"

namespace stats {

void pool_fixed_and_dl(pooled_result& r) {
    weighted_sums s = weighted_sums_at(r, 0);
    r.fixed = normal_estimate(s.mean, 1 / std::sqrt(s.w));
    for (int i = 0; i < r.studies; ++i)
        if (r.study[i].present) r.weight_fixed[i] = 100 / r.study[i].v / s.w;
    int k = r.pooled;
    // A single study stops here with its fixed estimate and weight: df and the divisor of tau²
    // below would both be 0.
    if (k < 2) return;
    heterogeneity_test& h = r.heterogeneity;
    h.computed = true;
    h.q = s.q;
    h.df = k - 1;
    h.p = stats::chi_square_p(s.q, h.df);
    h.i_squared = s.q > h.df ? 100 * (s.q - h.df) / s.q : 0;
    // Q below df would make tau² negative, hence the floor. Effects 0 and 4 with v = 1 give Q = 8,
    // divisor 2 - 2 / 2 = 1, tau² = 7; pool_reml starts from this value.
    r.dl_tau_squared = std::max(0.0, (s.q - h.df) / (s.w - s.w2 / s.w));
    weighted_sums dl = weighted_sums_at(r, r.dl_tau_squared);
    r.dl = normal_estimate(dl.mean, 1 / std::sqrt(dl.w));
}

}  // namespace stats
