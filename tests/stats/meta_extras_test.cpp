// Subgroups, leave-one-out, cumulative and trim-and-fill, and the z tests of the pooled estimates,
// against metafor on the cases written by tests/stats/reference/make_meta_extras.R (exact REML
// there). The slack: Fisher scoring here stops at a change of tau² below 1e-10, which leaves tau²
// up to a few 1e-10 off; that moves the estimates, limits and z by up to 1e-8 relative, the
// model's I² (100 tau² over tau² plus a typical variance near 0.01) by up to 1e-6 relative, and a
// normal P, exact for its z, by z² times z's relative error. Chi-square and t P values are good to
// 1.5e-7 absolute.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/meta_sensitivity.h"
#include "stats/meta_statistics.h"
#include "stats/reml_fit.h"
#include "stats/study_effects.h"
#include "stats/subgroups.h"
#include "tests/stats/meta_extras_reference.h"

namespace {

namespace ref = meta_extras_reference;

void expect_near(double got, double want, double relative, const char* what) {
    EXPECT_NEAR(got, want, relative * std::fmax(1.0, std::fabs(want))) << what;
}

// A two-sided normal P from a z good to 1e-8 relative: d ln P = z dz.
void expect_normal_p(double got, double want, double z, const char* what) {
    EXPECT_NEAR(got, want, (1e-12 + 1e-8 * z * z) * want) << what;
}

// The effects of a case: log odds ratios of its counts (checked against metafor's), or its y and v.
std::vector<stats::study_effect> effects_of(const std::vector<std::array<int, 4>>& counts, const std::vector<double>& y,
                                            const std::vector<double>& v) {
    std::vector<stats::study_effect> effects(y.size());
    for (std::size_t i = 0; i < y.size(); ++i) {
        if (counts.empty()) {
            effects[i] = {!std::isnan(y[i]), y[i], v[i]};
            continue;
        }
        effects[i] = stats::log_odds_ratio_effect({counts[i][0], counts[i][1], counts[i][2], counts[i][3]});
        EXPECT_EQ(effects[i].present, !std::isnan(y[i])) << i;
        if (!effects[i].present) continue;
        expect_near(effects[i].y, y[i], 1e-13, "log odds ratio");
        expect_near(effects[i].v, v[i], 1e-13, "its variance");
    }
    return effects;
}

std::vector<stats::study_counts> counts_of(const std::vector<std::array<int, 4>>& counts) {
    std::vector<stats::study_counts> c;
    for (const auto& s : counts) c.push_back({s[0], s[1], s[2], s[3]});
    return c;
}

void expect_estimate(const stats::pooled_estimate& e, const ref::fit_reference& r) {
    ASSERT_EQ(e.computed, !std::isnan(r.estimate));
    if (!e.computed) return;
    expect_near(e.value, r.estimate, 1e-8, "estimate");
    expect_near(e.se, r.se, 1e-8, "se");
    expect_near(e.lower, r.lower, 1e-8, "lower limit");
    expect_near(e.upper, r.upper, 1e-8, "upper limit");
    expect_near(e.z, r.z, 1e-8, "z");
    expect_normal_p(e.p, r.p, r.z, "P of z");
}

void expect_fit(const stats::reml_fit& f, const ref::fit_reference& r) {
    ASSERT_EQ(f.computed, !std::isnan(r.estimate));
    if (!f.computed) return;
    expect_estimate(f.estimate, r);
    expect_near(f.tau_squared, r.tau2, 1e-9, "tau2");
    // Where the maximum is at 0, metafor's halved steps stop a hair above it (I² near 1e-8).
    EXPECT_NEAR(f.i_squared, r.i2, 1e-7 + 1e-6 * r.i2) << "REML I2";
    EXPECT_EQ(f.heterogeneity.computed, f.pooled >= 2);
    expect_near(f.heterogeneity.q, r.q, 1e-10, "Q");
    EXPECT_NEAR(f.heterogeneity.p, r.q_p, 2e-7) << "P of Q";
}

void expect_difference(const stats::heterogeneity_test& t, double q, double df, double p, double i2) {
    ASSERT_EQ(t.computed, !std::isnan(q));
    if (!t.computed) return;
    EXPECT_EQ(t.df, df);
    expect_near(t.q, q, 1e-8, "Q between");
    EXPECT_NEAR(t.p, p, 2e-7) << "P of Q between";
    expect_near(t.i_squared, i2, 1e-8, "I2 between");
}

TEST(MetaSensitivity, LeaveOneOutCumulativeAndTrimAndFillAgreeWithMetafor) {
    for (const ref::sensitivity_case& c : ref::sensitivity_cases) {
        SCOPED_TRACE(c.name);
        std::vector<stats::study_effect> effects = effects_of(c.counts, c.y, c.v);
        int n = static_cast<int>(effects.size());
        {
            SCOPED_TRACE("all studies");
            expect_fit(stats::fit_reml(n, effects.data()), c.overall);
        }
        std::vector<stats::reml_fit> without = stats::leave_one_out(n, effects.data());
        std::vector<stats::reml_fit> cumulative = stats::cumulative_fits(n, effects.data());
        ASSERT_EQ(without.size(), effects.size());
        ASSERT_EQ(cumulative.size(), effects.size());
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            {
                SCOPED_TRACE("leave-one-out");
                expect_fit(without[i], c.leave_one_out[i]);
            }
            SCOPED_TRACE("cumulative");
            expect_fit(cumulative[i], c.cumulative[i]);
        }

        SCOPED_TRACE("trim-and-fill");
        stats::trim_and_fill_result t = stats::trim_and_fill(n, effects.data());
        ASSERT_EQ(t.status, stats::trim_fill_status::computed);
        EXPECT_EQ(t.few_studies, t.pooled < 10);
        EXPECT_EQ(t.side, c.side == 0 ? stats::funnel_side::left : stats::funnel_side::right);
        ASSERT_EQ(t.missing, c.k0);
        ASSERT_EQ(t.filled.size(), c.filled_y.size());
        for (std::size_t i = 0; i < t.filled.size(); ++i) {
            EXPECT_TRUE(t.filled[i].present);
            expect_near(t.filled[i].y, c.filled_y[i], 1e-9, "filled effect");
            EXPECT_EQ(t.filled[i].v, c.filled_v[i]);
        }
        expect_fit(t.fit, c.filled_fit);
    }
}

