// The P-value functions against R's pt and pchisq, and their edge values.
#include <gtest/gtest.h>

#include <cmath>

#include "cli/reference/reference_values.h"
#include "report_capture.h"
#include "stats/probability.h"

namespace {

using stats::chi_square_p;
using stats::student_t_p;
using stats_test::near_relative;
using stats_test::printed;
using stats_test::prints_alike;

// Measured worst case over both tables: 3.2e-6 relative (t at 28 df, P = 1e-6); the constants of
// ln Gamma near 2 limit the accuracy, not the series. Tails far below 1e-6 (t of 30 and 100) are
// held to 1e-12 absolute: the reports print at most six decimals.
constexpr double p_accuracy = 5e-6;
constexpr double far_tail = 1e-12;

// From 1 to 200 df, and on to 2e9 for the tests of large counts, where the reduction series hands
// over to the continued fraction.
TEST(StudentT, AgreesWithRAcrossDegreesOfFreedomAndTails) {
    for (const auto& ref : t_references) {
        double p = student_t_p(ref.t, ref.df);
        EXPECT_TRUE(near_relative(p, ref.p, p_accuracy, far_tail)) << "t " << ref.t << " df " << ref.df;
        EXPECT_TRUE(prints_alike("%f", p, ref.p, p_accuracy)) << "t " << ref.t << " df " << ref.df;
        EXPECT_EQ(student_t_p(-ref.t, ref.df), p);
    }
}

TEST(ChiSquare, AgreesWithRAcrossDegreesOfFreedomAndTails) {
    for (const auto& ref : chi_square_references) {
        double p = chi_square_p(ref.chi2, ref.df);
        EXPECT_TRUE(near_relative(p, ref.p, p_accuracy)) << "chi2 " << ref.chi2 << " df " << ref.df;
        EXPECT_TRUE(prints_alike("%5.3f", p, ref.p, p_accuracy)) << "chi2 " << ref.chi2 << " df " << ref.df;
    }
}

TEST(StudentT, TextbookValuesToFourDecimals) {
    struct {
        double t;
        int df;
        const char* p;
    } cases[] = {{2.0, 10, "0.0734"}, {12.706, 1, "0.0500"}, {1.0, 1, "0.5000"}, {-2.0, 10, "0.0734"}};
    for (const auto& c : cases) EXPECT_EQ(printed("%6.4f", student_t_p(c.t, c.df)), c.p) << c.t << " " << c.df;
    for (int df : {1, 2, 7, 200}) EXPECT_EQ(student_t_p(0.0, df), 1.0);
}

TEST(StudentT, NoDistributionWithoutDegreesOfFreedom) {
    EXPECT_TRUE(std::isnan(student_t_p(2.0, 0)));
    EXPECT_TRUE(std::isnan(student_t_p(0.0, 0)));
    EXPECT_TRUE(std::isnan(student_t_p(1.0, -3)));
    EXPECT_TRUE(std::isnan(student_t_p(NAN, 5)));
    EXPECT_EQ(student_t_p(INFINITY, 5), 0.0);
}

TEST(ChiSquare, TextbookValuesAndBounds) {
    struct {
        double chi2;
        int df;
        const char* p;
    } cases[] = {{3.841, 1, "0.0500"}, {5.991, 2, "0.0500"}, {1.0, 1, "0.3173"}};
    for (const auto& c : cases) EXPECT_EQ(printed("%6.4f", chi_square_p(c.chi2, c.df)), c.p) << c.chi2;
    for (int df = 1; df <= 16; ++df) {
        EXPECT_EQ(chi_square_p(0.0, df), 1.0);
        EXPECT_EQ(chi_square_p(-2.0, df), 1.0);
        EXPECT_EQ(chi_square_p(179.5, df), 0.0);  // below 1e-28 for these df
    }
    // Many degrees of freedom (the meta-analysis may pass them): no cut-off at 179. R: pchisq.
    EXPECT_TRUE(near_relative(chi_square_p(200.0, 200), 0.48670120172085113, p_accuracy));
    EXPECT_TRUE(near_relative(chi_square_p(250.0, 150), 5.5349141043946414e-07, p_accuracy));
    EXPECT_TRUE(std::isnan(chi_square_p(3.0, 0)));
}

TEST(ChiSquare, SeriesAndContinuedFractionMeetAtTheSwitch) {
    // chi2 = 2 on 1 df gives x = 1, which is not above 1: the series; 2.0001 goes to the fraction.
    // References from R's pchisq.
    double below = chi_square_p(2.0, 1), above = chi_square_p(2.0001, 1);
    EXPECT_EQ(printed("%6.4f", below), printed("%6.4f", above));
    EXPECT_TRUE(near_relative(below, 0.15729920705028447, p_accuracy));
    EXPECT_TRUE(near_relative(above, 0.15728882975200209, p_accuracy));
}

TEST(IncompleteFunctions, BoundaryValues) {
    EXPECT_EQ(stats::incomplete_beta(0.0, 1.0, 2.0, 3.0), 0.0);
    EXPECT_EQ(stats::incomplete_beta(-0.5, 1.5, 2.0, 3.0), 0.0);
    EXPECT_EQ(stats::incomplete_beta(1.0, 0.0, 2.0, 3.0), 1.0);
    EXPECT_EQ(stats::incomplete_gamma(2.0, 0.0), 0.0);
    EXPECT_EQ(stats::beta_front_factor(1e-60, 1.0, 50.0, 50.0), 0.0);
    EXPECT_TRUE(std::isnan(stats::incomplete_beta(0.3, 0.7, 0.0, 3.0)));  // would raise a forever
    EXPECT_TRUE(std::isnan(stats::incomplete_beta(0.3, 0.7, 2.0, NAN)));
    EXPECT_TRUE(std::isnan(stats::incomplete_gamma(-1.0, 2.0)));
    // I_0.3(2, 3) = 0.3483 exactly (a polynomial); P(3, 2) = 1 - 5 e^-2.
    EXPECT_TRUE(near_relative(stats::incomplete_beta(0.3, 0.7, 2.0, 3.0), 0.3483, 1e-6));
    EXPECT_TRUE(near_relative(stats::incomplete_gamma(3.0, 2.0), 1 - 5 * std::exp(-2.0), 1e-6));
}

}  // namespace
