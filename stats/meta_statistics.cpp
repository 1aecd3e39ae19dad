// The meta-analysis computations, study by study and pooled.
#include "stats/meta_statistics.h"

#include <algorithm>
#include <cmath>

#include "stats/probability.h"
#include "stats/study_effects.h"

namespace stats {
namespace {

// The counts are held as double so that products of four or more of them in the pooled variances
// cannot overflow an int.
struct cells {
    double a, b, c, d, n1, n2, n;
};

// b and d come by subtraction, so events above patients would give negative cells; the header's
// precondition rules that out.
cells cells_of(const study_counts& s) {
    cells x{};
    x.a = s.events_treated;
    x.n1 = s.patients_treated;
    x.b = x.n1 - x.a;
    x.c = s.events_control;
    x.n2 = s.patients_control;
    x.d = x.n2 - x.c;
    x.n = x.n1 + x.n2;
    return x;
}

// The limits are symmetric on the log scale, not around the ratio: ln 2 with se 0.5 gives 2 with
// limits 0.75 to 5.33. A log or error that is not finite comes back as not estimable.
estimate ratio_from_log(double log_value, double se) {
    estimate e;
    e.estimable = std::isfinite(log_value) && std::isfinite(se);
    if (!e.estimable) return e;
    e.value = std::exp(log_value);
    e.se = se;
    e.lower = std::exp(log_value - z_95 * se);
    e.upper = std::exp(log_value + z_95 * se);
    if (se > 0) {
        e.z = log_value / se;
        // Doubling the lower tail at -|z| keeps small P values that 1 minus an upper probability
        // would round away.
        e.p = 2 * stats::normal_lower(-std::fabs(e.z));
    }
    return e;
}

estimate difference(double value, double se) {
    estimate e;
    e.estimable = std::isfinite(value) && std::isfinite(se);
    if (!e.estimable) return e;
    e.value = value;
    e.se = se;
    e.lower = value - z_95 * se;
    e.upper = value + z_95 * se;
    if (se > 0) {
        e.z = value / se;
        e.p = 2 * stats::normal_lower(-std::fabs(e.z));
    }
    return e;
}

chi_square_test test_of(double chi_square, int df) {
    chi_square_test t;
    t.computed = true;
    t.chi_square = chi_square;
    t.df = df;
    t.p = stats::chi_square_p(chi_square, df);
    return t;
}

// The study's odds ratio, with 0.5 added to every cell when one of them is 0.
estimate study_odds_ratio(const cells& x) {
    // With no events, or only events, in both groups the study says nothing about the odds ratio,
    // so it must leave before 0.5 is added and would make it look estimable.
    if ((x.a == 0 && x.c == 0) || (x.b == 0 && x.d == 0)) return estimate{};
    double a = x.a, b = x.b, c = x.c, d = x.d;
    if (a == 0 || b == 0 || c == 0 || d == 0) {
        a += 0.5;
        b += 0.5;
        c += 0.5;
        d += 0.5;
    }
    // For 0/10 against 2/10 the cells become 0.5, 10.5, 2.5 and 8.5: odds ratio 0.16, se of its
    // log 1.62.
    return ratio_from_log(std::log(a * d / (b * c)), std::sqrt(1 / a + 1 / b + 1 / c + 1 / d));
}

// No correction for zero cells here: risks of 0 or 1 in both groups give se 0, and an empty group
// gives NaN, which difference() turns into not estimable.
estimate study_risk_difference(const cells& x) {
    double p1 = x.a / x.n1, p2 = x.c / x.n2;
    return difference(p1 - p2, std::sqrt(p1 * (1 - p1) / x.n1 + p2 * (1 - p2) / x.n2));
}

// Both results rest on the same observed minus expected events and hypergeometric variance. For
// 2/10 against 6/10, expected is 4 and variance 1.263, so chi-square is 3.17 and the Peto ratio
// exp(-1.58) = 0.21.
void mantel_haenszel_test_and_peto(const cells* x, int k, meta_result& r) {
    double observed = 0, expected = 0, variance = 0;
    for (int i = 0; i < k; ++i) {
        observed += x[i].a;
        expected += x[i].n1 * (x[i].a + x[i].c) / x[i].n;
        // A single patient would make the divisor n - 1 zero.
        if (x[i].n > 1)
            variance += x[i].n1 * x[i].n2 * (x[i].a + x[i].c) * (x[i].b + x[i].d) / (x[i].n * x[i].n * (x[i].n - 1));
    }
    if (variance <= 0) return;
    double excess = observed - expected;
    r.or_test = test_of(excess * excess / variance, 1);
    r.or_peto = ratio_from_log(excess / variance, 1 / std::sqrt(variance));
}

// Reads the odds ratios already stored in r.study. The first pass gives the fixed-effect mean that
// Q needs, and tau squared from Q then enters the random-effects weights.
void inverse_variance_and_random(meta_result& r) {
    double sum_w = 0, sum_w2 = 0, sum_wy = 0;
    int with_ratio = 0;
    for (int i = 0; i < r.studies; ++i) {
        const estimate& e = r.study[i].odds_ratio;
        if (!e.estimable) continue;
        double w = 1 / (e.se * e.se);
        sum_w += w;
        sum_w2 += w * w;
        sum_wy += w * std::log(e.value);
        ++with_ratio;
    }
    if (with_ratio == 0) return;
    double pooled = sum_wy / sum_w;
    double q = 0;
    for (int i = 0; i < r.studies; ++i) {
        const estimate& e = r.study[i].odds_ratio;
        if (e.estimable) q += (std::log(e.value) - pooled) * (std::log(e.value) - pooled) / (e.se * e.se);
    }
    int df = with_ratio - 1;
    // With one study the divisor of tau squared is 0; tau squared stays 0 and the random-effects
    // result is that study's own.
    if (with_ratio >= 2) {
        r.heterogeneity = test_of(q, df);
        r.i_squared = q > 0 ? 100 * std::max(0.0, (q - df) / q) : 0;
        // Cut at 0 when Q is below its df. With Q = 6, df = 3, sum_w = 30 and sum_w2 = 300 it is 3
        // / (30 - 10) = 0.15.
        r.tau_squared = std::max(0.0, (q - df) / (sum_w - sum_w2 / sum_w));
    }
    double sum_ws = 0, sum_wsy = 0;
    for (int i = 0; i < r.studies; ++i) {
        const estimate& e = r.study[i].odds_ratio;
        if (!e.estimable) continue;
        double w = 1 / (e.se * e.se + r.tau_squared);
        sum_ws += w;
        sum_wsy += w * std::log(e.value);
    }
    r.or_random = ratio_from_log(sum_wsy / sum_ws, 1 / std::sqrt(sum_ws));
}

void mantel_haenszel_risk_difference(const cells* x, int k, meta_result& r) {
    double w = 0, numerator = 0, sum_p = 0, sum_q = 0;
    for (int i = 0; i < k; ++i) {
        const cells& s = x[i];
        w += s.n1 * s.n2 / s.n;
        // This is the weight n1 n2 / n times the study's risk difference, so studies without
        // events still count.
        numerator += (s.a * s.n2 - s.c * s.n1) / s.n;
        sum_p += (s.n1 * s.n1 * s.c - s.n2 * s.n2 * s.a + s.n1 * s.n2 * (s.n2 - s.n1) / 2) / (s.n * s.n);
        sum_q += (s.a * (s.n2 - s.c) + s.c * (s.n1 - s.a)) / (2 * s.n);
    }
    if (w <= 0) return;
    double rd = numerator / w;
    // Sato's variance, which needs the pooled difference first.
    double variance = (rd * sum_p + sum_q) / (w * w);
    double se = variance > 0 ? std::sqrt(variance) : 0;
    r.rd_mh = difference(rd, se);
    if (se > 0) r.rd_test = test_of((rd / se) * (rd / se), 1);
}

}  // namespace

meta_result meta_statistics(int studies, const study_counts* counts) {
    meta_result r;
    // The clamp keeps every index inside the fixed arrays; studies beyond the limit are ignored.
    r.studies = std::clamp(studies, 0, meta_study_limit);
    cells x[meta_study_limit];
    for (int i = 0; i < r.studies; ++i) {
        x[i] = cells_of(counts[i]);
        r.treated += counts[i].patients_treated;
        r.controls += counts[i].patients_control;
        r.study[i].odds_ratio = study_odds_ratio(x[i]);
        r.study[i].risk_difference = study_risk_difference(x[i]);
    }
    if (r.studies == 0) return r;
    pooled_estimate mh = mantel_haenszel_odds_ratio(r.studies, counts);
    if (mh.computed) r.or_mh = ratio_from_log(mh.value, mh.se);
    mantel_haenszel_test_and_peto(x, r.studies, r);
    inverse_variance_and_random(r);
    mantel_haenszel_risk_difference(x, r.studies, r);
    return r;
}

}  // namespace stats
