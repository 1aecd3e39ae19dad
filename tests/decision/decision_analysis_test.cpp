// The derived numbers and the graph positions of the threshold model.
#include <gtest/gtest.h>

#include <limits>

#include "decision_fixture.h"
#include "report/decision_analysis.h"

namespace decision {
namespace {

using decision_test::set;

TEST(DecisionAnalysis, WorkedExampleValues) {
    decision_test::worked_example();
    report::decision_values v = report::decision_compute(set.record);
    EXPECT_NEAR(v.benefit, 0.4, 1e-12);
    EXPECT_NEAR(v.lr_positive.value, 4.5, 1e-12);
    EXPECT_NEAR(v.lr_negative.value, 0.125, 1e-12);
    EXPECT_NEAR(v.post_positive.value, 0.27 / 0.41, 1e-12);
    EXPECT_NEAR(v.post_negative.value, 0.03 / 0.59, 1e-12);
    EXPECT_NEAR(v.testing.value, 0.02 / 0.37, 1e-12);
    EXPECT_NEAR(v.test_treatment.value, 0.375, 1e-12);
    for (const report::derived_number* n :
         {&v.lr_positive, &v.lr_negative, &v.post_positive, &v.post_negative, &v.testing, &v.test_treatment}) {
        EXPECT_EQ(n->state, report::number_finite);
    }
}

TEST(DecisionAnalysis, WorkedExampleGraphPositions) {
    decision_test::worked_example();
    report::graph_positions g = report::graph_compute(report::decision_compute(set.record), set.record.pretest);
    EXPECT_NEAR(g.x, 5.905, 1e-3);
    EXPECT_EQ(g.a, 5);
    EXPECT_EQ(g.cx, 3);
    EXPECT_EQ(g.y, 38.0f);
    EXPECT_EQ(g.b, 38);
    EXPECT_EQ(g.cy, 19);
    EXPECT_EQ(g.z, 15.5f);
    EXPECT_EQ(g.cp, 15);
}

struct threshold_case {
    // Becomes part of the test's name, so it must be unique in its table and hold just letters,
    // digits and underscores.
    const char* what;
    double se, sp, udu, udt, rt, rrx;
    double testing, test_treatment;  // as reported, limited
    int a, b, cx, cy;
};

class Thresholds : public testing::TestWithParam<threshold_case> {};

// A threshold outside 0 to 1 is moved to the nearer end, and a test-treatment threshold below the
// testing threshold is raised to it. In the first case testing is (0.2 * 0.05 + 0.035) / (0.2 *
// 0.05 + 0.9 * 0.4) = 0.1216 and the other (0.8 * 0.05 - 0.035) / (0.8 * 0.05 + 0.1 * 0.4) =
// 0.0625, so both end at 0.1216.
TEST_P(Thresholds, ReportedAndDrawn) {
    const threshold_case& c = GetParam();
    decision_test::worked_example();
    decision_test::threshold_numbers(c.se, c.sp, c.udu, c.udt, c.rt, c.rrx);
    report::decision_values v = report::decision_compute(set.record);
    // The table gives four decimals, and this tolerance covers their rounding.
    EXPECT_NEAR(v.testing.value, c.testing, 5e-4);
    EXPECT_NEAR(v.test_treatment.value, c.test_treatment, 5e-4);
    report::graph_positions g = report::graph_compute(v, set.record.pretest);
    EXPECT_EQ(g.a, c.a);
    EXPECT_EQ(g.b, c.b);
    EXPECT_EQ(g.cx, c.cx);
    EXPECT_EQ(g.cy, c.cy);
}

INSTANTIATE_TEST_SUITE_P(
    DecisionAnalysis, Thresholds,
    testing::Values(
        // test-treatment formula 0.0625 below the testing threshold 0.1216: raised, one column
        threshold_case{"raised", 0.9, 0.8, 0.5, 0.9, 0.035, 0.05, 0.1216, 0.1216, 12, 12, 6, 6},
        // testing formula 2.73 and test-treatment formula -12: both 1, at the scale's end
        threshold_case{"above_one", 0.9, 0.8, 0.5, 0.9, 1.0, 0.05, 1.0, 1.0, 100, 100, 50, 50},
        // negative benefit: testing formula -0.25 limited to 0, test-treatment exactly 1
        threshold_case{"below_zero", 0.9, 0.8, 0.5, 0.4, 0.01, 0.05, 0.0, 1.0, 0, 100, 0, 50},
        // test-treatment threshold exactly 0.5: x = 50.5 on the ".5" tick
        threshold_case{"half", 0.75, 0.75, 0.0, 1.0, 0.0625, 0.5, 0.2143, 0.5, 21, 50, 11, 25},
        // x = 12.999999999999996 in double, 13 in single precision: a = 13 and cx = 7, not 12 and 6
        threshold_case{"single_precision", 0.8, 0.8, 0.0, 0.4, 0.005, 0.2, 0.125, 0.6458, 13, 65, 7, 33},
        // zero divisors: testing Rt / 0 with Rt > 0 is 1; test-treatment 0.8 raised to it
        threshold_case{"zero_divisor_positive", 0.9, 1.0, 0.5, 0.5, 0.01, 0.05, 1.0, 1.0, 100, 100, 50, 50},
        // testing -0.01 / 0 counts as below 0
        threshold_case{"zero_divisor_negative", 0.9, 1.0, 0.5, 0.5, -0.01, 0.05, 0.0, 1.0, 0, 100, 0, 50}),
    [](const testing::TestParamInfo<threshold_case>& case_info) { return std::string(case_info.param.what); });

TEST(DecisionAnalysis, ZeroOverZeroHasNoValue) {
    decision_test::worked_example();
    // Sp 1 and B 0 with no test risk: the testing threshold is 0 / 0; the other stands alone.
    set.record.test_values[store::specificity] = 1;
    // Copying one utility onto the other makes the benefit exactly 0; a tiny remainder would turn
    // 0 / 0 into an ordinary quotient.
    set.record.utilities[store::disease_treated] = set.record.utilities[store::disease_untreated];
    set.record.utilities[store::test_risk] = 0;
    report::decision_values v = report::decision_compute(set.record);
    EXPECT_EQ(v.testing.state, report::number_undefined);
    EXPECT_EQ(v.test_treatment.state, report::number_finite);
    // With benefit and test risk both 0, the same product stands above and below the line, so the
    // quotient is 1.
    EXPECT_DOUBLE_EQ(v.test_treatment.value, 1.0);
    report::graph_positions g = report::graph_compute(v, set.record.pretest);
    // A threshold without a value still gets a defined place, 0 on both scales.
    EXPECT_EQ(g.a, 0);
    EXPECT_EQ(g.cx, 0);
    EXPECT_EQ(g.cy, 50);
}

// Converting NaN to an integer is undefined in C++, so the position must be settled before such a
// conversion; 0 is expected.
TEST(DecisionAnalysis, NanPreTestProbabilityStaysOnTheGraphScale) {
    decision_test::worked_example();
    report::graph_positions g =
        report::graph_compute(report::decision_compute(set.record), std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(g.cp, 0);
}

struct post_case {
    const char* what;
    double p, se, sp;
    int lr_positive_state, lr_negative_state, post_positive_state, post_negative_state;
    double post_positive, post_negative;  // where finite
};

class PostTest : public testing::TestWithParam<post_case> {};

// Post-test probabilities stay finite where a likelihood ratio or the pre-test odds divide by
// zero: with specificity 1 the positive ratio is 0.9 / 0, yet 0.27 / (0.27 + 0.7 * 0) = 1. They
// have no value when the result cannot occur, as for a positive result with pre-test probability 0
// and specificity 1.
TEST_P(PostTest, DirectWhereTheOddsDivideByZero) {
    const post_case& c = GetParam();
    decision_test::worked_example();
    set.record.pretest = c.p;
    set.record.test_values[store::sensitivity] = c.se;
    set.record.test_values[store::specificity] = c.sp;
    report::decision_values v = report::decision_compute(set.record);
    EXPECT_EQ(v.lr_positive.state, c.lr_positive_state);
    EXPECT_EQ(v.lr_negative.state, c.lr_negative_state);
    EXPECT_EQ(v.post_positive.state, c.post_positive_state);
    EXPECT_EQ(v.post_negative.state, c.post_negative_state);
    // Where the state is not finite, the 0 in the table is a filler and is not compared.
    if (c.post_positive_state == report::number_finite) {
        EXPECT_NEAR(v.post_positive.value, c.post_positive, 1e-12);
    }
    if (c.post_negative_state == report::number_finite) {
        EXPECT_NEAR(v.post_negative.value, c.post_negative, 1e-12);
    }
}

constexpr int fin = report::number_finite;
constexpr int und = report::number_undefined;
constexpr int inf = report::number_infinite;

// In the last row nobody can have a negative result, so that probability is 0 / 0, while the
// negative ratio, 0 / 0.8, is a plain 0 and counts as finite.
INSTANTIATE_TEST_SUITE_P(
    DecisionAnalysis, PostTest,
    testing::Values(post_case{"specificity_one", 0.3, 0.9, 1.0, inf, fin, fin, fin, 1.0, 0.03 / 0.73},
                    post_case{"specificity_zero", 0.3, 0.9, 0.0, fin, inf, fin, fin, 0.27 / 0.97, 1.0},
                    post_case{"pretest_one", 1.0, 0.9, 0.8, fin, fin, fin, fin, 1.0, 1.0},
                    post_case{"pretest_zero_specificity_one", 0.0, 0.9, 1.0, inf, fin, und, fin, 0, 0.0},
                    post_case{"sensitivity_zero_specificity_one", 0.3, 0.0, 1.0, und, fin, und, fin, 0, 0.3},
                    post_case{"pretest_one_sensitivity_one", 1.0, 1.0, 0.8, fin, fin, fin, und, 1.0, 0}),
    [](const testing::TestParamInfo<post_case>& case_info) { return std::string(case_info.param.what); });

// The ends 0 and 100 are multiples of 10 and still no crossings, so divisibility by 10 alone does
// not decide.
TEST(DecisionAnalysis, CrossingMarksOnTheTicksOnly) {
    for (int a : {10, 20, 50, 90}) EXPECT_TRUE(report::mark_is_crossing(a)) << a;
    for (int a : {0, 5, 38, 100}) EXPECT_FALSE(report::mark_is_crossing(a)) << a;
}

}  // namespace
}  // namespace decision
