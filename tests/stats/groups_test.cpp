// Several groups against R: each group's mean, one-way and Welch ANOVA, Kruskal-Wallis,
// Bartlett, Tukey's HSD, and the F and studentized range distributions under them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "stats/groups.h"
#include "stats/probability.h"
#include "tests/stats/groups_reference.h"

namespace {

using namespace groups_reference;
using stats::groups_status;

::testing::AssertionResult near(double got, double want, double rel, double abs = 1e-13) {
    bool same = std::isnan(want)   ? std::isnan(got)
                : std::isinf(want) ? got == want
                                   : std::fabs(got - want) <= rel * std::fabs(want) + abs;
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", R " << want;
}

// The statistics themselves are sums and ratios, exact to rounding.
constexpr double exact = 1e-11;
// The P values of F and chi-square come from the incomplete beta and gamma functions, good to
// about 5e-6 relative; the t quantile of a mean's limits to about 1e-6.
constexpr double tail_accuracy = 1e-5;
constexpr double t_accuracy = 1e-6;
// The studentized range follows R's quadrature; the two part at the rounding of the chi density's
// constant, a difference of logarithms near 2e4 at 5000 df, which leaves about 3e-16 times df in P
// (8e-12 at 25000 df, 4e-16 at 10 df). The quantile is solved to 1e-12 of q, and that rounding
// moves it by up to 3e-14 times df relative.
double range_accuracy(double df) { return 1e-14 + (std::isinf(df) ? 0 : 1e-15 * df); }
double quantile_accuracy(double df) { return 1e-12 + (std::isinf(df) ? 0 : 1e-13 * df); }

std::vector<std::vector<double>> groups_of(const groups_case& c) {
    if (!c.groups.empty()) return c.groups;
    std::vector<std::vector<double>> groups;
    for (int j = 1; j <= 5; ++j) groups.push_back(large_group(j));
    return groups;
}

// Where R has no value (or an infinite one) the reason each test gives; every other case is done.
struct reasons {
    const char* name;
    groups_status anova, welch, kruskal, bartlett, tukey;
};
constexpr groups_status done = groups_status::done, in_a_group = groups_status::no_variation_in_a_group,
                        within = groups_status::no_variation_within_groups, equal = groups_status::all_values_equal;
constexpr reasons special_cases[] = {
    {"a constant group", done, in_a_group, done, in_a_group, done},
    {"every group constant", within, in_a_group, done, in_a_group, within},
    {"all values equal", equal, equal, equal, equal, equal},
};

reasons reasons_of(const char* name) {
    for (const reasons& r : special_cases) {
        if (std::strcmp(r.name, name) == 0) return r;
    }
    return {name, done, done, done, done, done};
}

void expect_f(const stats::groups_f_test& got, const double want[4], groups_status status) {
    EXPECT_EQ(got.status, status);
    EXPECT_TRUE(near(got.statistic, want[0], exact));
    EXPECT_EQ(got.df1, want[1]);
    EXPECT_TRUE(near(got.df2, want[2], exact));
    EXPECT_TRUE(near(got.p, want[3], tail_accuracy));
}

void expect_chi_square(const stats::groups_chi_square_test& got, const double want[3], groups_status status) {
    EXPECT_EQ(got.status, status);
    EXPECT_TRUE(near(got.test.statistic, want[0], exact));
    EXPECT_EQ(got.test.df, want[1]);
    EXPECT_TRUE(near(got.test.p, want[2], tail_accuracy));
}

TEST(SeveralGroups, SummariesAndTestsAsR) {
    for (const groups_case& c : groups_cases) {
        SCOPED_TRACE(c.name);
        reasons why = reasons_of(c.name);
        stats::groups_analysis a = stats::analyse_groups(groups_of(c));
        ASSERT_EQ(a.summaries.size(), c.summaries.size());
        for (std::size_t i = 0; i < c.summaries.size(); ++i) {
            const auto& want = c.summaries[i];
            const stats::group_summary& s = a.summaries[i];
            EXPECT_EQ(s.n, want[0]);
            EXPECT_TRUE(near(s.mean.estimate, want[1], 1e-14));
            EXPECT_TRUE(near(s.sd, want[2], exact));
            EXPECT_TRUE(near(s.mean.lower, want[3], t_accuracy));
            EXPECT_TRUE(near(s.mean.upper, want[4], t_accuracy));
            EXPECT_EQ(s.status, want[2] == 0 ? in_a_group : done);
        }
        expect_f(a.anova, c.anova, why.anova);
        expect_f(a.welch, c.welch, why.welch);
        expect_chi_square(a.kruskal_wallis, c.kruskal, why.kruskal);
        if (why.bartlett == in_a_group) {
            // R's statistic is infinite (or NaN) with a variance of 0; here the test does not exist.
            EXPECT_EQ(a.bartlett.status, in_a_group);
            EXPECT_TRUE(std::isnan(a.bartlett.test.statistic));
            EXPECT_TRUE(std::isnan(a.bartlett.test.p));
            EXPECT_EQ(a.bartlett.test.df, c.bartlett[1]);
        } else {
            expect_chi_square(a.bartlett, c.bartlett, why.bartlett);
        }
    }
}

TEST(SeveralGroups, TukeyDifferencesAsR) {
    for (const groups_case& c : groups_cases) {
        SCOPED_TRACE(c.name);
        groups_status why = reasons_of(c.name).tukey;
        stats::tukey_comparisons t = stats::tukey_hsd(stats::moments_of_groups(groups_of(c)));
        EXPECT_EQ(t.status, why);
        EXPECT_EQ(t.df, c.tukey_df);
        EXPECT_TRUE(near(t.critical_q, c.tukey_q, quantile_accuracy(c.tukey_df)));
        ASSERT_EQ(t.pairs.size(), c.tukey.size());
        std::size_t at = 0;
        int k = static_cast<int>(c.summaries.size());
        for (int i = 0; i < k; ++i) {
            for (int j = i + 1; j < k; ++j, ++at) {
                SCOPED_TRACE(::testing::Message() << "group " << j + 1 << " - group " << i + 1);
                const stats::group_difference& d = t.pairs[at];
                const auto& want = c.tukey[at];
                EXPECT_EQ(d.earlier, i);
                EXPECT_EQ(d.later, j);
                EXPECT_TRUE(near(d.difference.estimate, want[0], 1e-12));
                EXPECT_TRUE(near(d.difference.lower, want[1], quantile_accuracy(c.tukey_df)));
                EXPECT_TRUE(near(d.difference.upper, want[2], quantile_accuracy(c.tukey_df)));
                EXPECT_TRUE(near(d.p, want[3], 0, range_accuracy(c.tukey_df)));
                if (why == done) {
                    // TukeyHSD's own limits carry qtukey's coarser quantile.
                    EXPECT_TRUE(near(d.difference.lower, c.tukey_hsd[at][0], 1e-6));
                    EXPECT_TRUE(near(d.difference.upper, c.tukey_hsd[at][1], 1e-6));
                    EXPECT_TRUE(near(d.p, c.tukey_hsd[at][2], 0, range_accuracy(c.tukey_df)));
                }
            }
        }
    }
}

TEST(SeveralGroups, TooFewValues) {
    const std::vector<std::vector<double>> cases[] = {{}, {{1, 2, 3}}, {{1, 2, 3}, {4}}, {{1, 2}, {}, {3, 4}}};
    for (const auto& groups : cases) {
        SCOPED_TRACE(::testing::Message() << groups.size() << " groups");
        stats::groups_analysis a = stats::analyse_groups(groups);
        EXPECT_EQ(a.anova.status, groups_status::too_few_values);
        EXPECT_TRUE(std::isnan(a.anova.statistic));
        EXPECT_EQ(a.welch.status, groups_status::too_few_values);
        EXPECT_EQ(a.kruskal_wallis.status, groups_status::too_few_values);
        EXPECT_TRUE(std::isnan(a.kruskal_wallis.test.p));
        EXPECT_EQ(a.bartlett.status, groups_status::too_few_values);
        EXPECT_EQ(a.tukey.status, groups_status::too_few_values);
        EXPECT_TRUE(a.tukey.pairs.empty());
    }
    stats::group_summary one = stats::summary_of_group(stats::moments_of_group({4.5}));
    EXPECT_EQ(one.status, groups_status::too_few_values);
    EXPECT_EQ(one.mean.estimate, 4.5);
    EXPECT_TRUE(std::isnan(one.sd));
    EXPECT_TRUE(std::isnan(one.mean.lower));
}

TEST(SeveralGroups, ConstantGroupMeanIsItsValue) {
    // Summed, 0.1 three times is 0.30000000000000004; the mean of a constant group is exact.
    stats::group_moments g = stats::moments_of_group({0.1, 0.1, 0.1});
    EXPECT_TRUE(g.constant);
    EXPECT_EQ(g.mean, 0.1);
    EXPECT_EQ(g.variance, 0.0);
    stats::tukey_comparisons t = stats::tukey_hsd({g, stats::moments_of_group({0.1, 0.1})});
    EXPECT_EQ(t.status, groups_status::all_values_equal);
    EXPECT_EQ(t.pairs[0].difference.estimate, 0.0);
}

TEST(FDistribution, UpperTailAsR) {
    for (const f_point& r : f_points) {
        SCOPED_TRACE(::testing::Message() << "F " << r.f << " on " << r.df1 << " and " << r.df2);
        // Tails below 1e-16 may come out as 0 (incomplete_beta gives 0 below about 1e-37, and on an
        // infinite df the tail is 1 minus the incomplete gamma function).
        EXPECT_TRUE(near(stats::f_upper(r.f, r.df1, r.df2), r.upper, tail_accuracy, 1e-16));
    }
}

TEST(FDistribution, Limits) {
    EXPECT_EQ(stats::f_upper(0, 2, 10), 1.0);
    EXPECT_EQ(stats::f_upper(-1, 2, 10), 1.0);
    EXPECT_EQ(stats::f_upper(INFINITY, 2, 10), 0.0);
    EXPECT_EQ(stats::f_upper(1e300, 2, 10), 0.0);  // df1 f beyond the doubles
    EXPECT_TRUE(std::isnan(stats::f_upper(NAN, 2, 10)));
    EXPECT_TRUE(std::isnan(stats::f_upper(1, 0, 10)));
    EXPECT_TRUE(std::isnan(stats::f_upper(1, 2, -1)));
    EXPECT_EQ(stats::f_upper(0.5, INFINITY, INFINITY), 1.0);
    EXPECT_EQ(stats::f_upper(2, INFINITY, INFINITY), 0.0);
}

TEST(StudentTQuantile, ExpansionFrom100DfAsR) {
    // The Cornish-Fisher expansion's remainder is below 1e-10 there.
    for (const t_quantile_point& r : t_quantile_points) {
        SCOPED_TRACE(::testing::Message() << "p " << r.p << " on " << r.df << " df");
        EXPECT_TRUE(near(stats::student_t_quantile(r.p, r.df), r.t, 1e-10));
    }
}

TEST(StudentizedRange, DistributionAsR) {
    for (const range_point& r : range_points) {
        SCOPED_TRACE(::testing::Message() << "q " << r.q << ", " << r.k << " means, df " << r.df);
        EXPECT_TRUE(near(stats::studentized_range_lower(r.q, r.k, r.df), r.lower, 0, range_accuracy(r.df)));
    }
}

TEST(StudentizedRange, QuantileAsR) {
    for (const range_quantile& r : range_quantiles) {
        SCOPED_TRACE(::testing::Message() << "p " << r.p << ", " << r.k << " means, df " << r.df);
        double q = stats::studentized_range_quantile(r.p, r.k, r.df);
        EXPECT_TRUE(near(q, r.q, quantile_accuracy(r.df)));
        EXPECT_TRUE(near(q, r.qtukey, 1e-6));  // qtukey stops once its steps are below 1e-4: 6e-7 here
    }
}

TEST(StudentizedRange, Limits) {
    EXPECT_EQ(stats::studentized_range_lower(0, 3, 10), 0.0);
    EXPECT_EQ(stats::studentized_range_lower(-2, 3, 10), 0.0);
    EXPECT_EQ(stats::studentized_range_lower(INFINITY, 3, 10), 1.0);
    EXPECT_TRUE(std::isnan(stats::studentized_range_lower(3, 1, 10)));
    EXPECT_TRUE(std::isnan(stats::studentized_range_lower(3, 3, 1.5)));
    EXPECT_TRUE(std::isnan(stats::studentized_range_lower(NAN, 3, 10)));
    EXPECT_EQ(stats::studentized_range_quantile(0, 3, 10), 0.0);
    EXPECT_EQ(stats::studentized_range_quantile(1, 3, 10), INFINITY);
    EXPECT_TRUE(std::isnan(stats::studentized_range_quantile(1.5, 3, 10)));
    EXPECT_TRUE(std::isnan(stats::studentized_range_quantile(0.95, 3, 1)));
    EXPECT_EQ(stats::normal_range_lower(16, 5), 1.0);
    EXPECT_EQ(stats::normal_range_lower(0, 5), 0.0);
}

}  // namespace
