// Stratified 2 x 2 tables against R (mantelhaen.test, epiR and the written-out Breslow-Day
// test), the conditional exact odds ratio against Fisher's for one stratum, strata that add
// nothing, the Fourier convolution against the direct one, and the input refused.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/conditional_sum.h"
#include "stats/stratified.h"
#include "tests/stats/stratified_reference.h"

namespace {

using namespace stratified_reference;

// The Mantel-Haenszel estimates, tests and Woolf and Katz limits are exact to rounding; the
// exact odds ratio and the Breslow-Day expected counts come from roots solved to about 1e-12.
// chi_square_p (more than 1 df) is good to 5e-6 relative, 1e-16 absolute (probability_test.cpp).
// The exact P is good to 1e-12 relative down to about 1e-25 (1e-12 absolute where the strata are
// so big that the distribution comes from the Fourier transform).
constexpr double exact = 1e-12;
// Looser than the roots themselves, because an error in a root carries over into whatever is
// computed from it.
constexpr double solved = 1e-9;
constexpr double p_accuracy = 5e-6;

// Within rel relative or `absolute`, NaN to NaN, infinity to infinity.
::testing::AssertionResult near(double got, double want, double rel, double absolute = 1e-300) {
    // Infinity is compared with ==, as the difference of two infinities is NaN. The default
    // absolute part is so small that an expected 0 must be met practically exactly, and tiny P
    // values are judged by their relative error.
    if (std::isnan(want)   ? std::isnan(got)
        : std::isinf(want) ? got == want
                           : std::fabs(got - want) <= rel * std::fabs(want) + absolute)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", R " << want;
}

// Within the tolerance of mantelhaen.test's uniroot: 1.2e-4 on psi when psi < 1, on 1/psi above.
::testing::AssertionResult within_uniroot(double got, double want) {
    // One value above 1 is enough to switch to reciprocals, so both are always on the same scale.
    // 2 against 2.0004 differ by 4e-4 directly but only by 1e-4 as reciprocals, and pass.
    bool inverted = got > 1 || want > 1;
    double difference = inverted ? std::fabs(1 / got - 1 / want) : std::fabs(got - want);
    // The reciprocal of infinity is 0, so two infinite values agree. Unlike near, this fails on
    // NaN: every set of strata compared through it needs a real estimate and real limits.
    if (got == want || difference <= 1.3e-4) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", mantelhaen.test " << want;
}

// Reads the first three elements only. Some reference arrays carry a fourth, the flag for an added
// half, which callers compare themselves.
void expect_interval(const stats::interval& got, const double want[3], double rel, const char* what) {
    EXPECT_TRUE(near(got.estimate, want[0], rel)) << what << " estimate";
    EXPECT_TRUE(near(got.lower, want[1], rel)) << what << " lower";
    EXPECT_TRUE(near(got.upper, want[2], rel)) << what << " upper";
}

// The count, not the length of the reference's array, says how many strata there are.
std::vector<stats::stratum_counts> strata_of(const strata_reference& r) {
    std::vector<stats::stratum_counts> s;
    for (int k = 0; k < r.count; ++k) s.push_back({r.strata[k].a, r.strata[k].b, r.strata[k].c, r.strata[k].d});
    return s;
}

// With the margins fixed, the distribution of the sum of the a cells depends on the data through
// the margins alone. The observed sum is passed separately where it is needed.
std::vector<stats::table_margins_2x2> margins_of(const std::vector<stats::stratum_counts>& strata) {
    std::vector<stats::table_margins_2x2> g;
    for (const auto& k : strata) g.push_back(stats::margins_2x2_of(k.a, k.b, k.c, k.d));
    return g;
}

TEST(Stratified, AgreesWithR) {
    // Counts the sets that take the Fourier path, so that the end of the test can demand at least
    // one.
    int through_fourier = 0;
    for (const auto& r : stratified_references) {
        SCOPED_TRACE(r.what);
        std::vector<stats::stratum_counts> strata = strata_of(r);
        stats::study_design design = r.cohort ? stats::study_design::cohort : stats::study_design::case_control;
        stats::stratified_measures m = stats::stratified_measures_of(strata, design);
        // Both assertions stop the test before the strata are indexed: with any other status the
        // list may be empty.
        ASSERT_EQ(m.status, stats::stratified_status::done);
        ASSERT_EQ(m.strata.size(), std::size_t(r.count));
        for (int k = 0; k < r.count; ++k) {
            const stratum_reference& s = r.strata[k];
            SCOPED_TRACE(::testing::Message() << "stratum " << k + 1);
            expect_interval(m.strata[k].odds_ratio.value, s.odds_ratio, exact, "odds ratio");
            // Element 3 of the reference is 1 when a half was added to the cells, which keeps an
            // odds ratio finite when a cell is 0.
            EXPECT_EQ(m.strata[k].odds_ratio.half_added, s.odds_ratio[3] == 1);
            expect_interval(m.strata[k].risk_ratio.value, s.risk_ratio, exact, "risk ratio");
            if (r.cohort) {
                EXPECT_EQ(m.strata[k].risk_ratio.half_added, s.risk_ratio[3] == 1);
            }
            // A stratum with an empty row or column has no odds ratio, which R gives as NaN, so
            // the flag and the NaN must go together.
            EXPECT_EQ(m.strata[k].zero_margin, std::isnan(s.odds_ratio[0]));
        }
        expect_interval(m.crude_odds_ratio.value, r.crude, exact, "crude odds ratio");
        EXPECT_EQ(m.crude_odds_ratio.half_added, r.crude[3] == 1);
        expect_interval(m.mh_odds_ratio.value, r.mh_odds_ratio, exact, "Mantel-Haenszel odds ratio");
        // The expected status is read off R's estimate. A NaN would fall through to estimated, so
        // each reference set needs at least one stratum with an odds ratio; sets without one are
        // tested in NoTableToChooseFrom.
        EXPECT_EQ(m.mh_odds_ratio.status, r.mh_odds_ratio[0] == 0          ? stats::strata_status::zero
                                          : std::isinf(r.mh_odds_ratio[0]) ? stats::strata_status::infinite
                                                                           : stats::strata_status::estimated);
        EXPECT_TRUE(near(m.mh_test.uncorrected.statistic, r.mh_test[0], exact));
        EXPECT_TRUE(near(m.mh_test.uncorrected.p, r.mh_test[1], exact));
        EXPECT_TRUE(near(m.mh_test.corrected.statistic, r.mh_test_corrected[0], exact));
        EXPECT_TRUE(near(m.mh_test.corrected.p, r.mh_test_corrected[1], exact));

        // The exact interval is checked twice: closely against accurately solved values, then
        // against mantelhaen.test within the tolerance of its root finder.
        expect_interval(m.exact.odds_ratio, r.exact, solved, "exact odds ratio");
        EXPECT_TRUE(within_uniroot(m.exact.odds_ratio.estimate, r.exact_r[0])) << "estimate";
        EXPECT_TRUE(within_uniroot(m.exact.odds_ratio.lower, r.exact_r[1])) << "lower";
        EXPECT_TRUE(within_uniroot(m.exact.odds_ratio.upper, r.exact_r[2])) << "upper";
        // The distribution is built again only to learn which convolution was chosen for these
        // margins. The transform leaves an absolute error in every probability, so a very small P
        // cannot be held to the same absolute tolerance as in the direct case.
        bool fourier = stats::sum_distribution_at(margins_of(strata), 0).fourier;
        through_fourier += fourier ? 1 : 0;
        EXPECT_TRUE(near(m.exact.p, r.exact_p, solved, fourier ? 1e-12 : 1e-25)) << "exact P";
        // The conditional estimate is 0 when the observed sum is the lowest that the margins allow
        // and infinite when it is the highest; these are the two edge statuses.
        EXPECT_EQ(m.exact.status, r.exact[0] == 0          ? stats::exact_status::at_lowest
                                  : std::isinf(r.exact[0]) ? stats::exact_status::at_highest
                                                           : stats::exact_status::estimated);

        // The test may not exist for a set of strata. The reference marks this with NaN, and the
        // three comparisons below then pass NaN against NaN.
        EXPECT_EQ(m.breslow_day.exists, !std::isnan(r.breslow_day[0]));
        EXPECT_TRUE(near(m.breslow_day.test.statistic, r.breslow_day[0], solved));
        // A relative tolerance of 0: degrees of freedom are a whole number and must match exactly.
        EXPECT_TRUE(near(m.breslow_day.test.df, r.breslow_day[1], 0));
        // One degree of freedom is held to the tighter tolerance; more than one goes through
        // chi_square_p and its coarser accuracy.
        EXPECT_TRUE(near(m.breslow_day.test.p, r.breslow_day[2], r.breslow_day[1] == 1 ? solved : p_accuracy, 1e-16));

        expect_interval(m.mh_risk_ratio.value, r.mh_risk_ratio, exact, "Mantel-Haenszel risk ratio");
        expect_interval(m.mh_risk_difference.value, r.mh_risk_difference, exact, "Mantel-Haenszel risk difference");
        // In a case-control study the investigator fixes how many cases and controls there are, so
        // risks cannot be estimated and the pooled risk measures must report that they have
        // nothing.
        if (!r.cohort) {
            EXPECT_EQ(m.mh_risk_ratio.status, stats::strata_status::none);
            EXPECT_EQ(m.mh_risk_difference.status, stats::strata_status::none);
        }
    }
    // Without this, a change of the references or of the switch between methods could leave the
    // transform untested while everything still passed.
    EXPECT_GE(through_fourier, 1) << "no set of strata big enough for the Fourier transform";
}

TEST(Stratified, TheWorkedExampleToThePrintedDigits) {
    // Each stratum lists a, b, c and d: exposed with and without the outcome, then unexposed with
    // and without.
    const stats::stratum_counts strata[] = {{41, 13, 216, 147}, {66, 31, 373, 259}, {25, 10, 120, 90}};
    stats::stratified_measures m = stats::stratified_measures_of(strata, stats::study_design::case_control);
    // The second argument is the scale, not the number of digits: with 1e3, 1.7128 becomes 1713 /
    // 1000. That division gives the double nearest to 1.713, the same as the literal, so EXPECT_EQ
    // can be used.
    auto printed = [](double x, double digits) { return std::round(x * digits) / digits; };
    // Each stratum adds ad/n to the numerator and bc/n to the denominator: 14.45 + 23.45 + 9.18 =
    // 47.09 over 6.73 + 15.86 + 4.90 = 27.49, which is 1.713.
    EXPECT_EQ(printed(m.mh_odds_ratio.value.estimate, 1e3), 1.713);
    EXPECT_EQ(printed(m.mh_odds_ratio.value.lower, 1e3), 1.223);
    EXPECT_EQ(printed(m.mh_odds_ratio.value.upper, 1e3), 2.399);
    EXPECT_EQ(printed(m.exact.odds_ratio.estimate, 1e3), 1.711);
    EXPECT_EQ(printed(m.exact.odds_ratio.lower, 1e3), 1.210);
    EXPECT_EQ(printed(m.exact.odds_ratio.upper, 1e3), 2.444);
    EXPECT_EQ(printed(m.breslow_day.test.statistic, 1e3), 0.907);
    // One less than the number of strata, 3 - 1.
    EXPECT_EQ(m.breslow_day.test.df, 2);
    EXPECT_EQ(printed(m.breslow_day.test.p, 1e3), 0.636);
}

TEST(Stratified, OneStratumExactIsFishersConditionalOddsRatio) {
    // The second table has the lowest a that its margins allow and the third the highest, giving
    // estimates of 0 and infinity. The fifth has counts in the hundreds, the sixth a strongly
    // inverse association and the last none at all.
    const stats::stratum_counts tables[] = {{10, 5, 3, 12},       {0, 5, 3, 12}, {10, 0, 3, 12}, {45, 10, 5, 90},
                                            {450, 550, 380, 620}, {2, 9, 14, 3}, {6, 4, 6, 4}};
    for (const auto& k : tables) {
        SCOPED_TRACE(::testing::Message() << k.a << " " << k.b << " / " << k.c << " " << k.d);
        stats::interval fisher = stats::conditional_odds_ratio(k.a, k.b, k.c, k.d);
        // Called directly because stratified_measures_of refuses a single stratum. The span views
        // the one table in place as a list of length 1.
        stats::exact_common_estimate e = stats::exact_common_odds_ratio(std::span(&k, 1));
        EXPECT_TRUE(near(e.odds_ratio.estimate, fisher.estimate, 1e-11));
        EXPECT_TRUE(near(e.odds_ratio.lower, fisher.lower, 1e-11));
        EXPECT_TRUE(near(e.odds_ratio.upper, fisher.upper, 1e-11));
    }
}

TEST(Stratified, StrataThatAddNothingChangeNothing) {
    std::vector<stats::stratum_counts> base = {{12, 20, 6, 25}, {9, 11, 4, 16}, {7, 3, 5, 9}};
    stats::stratified_measures without = stats::stratified_measures_of(base, stats::study_design::cohort);
    // An empty exposed row, no one with the outcome, a single subject: no odds ratio sees them.
    for (stats::stratum_counts empty :
         {stats::stratum_counts{0, 0, 6, 9}, stats::stratum_counts{0, 7, 0, 9}, stats::stratum_counts{1, 0, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << empty.a << " " << empty.b << " / " << empty.c << " " << empty.d);
        std::vector<stats::stratum_counts> with = base;
        // Placed second rather than last, so the strata behind it shift by one and a result that
        // mixed up the positions would show.
        with.insert(with.begin() + 1, empty);
        stats::stratified_measures m = stats::stratified_measures_of(with, stats::study_design::cohort);
        EXPECT_TRUE(m.strata[1].zero_margin);
        EXPECT_FALSE(m.strata[1].in_odds_ratio);
        // A zero margin makes an expected count 0, which is below five.
        EXPECT_TRUE(m.strata[1].small_expected);
        EXPECT_TRUE(std::isnan(m.strata[1].odds_ratio.value.estimate));
        // strata_used counts the strata that contribute, so it stays at 3 although 4 are passed
        // in.
        EXPECT_EQ(m.mh_odds_ratio.strata_used, 3);
        EXPECT_EQ(m.exact.strata_used, 3);
        EXPECT_EQ(m.mh_test.strata_used, 3);
        EXPECT_EQ(m.breslow_day.strata_used, 3);
        EXPECT_DOUBLE_EQ(m.mh_odds_ratio.value.estimate, without.mh_odds_ratio.value.estimate);
        EXPECT_DOUBLE_EQ(m.mh_odds_ratio.value.lower, without.mh_odds_ratio.value.lower);
        EXPECT_DOUBLE_EQ(m.exact.odds_ratio.lower, without.exact.odds_ratio.lower);
        EXPECT_DOUBLE_EQ(m.exact.p, without.exact.p);
        EXPECT_DOUBLE_EQ(m.mh_test.corrected.statistic, without.mh_test.corrected.statistic);
        EXPECT_DOUBLE_EQ(m.breslow_day.test.statistic, without.breslow_day.test.statistic);
        // A pooled risk ratio needs people in both rows and someone with the outcome; each of the
        // three added strata lacks one of these.
        EXPECT_FALSE(m.strata[1].in_risk_ratio);
        EXPECT_EQ(m.mh_risk_ratio.strata_used, 3);
        EXPECT_DOUBLE_EQ(m.mh_risk_ratio.value.upper, without.mh_risk_ratio.value.upper);
        // A risk difference needs only people in both rows. {0, 7, 0, 9} qualifies, with risks of
        // 0 and 0, while the other two strata each have an empty row.
        EXPECT_EQ(m.strata[1].in_risk_difference, empty.a + empty.b > 0 && empty.c + empty.d > 0);
    }
    // Everyone with the outcome: nothing about the odds, but a risk ratio of 1 and a difference of
    // 0 that the pooled risk measures take in.
    std::vector<stats::stratum_counts> all_cases = base;
    // Risks of 8/8 and 5/5. The column without the outcome is empty, so the stratum has a zero
    // margin and drops out of the odds ratio.
    all_cases.push_back({8, 0, 5, 0});
    stats::stratified_measures m = stats::stratified_measures_of(all_cases, stats::study_design::cohort);
    EXPECT_FALSE(m.strata[3].in_odds_ratio);
    EXPECT_TRUE(m.strata[3].in_risk_ratio && m.strata[3].in_risk_difference);
    EXPECT_EQ(m.mh_risk_ratio.strata_used, 4);
    // The new stratum adds 8 x 5 / 13 = 3.08 to both the numerator and the denominator, which
    // pulls the pooled risk ratio from 14.49 / 7.13 = 2.03 to 17.57 / 10.21 = 1.72.
    EXPECT_NE(m.mh_risk_ratio.value.estimate, without.mh_risk_ratio.value.estimate);
    EXPECT_DOUBLE_EQ(m.mh_odds_ratio.value.estimate, without.mh_odds_ratio.value.estimate);
}

TEST(Stratified, ExpectedCountsBelowFive) {
    // An expected count is row total x column total / n, whatever the observed cell. The limit is
    // strict: the third table sits at exactly 5 and is not flagged.
    const stats::stratum_counts strata[] = {{3, 10, 8, 30}, {41, 13, 216, 147}, {5, 5, 5, 5}, {4, 6, 6, 9}};
    stats::stratified_measures m = stats::stratified_measures_of(strata, stats::study_design::cohort);
    EXPECT_TRUE(m.strata[0].small_expected);   // a: 13 x 11 / 51 = 2.8
    EXPECT_FALSE(m.strata[1].small_expected);  // the smallest, b: 54 x 160 / 417 = 20.7
    EXPECT_FALSE(m.strata[2].small_expected);  // every cell 10 x 10 / 20 = 5
    EXPECT_TRUE(m.strata[3].small_expected);   // a: 10 x 10 / 25 = 4
}

TEST(Stratified, NoTableToChooseFrom) {
    // Every stratum has a zero margin: no odds ratio, no test, P of the only possible sum 1.
    const stats::stratum_counts strata[] = {{0, 0, 4, 6}, {3, 0, 5, 0}};
    stats::stratified_measures m = stats::stratified_measures_of(strata, stats::study_design::case_control);
    EXPECT_EQ(m.mh_odds_ratio.status, stats::strata_status::none);
    // The margins leave a at 0 in the first stratum and at 3 in the second, so 3 is the only
    // possible sum. It has probability 1, which is the P expected below, and nothing is left to
    // estimate an odds ratio from.
    EXPECT_EQ(m.exact.status, stats::exact_status::one_table);
    EXPECT_TRUE(std::isnan(m.exact.odds_ratio.estimate));
    EXPECT_EQ(m.exact.p, 1);
    EXPECT_TRUE(std::isnan(m.mh_test.uncorrected.statistic));
    EXPECT_FALSE(m.breslow_day.exists);
}

TEST(Stratified, InputRefused) {
    // Eleven strata are refused, the first ten of them are accepted, and one alone is too few. The
    // strata themselves are ordinary, so only their number can be the reason.
    std::vector<stats::stratum_counts> strata(11, stats::stratum_counts{5, 6, 7, 8});
    EXPECT_EQ(stats::stratified_measures_of(strata, stats::study_design::cohort).status,
              stats::stratified_status::bad_strata);
    EXPECT_EQ(stats::stratified_measures_of(std::span(strata.data(), 1), stats::study_design::cohort).status,
              stats::stratified_status::bad_strata);
    EXPECT_EQ(stats::stratified_measures_of(std::span(strata.data(), 10), stats::study_design::cohort).status,
              stats::stratified_status::done);
    // A negative count, a fraction, NaN and infinity. NaN needs care in the check, since every
    // ordering comparison with it is false.
    for (double bad : {-1.0, 0.5, double(NAN), double(INFINITY)}) {
        std::vector<stats::stratum_counts> wrong(strata.begin(), strata.begin() + 3);
        // The bad value sits in the last stratum, so the check has to go through all of them.
        wrong[2].c = bad;
        stats::stratified_measures m = stats::stratified_measures_of(wrong, stats::study_design::cohort);
        EXPECT_EQ(m.status, stats::stratified_status::bad_counts) << bad;
        // One bad count refuses the whole set: no stratum is returned and the results stay NaN,
        // instead of covering the valid strata only.
        EXPECT_TRUE(m.strata.empty() && std::isnan(m.exact.p));
    }
}

// The Fourier convolution against the direct one on tables where both are cheap: the tail sums
// and means at tilts about the one it was formed at, and the P value.
TEST(ConditionalSum, FourierAgreesWithDirect) {
    const std::vector<stats::table_margins_2x2> tables = {
        stats::margins_2x2_of(300, 250, 220, 310), stats::margins_2x2_of(900, 700, 650, 1000),
        stats::margins_2x2_of(40, 30, 20, 45), stats::margins_2x2_of(2, 3, 1, 4), stats::margins_2x2_of(0, 0, 3, 4)};
    // The observed a cells add up to 1242, so this sum is close to the data. With no association
    // the expected sum is 264.8 + 763.1 + 31.1 + 1.5 = 1060.5, so at a tilt of 0 it is read about
    // ten standard deviations out in the upper tail, and at 0.5 much nearer the centre.
    const double s = 1230;
    for (double formed : {0.0, 0.35, 0.5}) {
        // The third argument forces the method. Left out, as in AgreesWithR, the function chooses
        // by itself.
        stats::sum_distribution direct = stats::sum_distribution_at(tables, formed, stats::convolution_method::direct);
        stats::sum_distribution fourier =
            stats::sum_distribution_at(tables, formed, stats::convolution_method::fourier);
        // If either request were ignored, one method would be compared with itself and the
        // agreement would prove nothing.
        ASSERT_TRUE(fourier.fourier && !direct.fourier);
        // A distribution formed at one tilt is reused at tilts close by, so it is read at its own
        // tilt and 0.004 to either side.
        for (double t : {formed, formed + 0.004, formed - 0.004}) {
            SCOPED_TRACE(::testing::Message() << "formed at " << formed << ", read at " << t);
            // Must hold before the sums are read: away from the tilt it was formed at, reweighting
            // enlarges the transform's rounding errors.
            ASSERT_TRUE(stats::trusted_at(fourier, t));
            stats::tilted_sums a = stats::sums_at(direct, s, t), b = stats::sums_at(fourier, s, t);
            EXPECT_NEAR(b.sums.below, a.sums.below, 1e-11);
            EXPECT_NEAR(b.sums.at, a.sums.at, 1e-11);
            EXPECT_NEAR(b.sums.above, a.sums.above, 1e-11);
            // The mean and the variance weight each probability by the sum and by its square, with
            // sums of around a thousand, so the same small errors grow and the tolerances widen
            // with them.
            EXPECT_NEAR(b.sums.mean, a.sums.mean, 1e-9);
            EXPECT_NEAR(b.variance, a.variance, 1e-7);
            EXPECT_NEAR(stats::two_sided_p_at(fourier, s, t), stats::two_sided_p_at(direct, s, t), 1e-11);
        }
    }
}

}  // namespace
