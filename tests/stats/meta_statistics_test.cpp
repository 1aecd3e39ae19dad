// The meta-analysis estimates against metafor and base R (tests/meta/reference/make_reference.R,
// whose output has ten significant digits: the tolerances below allow for that rounding).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/meta_statistics.h"

namespace {

using stats::study_counts;

// Cases fill this struct by position and everything after the studies is a double, so two swapped
// values still compile; keep the order of fields and initialisers the same. Each study reads
// events and total of the treated, then events and total of the controls.
struct reference {
    const char* name;
    std::vector<stats::study_counts> studies;
    // The odds ratios are kept as logarithms, with standard errors on that scale too.
    double log_or_mh, se_mh;
    double log_or_peto, se_peto;
    double log_or_re, se_re, tau2;
    // I² is a percentage, 100 (Q - df) / Q and not below 0: in zero_cell Q is 2.156 on 2 degrees
    // of freedom, which gives 7.245.
    double q, q_p, i2;  // NaN when there is no heterogeneity test
    double mh_chi2, mh_p;
    double rd, rd_se, rd_chi2, rd_p;
};

const double none = std::nan("");

// In double_zero the study without events drops out of Q but still weighs in the risk difference:
// with weights 50, 20 and 30 it is (-2.5 + 0 - 2) / 100 = -0.045, where leaving it out would give
// -0.05625.
const reference cases[] = {
    {"zero_cell",
     {{12, 100, 20, 100}, {0, 50, 5, 50}, {8, 80, 10, 82}},
     -0.6335609157,
     0.2999646998,
     -0.6168976776,
     0.2889462082,
     -0.5506891465,
     0.3262306112,
     0.0282180542,
     2.156228334,
     0.3402365503,
     7.245444816,
     4.558188396,
     0.03276171035,
     -0.06397648316,
     0.02974433849,
     4.626281939,
     0.03148572456},
    {"double_zero",
     {{10, 100, 15, 100}, {0, 40, 0, 40}, {5, 60, 9, 60}},
     -0.5340824859,
     0.3501327311,
     -0.5224127725,
     0.3407223609,
     -0.5332635041,
     0.3504566281,
     0,
     0.07478731986,
     0.7844898719,
     0,
     2.350857476,
     0.1252141153,
     -0.045,
     0.02919546198,
     2.375714914,
     0.1232351697},
    {"one_study",
     {{15, 120, 25, 118}},
     -0.6321864808,
     0.3562908424,
     -0.6186456728,
     0.3459847148,
     -0.6321864808,
     0.3562908424,
     0,
     none,
     none,
     none,
     3.197202427,
     0.07376434951,
     -0.08686440678,
     0.04823406589,
     3.243216729,
     0.07171969699},
    {"heterogeneous",
     {{5, 100, 30, 100}, {30, 100, 5, 100}, {20, 100, 20, 100}, {2, 50, 25, 50}},
     -0.3848458209,
     0.1841180488,
     -0.4177636901,
     0.19059716,
     -0.7420563991,
     1.025606534,
     3.904074317,
     49.27704027,
     1.138802766e-10,
     93.91197202,
     4.804282437,
     0.02838908695,
     -0.06571428571,
     0.03123166518,
     4.427201645,
     0.03537045364},
    {"large",
     {{1200, 10000, 1400, 10000}, {800, 8000, 950, 7900}, {2500, 20000, 2600, 20100}},
     -0.1084521774,
     0.02201128086,
     -0.108400047,
     0.02199131175,
     -0.1361312415,
     0.05657315287,
     0.007897071792,
     11.75712181,
     0.002798810125,
     82.98903395,
     24.29722473,
     8.25579256e-07,
     -0.0117971912,
     0.002393151978,
     24.30058213,
     8.241415174e-07},
};

// The estimate holds the ratio itself but the standard error of its logarithm, so only the value
// is logged before comparing. A failed ASSERT here leaves this helper, not the test that called
// it.
void expect_ratio(const stats::estimate& e, double log_value, double se, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(e.estimable);
    EXPECT_NEAR(std::log(e.value), log_value, 1e-9);
    EXPECT_NEAR(e.se, se, 1e-9);
    // The multiplier is 1.96 exactly; the longer 1.959964 would miss this tolerance. The tolerance
    // scales with the limit because an absolute error in the logarithm becomes a relative one
    // after exp.
    EXPECT_NEAR(e.lower, std::exp(log_value - 1.96 * se), 1e-8 * e.lower);
    EXPECT_NEAR(e.upper, std::exp(log_value + 1.96 * se), 1e-8 * e.upper);
}

// P values come from the package's own chi-square function, good to about 1e-7 relative.
void expect_p(double p, double reference_p) { EXPECT_NEAR(p, reference_p, 1e-6 * reference_p); }

TEST(MetaStatistics, AgreesWithReferenceValues) {
    for (const reference& c : cases) {
        SCOPED_TRACE(c.name);
        stats::meta_result r = stats::meta_statistics(static_cast<int>(c.studies.size()), c.studies.data());
        expect_ratio(r.or_mh, c.log_or_mh, c.se_mh, "Mantel-Haenszel");
        expect_ratio(r.or_peto, c.log_or_peto, c.se_peto, "Peto");
        expect_ratio(r.or_random, c.log_or_re, c.se_re, "random effects");
        // An absolute tolerance, since tau² is 0 in two of the cases and a relative one would then
        // allow no error.
        EXPECT_NEAR(r.tau_squared, c.tau2, 1e-9);
        ASSERT_TRUE(r.or_test.computed);
        EXPECT_NEAR(r.or_test.chi_square, c.mh_chi2, 1e-8);
        expect_p(r.or_test.p, c.mh_p);
        // NaN has to be caught first: EXPECT_NEAR fails on it even when both sides are NaN.
        if (std::isnan(c.q)) {
            EXPECT_FALSE(r.heterogeneity.computed);
        } else {
            ASSERT_TRUE(r.heterogeneity.computed);
            EXPECT_NEAR(r.heterogeneity.chi_square, c.q, 1e-8);
            expect_p(r.heterogeneity.p, c.q_p);
            EXPECT_NEAR(r.i_squared, c.i2, 1e-7);
        }
        ASSERT_TRUE(r.rd_mh.estimable);
        EXPECT_NEAR(r.rd_mh.value, c.rd, 1e-10);
        EXPECT_NEAR(r.rd_mh.se, c.rd_se, 1e-10);
        // A difference has its limits on its own scale, so no exp here.
        EXPECT_NEAR(r.rd_mh.lower, c.rd - 1.96 * c.rd_se, 1e-9);
        ASSERT_TRUE(r.rd_test.computed);
        // This chi-square is the square of the difference over its standard error: in one_study
        // (-0.08686 / 0.04823)² = 3.243.
        EXPECT_NEAR(r.rd_test.chi_square, c.rd_chi2, 1e-8);
        expect_p(r.rd_test.p, c.rd_p);
    }
}

TEST(MetaStatistics, StudiesWithoutAnOddsRatioAreLeftOutOfTheInverseVarianceMethods) {
    // Nobody has the event in the first study and everybody has it in the second, so neither tells
    // the arms apart.
    const stats::study_counts studies[] = {{0, 40, 0, 40}, {40, 40, 30, 30}};
    stats::meta_result r = stats::meta_statistics(2, studies);
    EXPECT_FALSE(r.study[0].odds_ratio.estimable);
    EXPECT_FALSE(r.study[1].odds_ratio.estimable);
    EXPECT_FALSE(r.or_mh.estimable);
    EXPECT_FALSE(r.or_peto.estimable);
    EXPECT_FALSE(r.or_random.estimable);
    EXPECT_FALSE(r.or_test.computed);
    EXPECT_FALSE(r.heterogeneity.computed);
    // The patient totals still count both studies, 40 + 40 treated and 40 + 30 controls.
    EXPECT_EQ(r.treated, 80);
    EXPECT_EQ(r.controls, 70);
    // Every patient of study 2 has the event and nobody in study 1: the risk difference exists,
    // its standard error is 0 and no test is made.
    ASSERT_TRUE(r.rd_mh.estimable);
    EXPECT_DOUBLE_EQ(r.rd_mh.value, 0.0);
    EXPECT_FALSE(r.rd_test.computed);
}

TEST(MetaStatistics, StudyOddsRatioAddsOneHalfOnlyWhenACellIsZero) {
    const stats::study_counts studies[] = {{0, 50, 5, 50}, {12, 100, 20, 100}};
    stats::meta_result r = stats::meta_statistics(2, studies);
    // The cells 0, 50, 5 and 45 each gain one half, giving 22.75 / 277.75, about 0.082.
    EXPECT_NEAR(r.study[0].odds_ratio.value, (0.5 * 45.5) / (50.5 * 5.5), 1e-12);
    EXPECT_NEAR(r.study[0].odds_ratio.se, std::sqrt(1 / 0.5 + 1 / 50.5 + 1 / 5.5 + 1 / 45.5), 1e-12);
    // No cell is zero here, so the counts stay as they are, whatever the other study needed: 960 /
    // 1760, about 0.545.
    EXPECT_NEAR(r.study[1].odds_ratio.value, (12.0 * 80) / (88.0 * 20), 1e-12);
    EXPECT_NEAR(r.study[1].risk_difference.value, -0.08, 1e-12);
    // Each arm adds p (1 - p) / n, with n and not n - 1.
    EXPECT_NEAR(r.study[1].risk_difference.se, std::sqrt(0.12 * 0.88 / 100 + 0.2 * 0.8 / 100), 1e-12);
}

}  // namespace
