// ROC analysis of one test and DeLong's comparison of two, against R's pROC.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "stats/roc.h"
#include "tests/stats/roc_reference.h"

namespace {

using namespace roc_reference;
// Stands for a missing measurement in the patient lists below. It must be NaN, since any finite
// number would be ranked like a real test value.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

// Equal to rel relative (or absolutely below 1e-15, for shares that pROC takes as 1 - x), NaN to
// NaN, infinity to infinity.
::testing::AssertionResult near(double got, double want, double rel) {
    // The expected value picks the rule. NaN equals nothing, itself included, so it needs isnan;
    // infinity minus infinity is NaN, so infinities are compared with ==, which also checks their
    // sign.
    if (std::isnan(want)   ? std::isnan(got)
        : std::isinf(want) ? got == want
                           : std::fabs(got - want) <= rel * std::fabs(want) + 1e-15)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", R " << want;
}

// The reference holds estimate, lower and upper in that order. The [3] is not enforced, as the
// parameter is a plain pointer, so a caller must pass an array of at least three doubles.
void expect_interval(const stats::interval& got, const double want[3], const char* what) {
    EXPECT_TRUE(near(got.estimate, want[0], 1e-12)) << what;
    EXPECT_TRUE(near(got.lower, want[1], 1e-12)) << what << " lower";
    EXPECT_TRUE(near(got.upper, want[2], 1e-12)) << what << " upper";
}

// The cut-off and the counts are compared exactly. That works for an infinite cut-off but would
// fail on a NaN one. The likelihood ratios go through near because a zero denominator can make
// them infinite or NaN.
void expect_cutoff(const stats::roc_cutoff& got, const cutoff_reference& want) {
    EXPECT_EQ(got.cutoff, want.cutoff);
    EXPECT_EQ(got.true_positives, want.true_positives);
    EXPECT_EQ(got.false_positives, want.false_positives);
    EXPECT_TRUE(near(got.sensitivity, want.sensitivity, 1e-15));
    EXPECT_TRUE(near(got.specificity, want.specificity, 1e-15));
    EXPECT_TRUE(near(got.lr_positive, want.lr_positive, 1e-14)) << "LR+";
    EXPECT_TRUE(near(got.lr_negative, want.lr_negative, 1e-14)) << "LR-";
}

// Turns the flag kept in the reference tables into the enum that the library takes.
stats::roc_direction direction(bool lower_positive) {
    return lower_positive ? stats::roc_direction::lower_positive : stats::roc_direction::higher_positive;
}

TEST(RocOfOneTest, AgreesWithR) {
    for (const test_reference& r : test_references) {
        SCOPED_TRACE(r.what);
        stats::roc_result got = stats::roc_of(r.status, r.values, direction(r.lower_positive));
        EXPECT_EQ(got.status, stats::roc_status::done);
        EXPECT_EQ(got.cases, r.cases);
        EXPECT_EQ(got.controls, r.controls);
        // Fewer than 10 in either group sets the flag: 9 cases with 40 controls is small, 10 with
        // 10 is not.
        EXPECT_EQ(got.small_group, r.cases < 10 || r.controls < 10);
        expect_interval(got.auc, r.auc, "area");
        EXPECT_TRUE(near(got.auc_se, r.auc_se, 1e-12)) << "se";
        {
            SCOPED_TRACE("Youden");
            expect_cutoff(got.youden, r.youden);
        }
        // The index is sensitivity + specificity - 1, so 0.8 and 0.7 give 0.5. The subtraction
        // cancels leading digits, hence a wider tolerance than for the two shares.
        EXPECT_TRUE(near(got.youden_index, r.youden.sensitivity + r.youden.specificity - 1, 1e-14));
        expect_interval(got.sensitivity, r.sensitivity, "sensitivity");
        expect_interval(got.specificity, r.specificity, "specificity");
        // ASSERT rather than EXPECT: the loop indexes both tables by the reference's length, so a
        // size mismatch has to end the test before it reads past the end.
        ASSERT_EQ(got.table.size(), r.table.size());
        for (std::size_t i = 0; i < r.table.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "row " << i);
            expect_cutoff(got.table[i], r.table[i]);
        }
        // The reference curve is a flat list of pairs, false positive rate then sensitivity, so it
        // is twice as long as the computed one: point 3 is found at elements 6 and 7.
        ASSERT_EQ(2 * got.curve.size(), r.curve.size());
        for (std::size_t i = 0; i < got.curve.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "point " << i);
            EXPECT_TRUE(near(got.curve[i].false_positive_rate, r.curve[2 * i], 1e-14));
            EXPECT_TRUE(near(got.curve[i].sensitivity, r.curve[2 * i + 1], 1e-14));
        }
    }
}