TEST(Subgroups, EstimatesHeterogeneityAndDifferencesAgreeWithMetafor) {
    for (const ref::subgroup_case& c : ref::subgroup_cases) {
        SCOPED_TRACE(c.name);
        std::vector<stats::study_effect> effects = effects_of(c.counts, c.y, c.v);
        int n = static_cast<int>(effects.size());
        std::vector<stats::study_counts> counts = counts_of(c.counts);
        stats::subgroup_analysis a = c.counts.empty() ? stats::subgroups_of_effects(n, effects.data(), c.group.data())
                                                      : stats::subgroups_of_counts(n, counts.data(), c.group.data());
        ASSERT_EQ(a.subgroups.size(), c.subgroups.size());
        for (std::size_t i = 0; i < a.subgroups.size(); ++i) {
            const stats::subgroup_result& g = a.subgroups[i];
            const ref::subgroup_reference& r = c.subgroups[i];
            SCOPED_TRACE(r.number);
            EXPECT_EQ(g.subgroup, r.number);
            EXPECT_EQ(g.studies, r.studies);
            EXPECT_EQ(g.pooled, r.pooled);
            {
                SCOPED_TRACE("fixed effect");
                expect_estimate(g.fixed, r.fixed);
                if (std::isnan(r.q)) {
                    EXPECT_FALSE(g.heterogeneity.computed);
                } else {
                    EXPECT_EQ(g.heterogeneity.computed, g.pooled >= 2);
                    expect_near(g.heterogeneity.q, r.q, 1e-10, "Q");
                    EXPECT_NEAR(g.heterogeneity.p, r.q_p, 2e-7) << "P of Q";
                    expect_near(g.heterogeneity.i_squared, r.i2, 1e-9, "I2");
                }
            }
            SCOPED_TRACE("REML");
            expect_fit(g.random, r.random);
        }
        {
            SCOPED_TRACE("fixed-effect differences");
            expect_difference(a.fixed_difference, c.fixed_q, c.fixed_df, c.fixed_p, c.fixed_i2);
        }
        SCOPED_TRACE("random-effects differences");
        expect_difference(a.random_difference, c.random_q, c.random_df, c.random_p, c.random_i2);
    }
}

void expect_test(double z, double p, const ref::test_reference& r, const char* what, bool t_test = false) {
    SCOPED_TRACE(what);
    expect_near(z, r.z, 1e-8, "z");
    if (t_test) EXPECT_NEAR(p, r.p, 2e-7) << "P";
    else expect_normal_p(p, r.p, r.z, "P");
}

void expect_log_estimate(const stats::estimate& e, const double (&want)[2], const ref::test_reference& r, bool ratio,
                         const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(e.estimable);
    expect_near(ratio ? std::log(e.value) : e.value, want[0], 1e-10, "value");
    expect_near(e.se, want[1], 1e-10, "se");
    expect_test(e.z, e.p, r, "its test");
}

