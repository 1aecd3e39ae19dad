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

TEST(Pooling, EveryQuantityAgreesWithMetafor) {
    for (const case_reference& c : pooling_reference::cases) {
        SCOPED_TRACE(c.name);
        stats::study_effect effects[stats::pooled_study_limit];
        stats::study_counts counts[stats::pooled_study_limit];
        int k = effects_of(c, effects, counts);
        stats::pooled_result r = stats::pool_studies(k, effects);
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