TEST(RocOfOneTest, TheCtRatingsToPrintedDigits) {
    // Relies on the CT ratings staying the first entry of the references.
    const test_reference& ct = test_references[0];
    stats::roc_result r = stats::roc_of(ct.status, ct.values, stats::roc_direction::higher_positive);
    // Half a unit in the fourth decimal, which is all that the printed figures can settle.
    EXPECT_NEAR(r.auc.estimate, 0.8932, 5e-5);
    EXPECT_NEAR(r.auc.lower, 0.8330, 5e-5);
    EXPECT_NEAR(r.auc.upper, 0.9534, 5e-5);
}

// Sorted placements against every pair compared, on 2,000 patients with heavy ties.
TEST(RocOfOneTest, PlacementsBySortingEqualEveryPairCompared) {
    std::vector<int> status;
    std::vector<double> values;
    for (int i = 0; i < 2000; ++i) {
        // Three of every seven patients are ill: 858 cases and 1142 controls among the 2,000.
        status.push_back(i % 7 < 3 ? 1 : 0);
        // Controls take whole values from 0 to 22 and cases from 0 to 26, so 2,000 patients share
        // 27 values. The shift of 0 to 4 for cases lifts the area above one half.
        values.push_back(static_cast<double>((i * 37) % 23 + (status.back() ? (i % 5) : 0)));
    }
    std::vector<double> cases, controls;
    for (std::size_t i = 0; i < values.size(); ++i) (status[i] ? cases : controls).push_back(values[i]);
    double m = static_cast<double>(cases.size()), n = static_cast<double>(controls.size());
    // A pair scores 1 when the case is higher, a half when tied and 0 otherwise. A case of 5
    // against controls 3, 5 and 8 scores (1 + 0.5 + 0) / 3 = 0.5.
    auto psi = [](double x, double y) { return x > y ? 1.0 : x == y ? 0.5 : 0.0; };
    // v10 holds each case's mean score over the controls, v01 each control's mean score over the
    // cases. Both start at zero and both average to the area.
    std::vector<double> v10(cases.size()), v01(controls.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (std::size_t j = 0; j < controls.size(); ++j) {
            v10[i] += psi(cases[i], controls[j]) / n;
            v01[j] += psi(cases[i], controls[j]) / m;
        }
    }
    double auc = 0, s10 = 0, s01 = 0;
    // The area has to be complete before the next two loops take deviations from it.
    for (double v : v10) auc += v / m;
    for (double v : v10) s10 += (v - auc) * (v - auc) / (m - 1);
    for (double v : v01) s01 += (v - auc) * (v - auc) / (n - 1);

    stats::roc_result r = stats::roc_of(status, values, stats::roc_direction::higher_positive);
    EXPECT_NEAR(r.auc.estimate, auc, 1e-12);
    // DeLong's variance: the sample variance of each set of placements over its own group size,
    // added together.
    EXPECT_NEAR(r.auc_se, std::sqrt(s10 / m + s01 / n), 1e-12);
    // Reversing the direction and the sign of every value changes nothing.
    for (double& v : values) v = -v;
    // Negation is exact in floating point and only reverses the order, so the area must match to
    // the last bit and the cut-off must differ in nothing but its sign.
    stats::roc_result mirrored = stats::roc_of(status, values, stats::roc_direction::lower_positive);
    EXPECT_EQ(mirrored.auc.estimate, r.auc.estimate);
    EXPECT_EQ(mirrored.youden.cutoff, -r.youden.cutoff);
    EXPECT_EQ(mirrored.youden.true_positives, r.youden.true_positives);
    // All 27 distinct values occur in the data, yet the table is expected to stop at 20 rows: it
    // does not grow with the number of distinct values.
    EXPECT_EQ(r.table.size(), 20u);
}

