// t limits and tests of means, as R's t.test: one sample (limits of the mean, test against mu0),
// Welch's unequal-variance difference (Welch-Satterthwaite df), the pooled-SD difference on
// n1 + n2 - 2 df, and the paired difference as one sample of the differences. The limits are
// estimate -+ t(0.975, df) SE, P = 2 P(T <= -|t|). A group of one value gives NaN limits and test;
// a standard error below 10 DBL_EPSILON of the means (all values equal) the same, as R refuses
// "essentially constant" data.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/mean_estimates.h"
#include "stats/probability.h"

namespace stats {
namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

struct moments {
    double n, mean, variance;
};

moments moments_of(const std::vector<double>& x) {
    moments m{static_cast<double>(x.size()), 0, none};
    for (double v : x) m.mean += v;
    m.mean /= m.n;
    if (x.size() < 2) return m;
    double ss = 0;
    for (double v : x) ss += (v - m.mean) * (v - m.mean);
    m.variance = ss / (m.n - 1);
    return m;
}

// estimate -+ t SE with the test of (estimate - null) / SE on df.
t_estimate t_of(double estimate, double null, double se, double df, double scale) {
    t_estimate r{{estimate, none, none}, {none, none, none}, estimate_status::done};
    // No spread, also where the estimate itself is 0 (every difference 0): no limits, no t.
    if (se <= 10 * std::numeric_limits<double>::epsilon() * scale) {
        r.status = estimate_status::all_equal;
        return r;
    }
    double spread = student_t_quantile(0.975, df) * se;
    double t = (estimate - null) / se;
    r.value.lower = estimate - spread;
    r.value.upper = estimate + spread;
    r.test = {t, df, 2 * student_t_lower(-std::fabs(t), df)};
    return r;
}

t_estimate too_few(double estimate) {
    return {{estimate, none, none}, {none, none, none}, estimate_status::too_few_values};
}

}  // namespace

t_estimate one_sample_t(const std::vector<double>& x, double mu0) {
    if (x.empty()) return too_few(none);
    moments m = moments_of(x);
    if (x.size() < 2) return too_few(m.mean);
    return t_of(m.mean, mu0, std::sqrt(m.variance / m.n), m.n - 1, std::fabs(m.mean));
}

t_estimate welch_t(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.empty() || y.empty()) return too_few(none);
    moments a = moments_of(x), b = moments_of(y);
    if (x.size() < 2 || y.size() < 2) return too_few(a.mean - b.mean);
    double va = a.variance / a.n, vb = b.variance / b.n;
    double df = (va + vb) * (va + vb) / (va * va / (a.n - 1) + vb * vb / (b.n - 1));
    return t_of(a.mean - b.mean, 0, std::sqrt(va + vb), df, std::max(std::fabs(a.mean), std::fabs(b.mean)));
}

t_estimate pooled_t(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.empty() || y.empty()) return too_few(none);
    moments a = moments_of(x), b = moments_of(y);
    double df = a.n + b.n - 2;
    if (df < 1) return too_few(a.mean - b.mean);
    double ss = (x.size() > 1 ? (a.n - 1) * a.variance : 0) + (y.size() > 1 ? (b.n - 1) * b.variance : 0);
    double se = std::sqrt(ss / df * (1 / a.n + 1 / b.n));
    return t_of(a.mean - b.mean, 0, se, df, std::max(std::fabs(a.mean), std::fabs(b.mean)));
}

t_estimate paired_t(const std::vector<double>& x, const std::vector<double>& y) {
    std::vector<double> d;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) d.push_back(x[i] - y[i]);
    return one_sample_t(d, 0);
}

}  // namespace stats
