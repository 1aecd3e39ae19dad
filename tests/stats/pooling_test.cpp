// The study effects and every pooled quantity against metafor, on the table of cases written by
// tests/stats/reference/make_pooling.R (exact REML and Q-profile limits). The slack: normal limits
// use qnorm(0.975) there and z = 1.959964 here (1.5e-8 standard errors); the engine's P values
// are good to 1.5e-7 absolute, its t quantile to 1e-7 relative and its chi-square quantile to
// 3e-7 relative at 1 df (the Q-profile upper limit inherits that).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/reference/pooling_effects.h"
#include "stats/pooling.h"
#include "stats/study_effects.h"

namespace {

using pooling_reference::case_reference;
using pooling_reference::effects_of;

void expect_near(double got, double want, double relative, const char* what) {
    EXPECT_NEAR(got, want, relative * std::fmax(1.0, std::fabs(want))) << what;
}

void expect_estimate(const stats::pooled_estimate& e, double value, double se, double lower, double upper,
                     const char* what) {
    ASSERT_EQ(e.computed, !std::isnan(value)) << what;
    if (!e.computed) return;
    expect_near(e.value, value, 1e-9, what);
    expect_near(e.se, se, 1e-9, what);
    EXPECT_NEAR(e.lower, lower, 1e-10 + 2e-8 * se) << what;
    EXPECT_NEAR(e.upper, upper, 1e-10 + 2e-8 * se) << what;
}

// Every pooled quantity of r against the case's reference from metafor.
void expect_pooled_as_metafor(const stats::pooled_result& r, const case_reference& c, int k) {
    ASSERT_FALSE(r.out_of_range);
    ASSERT_EQ(r.pooled, c.pooled);
    for (int i = 0; i < k; ++i) {
        SCOPED_TRACE(i);
        const auto& s = c.study[i];
        ASSERT_EQ(r.study[i].present, !std::isnan(s.y));
        if (!r.study[i].present) {
            EXPECT_EQ(r.weight_fixed[i], 0);
            continue;
        }
        expect_near(r.study[i].y, s.y, 1e-12, "y");
        expect_near(r.study[i].v, s.v, 1e-12, "v");
        expect_near(r.weight_fixed[i], s.weight_fixed, 1e-10, "fixed weight");
        if (!std::isnan(s.weight_reml)) expect_near(r.weight_reml[i], s.weight_reml, 1e-8, "REML weight");
    }
    expect_estimate(r.fixed, c.fixed_estimate, c.fixed_se, c.fixed_lower, c.fixed_upper, "fixed");
    ASSERT_EQ(r.heterogeneity.computed, !std::isnan(c.q));
    if (r.heterogeneity.computed) {
        EXPECT_EQ(r.heterogeneity.df, c.pooled - 1);
        expect_near(r.heterogeneity.q, c.q, 1e-10, "Q");
        EXPECT_NEAR(r.heterogeneity.p, c.q_p, 2e-7) << "P of Q";
        expect_near(r.heterogeneity.i_squared, c.i_squared, 1e-9, "I2");
        expect_near(r.dl_tau_squared, c.dl_tau2, 1e-10, "DL tau2");
    }
    expect_estimate(r.dl, c.dl_estimate, c.dl_se, c.dl_lower, c.dl_upper, "DL");
    ASSERT_EQ(r.reml_tau.computed, !std::isnan(c.reml_tau2));
    if (r.reml_tau.computed) {
        EXPECT_TRUE(r.reml_tau.converged);
        expect_near(r.reml_tau.value, c.reml_tau2, 1e-9, "REML tau2");
        expect_near(r.reml_tau.lower, c.tau2_lower, 1e-6, "tau2 lower");
        expect_near(r.reml_tau.upper, c.tau2_upper, 1e-6, "tau2 upper");
        expect_near(r.reml_tau.i_squared, c.reml_i_squared, 1e-7, "REML I2");
        // metafor's own stopping rule (a change below 1e-5) lands within the printed digits.
        expect_near(r.reml_tau.value, c.metafor_default_tau2, 5e-5, "default REML tau2");
    }
    expect_estimate(r.reml, c.reml_estimate, c.reml_se, c.reml_lower, c.reml_upper, "REML");
    ASSERT_EQ(r.hartung_knapp.computed, !std::isnan(c.knha_se));
    if (r.hartung_knapp.computed) {
        expect_near(r.hartung_knapp.se, c.knha_se, 1e-9, "HKSJ se");
        expect_near(r.hartung_knapp.lower, c.knha_lower, 5e-7, "HKSJ lower");
        expect_near(r.hartung_knapp.upper, c.knha_upper, 5e-7, "HKSJ upper");
        EXPECT_NEAR(r.hartung_knapp_p, c.knha_p, 2e-7) << "HKSJ P";
    }
    ASSERT_EQ(r.prediction.computed, !std::isnan(c.prediction_lower));
    if (r.prediction.computed) {
        expect_near(r.prediction.lower, c.prediction_lower, 5e-7, "prediction lower");
        expect_near(r.prediction.upper, c.prediction_upper, 5e-7, "prediction upper");
    }
    ASSERT_EQ(r.egger.computed, !std::isnan(c.egger_t));
    if (r.egger.computed) {
        EXPECT_EQ(r.egger.df, c.pooled - 2);
        expect_near(r.egger.bias, c.egger_bias, 1e-9, "Egger bias");
        expect_near(r.egger.se, c.egger_se, 1e-9, "Egger se");
        expect_near(r.egger.t, c.egger_t, 1e-9, "Egger t");
        EXPECT_NEAR(r.egger.p, c.egger_p, 2e-7) << "Egger P";
    }
}

TEST(Pooling, EveryQuantityAgreesWithMetafor) {
    for (const case_reference& c : pooling_reference::cases) {
        SCOPED_TRACE(c.name);
        stats::study_effect effects[stats::pooled_study_limit];
        stats::study_counts counts[stats::pooled_study_limit];
        int k = effects_of(c, effects, counts);
        expect_pooled_as_metafor(stats::pool_studies(k, effects), c, k);
        if (c.kind != pooling_reference::two_by_two) continue;
        expect_estimate(stats::mantel_haenszel_risk_ratio(k, counts), c.mh_rr_log, c.mh_rr_se, c.mh_rr_lower,
                        c.mh_rr_upper, "MH risk ratio");
        double weights[stats::pooled_study_limit];
        ASSERT_TRUE(stats::mantel_haenszel_weights(k, counts, weights));
        for (int i = 0; i < k; ++i) expect_near(weights[i], c.study[i].weight_mh, 1e-10, "MH weight");
    }
}

}  // namespace