TEST(RocOfOneTest, TooFewPatientsAndPatientsLeftOut) {
    // Without cases the result still comes back, with its status set, a NaN area and an empty
    // table and curve.
    stats::roc_result none_ill = stats::roc_of({0, 0, 0}, {1, 2, 3}, stats::roc_direction::higher_positive);
    EXPECT_EQ(none_ill.status, stats::roc_status::no_cases);
    EXPECT_TRUE(std::isnan(none_ill.auc.estimate) && none_ill.table.empty() && none_ill.curve.empty());
    EXPECT_EQ(stats::roc_of({1, 1}, {1, 2}, stats::roc_direction::higher_positive).status,
              stats::roc_status::no_controls);

    // One case: the area and the cut-offs, but no variance.
    stats::roc_result one = stats::roc_of({1, 0, 0, 0}, {5, 1, 6, 3}, stats::roc_direction::higher_positive);
    // The case at 5 beats the controls at 1 and 3 and loses to the one at 6, which makes the area
    // 2/3. The variance over cases would divide by 1 - 1 = 0, so the limits and the standard error
    // are NaN.
    EXPECT_EQ(one.status, stats::roc_status::single_case_or_control);
    EXPECT_DOUBLE_EQ(one.auc.estimate, 2.0 / 3);
    EXPECT_TRUE(std::isnan(one.auc.lower) && std::isnan(one.auc_se));
    // Calling 5 and above ill finds the case and clears two of three controls, an index of 2/3. A
    // cut-off of 3 gives 1/3, and 6 misses the case.
    EXPECT_EQ(one.youden.cutoff, 5);
    EXPECT_TRUE(one.small_group);

    // A missing value, or a status other than 0 or 1, leaves the patient out.
    const test_reference& small = test_references[1];
    // Copies, because the references are shared by the other tests and must stay unchanged.
    std::vector<int> status = small.status;
    std::vector<double> values = small.values;
    // Two patients have an invalid status and extreme values that would shift the area if counted;
    // the other two have a valid status but no value.
    status.insert(status.end(), {2, -1, 1, 0});
    values.insert(values.end(), {100, -100, none, none});
    stats::roc_result r = stats::roc_of(status, values, stats::roc_direction::higher_positive);
    EXPECT_EQ(r.cases, small.cases);
    EXPECT_EQ(r.controls, small.controls);
    // Compared exactly, not through near: the four extra patients must leave no trace in the area.
    EXPECT_EQ(r.auc.estimate, small.auc[0]);
}

TEST(RocComparison, AgreesWithR) {
    for (const comparison_reference& c : comparisons) {
        SCOPED_TRACE(c.what);
        // One status list serves both tests, since each patient has both values. Each test keeps
        // its own direction, so a marker that falls with illness can be set against one that
        // rises.
        stats::roc_comparison got =
            stats::compare_roc_tests(c.status, c.a, direction(c.a_lower_positive), c.b, direction(c.b_lower_positive));
        EXPECT_EQ(got.status, stats::roc_status::done);
        EXPECT_EQ(got.cases, c.cases);
        EXPECT_EQ(got.controls, c.controls);
        // Fixed for every entry, so a comparison added to the references needs groups big enough
        // not to be flagged.
        EXPECT_FALSE(got.small_group);
        EXPECT_TRUE(near(got.auc_a, c.auc_a, 1e-12));
        EXPECT_TRUE(near(got.auc_b, c.auc_b, 1e-12));
        // The sign matters: a positive difference means that test B has the larger area.
        expect_interval(got.difference, c.difference, "B - A");
        EXPECT_TRUE(near(got.test.statistic, c.z, 1e-12)) << "z";
        EXPECT_TRUE(near(got.test.p, c.p, 1e-12)) << "P";
        // The statistic is referred to the normal distribution, which has no degrees of freedom,
        // so df is NaN.
        EXPECT_TRUE(std::isnan(got.test.df));
    }
}

TEST(RocComparison, WithoutASecondTestOrEnoughPatients) {
    const comparison_reference& c = comparisons[0];
    // An empty second list is reported by a status of its own, before any question of group sizes.
    EXPECT_EQ(stats::compare_roc_tests(c.status, c.a, stats::roc_direction::higher_positive, {},
                                       stats::roc_direction::higher_positive)
                  .status,
              stats::roc_status::no_second_test);
    // B is missing for the only case: no case is left for the comparison.
    stats::roc_comparison r = stats::compare_roc_tests({1, 0, 0}, {3, 1, 2}, stats::roc_direction::higher_positive,
                                                       {none, 1, 2}, stats::roc_direction::higher_positive);
    EXPECT_EQ(r.status, stats::roc_status::no_cases);
    EXPECT_TRUE(std::isnan(r.test.p));
    stats::roc_comparison one = stats::compare_roc_tests({1, 0, 0}, {3, 1, 2}, stats::roc_direction::higher_positive,
                                                         {2, 1, 3}, stats::roc_direction::higher_positive);
    EXPECT_EQ(one.status, stats::roc_status::single_case_or_control);
    // Test A ranks the case, 3, above both controls: area 1. Test B puts it, 2, above 1 but below
    // 3: area 0.5. The difference B - A is therefore -0.5, known even though a single case gives
    // no interval and no P.
    EXPECT_DOUBLE_EQ(one.difference.estimate, 0.5 - 1.0);
    EXPECT_TRUE(std::isnan(one.difference.lower) && std::isnan(one.test.p) && one.small_group);
}

}  // namespace