// Every pooled estimate carries its test of no effect, also with 100 studies.
TEST(PooledTests, ZAndPAgreeWithMetafor) {
    for (const ref::overall_case& c : ref::overall_cases) {
        SCOPED_TRACE(c.name);
        std::vector<stats::study_effect> effects = effects_of(c.counts, c.y, c.v);
        int n = static_cast<int>(effects.size());
        stats::pooled_result r = stats::pool_studies(n, effects.data());
        ASSERT_EQ(r.studies, n);
        ASSERT_TRUE(r.reml_tau.converged);
        expect_test(r.fixed.z, r.fixed.p, c.fixed, "fixed effect");
        expect_test(r.dl.z, r.dl.p, c.dl, "DerSimonian-Laird");
        expect_test(r.reml.z, r.reml.p, c.reml, "REML");
        expect_test(r.hartung_knapp.z, r.hartung_knapp.p, c.hartung_knapp, "Hartung-Knapp", true);
        EXPECT_EQ(r.hartung_knapp.p, r.hartung_knapp_p);
        EXPECT_TRUE(std::isnan(r.prediction.z) && std::isnan(r.prediction.p));
        if (c.counts.empty()) continue;
        std::vector<stats::study_counts> counts = counts_of(c.counts);
        stats::meta_result m = stats::meta_statistics(n, counts.data());
        ASSERT_EQ(m.studies, n);
        expect_log_estimate(m.or_mh, c.or_mh, c.or_mh_test, true, "Mantel-Haenszel odds ratio");
        expect_log_estimate(m.or_peto, c.or_peto, c.or_peto_test, true, "Peto odds ratio");
        expect_log_estimate(m.or_random, c.or_dl, c.or_dl_test, true, "DerSimonian-Laird odds ratio");
        expect_log_estimate(m.rd_mh, c.rd_mh, c.rd_mh_test, false, "Mantel-Haenszel risk difference");
        // The Peto test is the Mantel-Haenszel chi-square without continuity correction.
        EXPECT_NEAR(m.or_peto.z * m.or_peto.z, m.or_test.chi_square, 1e-9 * m.or_test.chi_square);
    }
}

const ref::sensitivity_case& hundred() {
    for (const ref::sensitivity_case& c : ref::sensitivity_cases)
        if (std::string(c.name) == "hundred") return c;
    ADD_FAILURE();
    return ref::sensitivity_cases[0];
}

// Fisher scoring from DerSimonian-Laird's tau² takes a few steps on 100 studies, and lands where the
// REML score (Y'PPY - tr P) is 0.
TEST(RemlFit, FisherScoringConvergesOnAHundredStudies) {
    const ref::sensitivity_case& c = hundred();
    std::vector<stats::study_effect> effects = effects_of(c.counts, c.y, c.v);
    stats::reml_fit f = stats::fit_reml(100, effects.data());
    ASSERT_TRUE(f.computed);
    EXPECT_EQ(f.pooled, 100);
    EXPECT_GE(f.steps, 2);
    EXPECT_LE(f.steps, 10);
    stats::weighted_sums s = stats::weighted_sums_of(100, effects.data(), f.tau_squared);
    double score = s.w2_residual2 - (s.w - s.w2 / s.w);
    EXPECT_NEAR(score, 0, 1e-6 * s.w2);
    // More than meta_study_limit studies: the first 100 are taken.
    std::vector<stats::study_effect> more(effects);
    more.insert(more.end(), effects.begin(), effects.begin() + 20);
    EXPECT_EQ(stats::leave_one_out(120, more.data()).size(), 100u);
    EXPECT_EQ(stats::pool_studies(120, more.data()).studies, 100);
}

TEST(TrimAndFill, SaysWhyItCannotBeDone) {
    stats::study_effect two[] = {{true, 0.3, 0.04}, {true, 0.5, 0.09}};
    stats::trim_and_fill_result t = stats::trim_and_fill(2, two);
    EXPECT_EQ(t.status, stats::trim_fill_status::too_few_studies);
    EXPECT_TRUE(t.few_studies);
    // Equal standard errors leave the regression that chooses the side without a slope.
    stats::study_effect equal[] = {{true, 0.3, 0.04}, {true, 0.5, 0.04}, {true, -0.1, 0.04}, {true, 0.9, 0.04}};
    EXPECT_EQ(stats::trim_and_fill(4, equal).status, stats::trim_fill_status::equal_variances);
    // A study without an effect does not count: three present of four is enough.
    stats::study_effect three[] = {{true, 0.4, 0.04}, {false, 0, 0}, {true, 0.1, 0.01}, {true, 0.9, 0.16}};
    t = stats::trim_and_fill(4, three);
    EXPECT_EQ(t.status, stats::trim_fill_status::computed);
    EXPECT_EQ(t.pooled, 3);
    EXPECT_EQ(t.fit.pooled, 3 + t.missing);
}

// With one study there is nothing to leave out; one study in a subgroup is its own estimate.
TEST(MetaSensitivity, OneStudy) {
    stats::study_effect one[] = {{true, 0.3, 0.04}, {false, 0, 0}};
    std::vector<stats::reml_fit> without = stats::leave_one_out(2, one);
    EXPECT_FALSE(without[0].computed || without[1].computed);
    std::vector<stats::reml_fit> cumulative = stats::cumulative_fits(2, one);
    ASSERT_TRUE(cumulative[0].computed);
    EXPECT_FALSE(cumulative[1].computed);
    EXPECT_EQ(cumulative[0].estimate.value, 0.3);
    EXPECT_EQ(cumulative[0].estimate.se, 0.2);
    EXPECT_EQ(cumulative[0].tau_squared, 0);
    EXPECT_FALSE(cumulative[0].heterogeneity.computed);
    EXPECT_FALSE(stats::fit_reml(0, one).computed);
}

}  // namespace