namespace {

const case_reference& case_named(const char* name) {
    for (const case_reference& c : pooling_reference::cases)
        if (std::string(c.name) == name) return c;
    ADD_FAILURE() << name;
    return pooling_reference::cases[0];
}

stats::pooled_result pooled(const case_reference& c) {
    stats::study_effect effects[stats::pooled_study_limit];
    stats::study_counts counts[stats::pooled_study_limit];
    return stats::pool_studies(effects_of(c, effects, counts), effects);
}

// Fisher scoring starts from DerSimonian-Laird's 0 and climbs to REML's maximum; where the maximum
// is at 0 it stays there exactly, where metafor's halved steps stop a hair above it.
TEST(Pooling, RemlLeavesTheDerSimonianLairdZero) {
    stats::pooled_result r = pooled(case_named("differences_dl_zero"));
    EXPECT_EQ(r.dl_tau_squared, 0);
    EXPECT_GT(r.reml_tau.value, 0.04);
    EXPECT_GT(r.reml_tau.steps, 2);
    EXPECT_LE(r.reml_tau.steps, stats::reml_step_limit);
    EXPECT_EQ(pooled(case_named("or_zero_cell")).reml_tau.value, 0);
    EXPECT_EQ(pooled(case_named("or_homogeneous")).reml_tau.value, 0);
}

// A study whose limits have no width has no variance to weigh it by: it is left out, not pooled
// with an infinite weight.
// Effects of 1e150 or 1e-150 are those of the reference cases times 2^±500, pooled on scaled
// values: every result scaled back is metafor's (an exact scaling by a power of 2; only REML's
// stopping point moves, within the tolerances of the reference test).
TEST(Pooling, EffectsFarFromOnePoolAsTheirScaledValues) {
    for (int exponent : {500, -500}) {
        for (const case_reference& c : pooling_reference::cases) {
            SCOPED_TRACE(std::string(c.name) + " times 2^" + std::to_string(exponent));
            stats::study_effect effects[stats::pooled_study_limit];
            stats::study_counts counts[stats::pooled_study_limit];
            int k = effects_of(c, effects, counts);
            for (int i = 0; i < k; ++i) {
                effects[i].y = std::ldexp(effects[i].y, exponent);
                effects[i].v = std::ldexp(effects[i].v, 2 * exponent);
            }
            stats::pooled_result r = stats::pool_studies(k, effects);
            for (int i = 0; i < k; ++i) {
                EXPECT_EQ(r.study[i].y, effects[i].y) << "the study effects as given";
                r.study[i].y = std::ldexp(r.study[i].y, -exponent);
                r.study[i].v = std::ldexp(r.study[i].v, -2 * exponent);
            }
            for (stats::pooled_estimate* e : {&r.fixed, &r.dl, &r.reml, &r.hartung_knapp, &r.prediction}) {
                for (double* x : {&e->value, &e->se, &e->lower, &e->upper}) *x = std::ldexp(*x, -exponent);
            }
            r.dl_tau_squared = std::ldexp(r.dl_tau_squared, -2 * exponent);
            for (double* x : {&r.reml_tau.value, &r.reml_tau.lower, &r.reml_tau.upper})
                *x = std::ldexp(*x, -2 * exponent);
            expect_pooled_as_metafor(r, c, k);
        }
    }
}

// Means of 1e300 with SDs of 1: the effects are sound, but Q (about 1e600) is beyond double
// precision on any scale. Nothing is pooled, and the pooling says why.
TEST(Pooling, ValuesBeyondDoublePrecisionAreOutOfRange) {
    stats::mean_sd_study huge[] = {{20, 1e300, 1, 22, 0, 1}, {20, 2e300, 1, 22, 0, 1}, {30, 1.5e300, 2, 30, 0, 2}};
    stats::study_effect effects[3];
    for (int i = 0; i < 3; ++i) {
        effects[i] = stats::mean_difference_effect(huge[i]);
        EXPECT_TRUE(effects[i].present);
    }
    stats::pooled_result r = stats::pool_studies(3, effects);
    EXPECT_TRUE(r.out_of_range);
    EXPECT_EQ(r.pooled, 3);
    EXPECT_FALSE(r.fixed.computed || r.heterogeneity.computed || r.dl.computed || r.reml_tau.computed ||
                 r.reml.computed || r.hartung_knapp.computed || r.prediction.computed || r.egger.computed);

    // A variance that overflows (an SD of 1e300) or underflows to 0 (an SD of 1e-200) is no
    // effect to leave out: it is out of range, and so is the pooling of the studies with it.
    struct overflow {
        stats::study_effect effect;
    } out[] = {{stats::mean_difference_effect({20, 5, 1e300, 20, 4, 1e300})},
               {stats::mean_difference_effect({20, 5e-200, 1e-200, 20, 4e-200, 1e-200})},
               {stats::hedges_g_effect({20, 1e300, 1e-10, 20, 0, 1e-10})},
               {stats::published_effect(0, -1e300, 1e300, false)}};
    for (const overflow& o : out) {
        EXPECT_FALSE(o.effect.present);
        EXPECT_TRUE(o.effect.out_of_range);
        stats::study_effect two[] = {o.effect, stats::published_effect(0.5, 0.25, 0.75, false)};
        stats::pooled_result p = stats::pool_studies(2, two);
        EXPECT_TRUE(p.out_of_range);
        EXPECT_FALSE(p.fixed.computed);
    }
    EXPECT_FALSE(stats::published_effect(1, 1, 1, false).out_of_range) << "limits of no width are left out";

    // Hedges' g of SDs whose squares overflow is that of the same study in units 1e200 larger.
    stats::study_effect large = stats::hedges_g_effect({20, 3e200, 1e200, 25, 1e200, 2e200});
    stats::study_effect plain = stats::hedges_g_effect({20, 3, 1, 25, 1, 2});
    ASSERT_TRUE(large.present);
    EXPECT_NEAR(large.y, plain.y, 1e-14 * std::fabs(plain.y));
    EXPECT_NEAR(large.v, plain.v, 1e-14 * plain.v);
}

TEST(Pooling, StudiesWithoutAVarianceAreLeftOut) {
    stats::study_effect effects[] = {
        stats::published_effect(0.8, 0.8, 0.8, true), stats::published_effect(0.7, 0.5, 0.9, true),
        stats::published_effect(1.2, 0.0, 1.9, true), stats::published_effect(0.9, 1.0, 1.2, true)};
    stats::pooled_result r = stats::pool_studies(4, effects);
    EXPECT_EQ(r.pooled, 1);
    EXPECT_TRUE(r.study[1].present);
    EXPECT_TRUE(r.fixed.computed);
    EXPECT_NEAR(r.fixed.value, std::log(0.7), 1e-15);
    EXPECT_FALSE(r.heterogeneity.computed);
    EXPECT_FALSE(r.dl.computed);
    EXPECT_FALSE(r.reml_tau.computed);
    EXPECT_FALSE(r.hartung_knapp.computed);
    EXPECT_FALSE(r.prediction.computed);
    EXPECT_FALSE(r.egger.computed);
    stats::mean_sd_study one_patient{1, 10, 2, 20, 11, 2}, no_spread{20, 10, 0, 20, 11, 0};
    EXPECT_FALSE(stats::mean_difference_effect(one_patient).present);
    EXPECT_FALSE(stats::hedges_g_effect(one_patient).present);
    EXPECT_FALSE(stats::mean_difference_effect(no_spread).present);
    EXPECT_FALSE(stats::hedges_g_effect(no_spread).present);
}

}  // namespace
