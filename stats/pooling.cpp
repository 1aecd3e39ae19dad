// The pooled analysis of study effects: weights, sums and the order of the models. Effects far
// from 1 are pooled divided by a power of 2, which is exact, so the scaled results are those of
// the values as given to the last bit of each operation; only where the values span more than
// double precision can pool (2^240 between the largest and the least standard error) are they
// out of range.
#include "stats/pooling.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

namespace {

// Within 2^-band to 2^band the effects and standard errors are pooled as they are: the cube of
// a weight, the largest power the sums take, stays below 2^(6 band) = 2^720.
constexpr int band = 120;

void scale_estimate(pooled_estimate& e, int exponent) {
    e.value = std::ldexp(e.value, exponent);
    e.se = std::ldexp(e.se, exponent);
    e.lower = std::ldexp(e.lower, exponent);
    e.upper = std::ldexp(e.upper, exponent);
}

// The results of effects divided by 2^exponent, scaled back.
void scale_results(pooled_result& r, int exponent) {
    for (pooled_estimate* e : {&r.fixed, &r.dl, &r.reml, &r.hartung_knapp, &r.prediction}) scale_estimate(*e, exponent);
    r.dl_tau_squared = std::ldexp(r.dl_tau_squared, 2 * exponent);
    r.reml_tau.value = std::ldexp(r.reml_tau.value, 2 * exponent);
    r.reml_tau.lower = std::ldexp(r.reml_tau.lower, 2 * exponent);
    r.reml_tau.upper = std::ldexp(r.reml_tau.upper, 2 * exponent);
}

void pool_present(pooled_result& r) {
    pool_fixed_and_dl(r);
    pool_reml(r);
    pool_egger(r);
}

}  // namespace

pooled_result pool_studies(int studies, const study_effect* effects) {
    pooled_result r;
    r.studies = std::clamp(studies, 0, meta_study_limit);
    double largest = 0, least_se = std::numeric_limits<double>::infinity();
    for (int i = 0; i < r.studies; ++i) {
        r.study[i] = effects[i];
        if (r.study[i].out_of_range) r.out_of_range = true;
        if (!(std::isfinite(r.study[i].y) && std::isfinite(r.study[i].v) && r.study[i].v > 0))
            r.study[i].present = false;
        if (!r.study[i].present) continue;
        ++r.pooled;
        double se = std::sqrt(r.study[i].v);
        largest = std::fmax(largest, std::fmax(std::fabs(r.study[i].y), se));
        least_se = std::fmin(least_se, se);
    }
    if (r.pooled == 0 || r.out_of_range) return r;
    if (largest <= std::ldexp(1.0, band) && least_se >= std::ldexp(1.0, -band)) {
        pool_present(r);
        return r;
    }
    // A power of 2 halfway (in exponent) between the largest value and the least standard error.
    int exponent = (std::ilogb(largest) + std::ilogb(least_se)) / 2;
    if (std::ldexp(largest, -exponent) > std::ldexp(1.0, band) ||
        std::ldexp(least_se, -exponent) < std::ldexp(1.0, -band)) {
        r.out_of_range = true;
        return r;
    }
    for (int i = 0; i < r.studies; ++i) {
        r.study[i].y = std::ldexp(r.study[i].y, -exponent);
        r.study[i].v = std::ldexp(r.study[i].v, -2 * exponent);
    }
    pool_present(r);
    scale_results(r, exponent);
    for (int i = 0; i < r.studies; ++i) {
        r.study[i].y = effects[i].y;
        r.study[i].v = effects[i].v;
    }
    return r;
}

}  // namespace stats
