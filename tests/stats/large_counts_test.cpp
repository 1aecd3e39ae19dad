// The exact methods at small, medium and the largest counts against R (the cases of
// tests/stats/reference/make_large_counts.R), and the pieces under them: the root solver, the
// binomial tails, the selection of pair sums and the rank-sum counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "stats/estimate_solvers.h"
#include "stats/estimates.h"
#include "stats/mean_estimates.h"
#include "stats/pair_sums.h"
#include "tests/stats/large_counts_reference.h"

namespace {

using namespace large_count_reference;

// Equal to rel relative (or absolutely below 1e-300), NaN to NaN, infinity to infinity.
::testing::AssertionResult near(double got, double want, double rel) {
    if (std::isnan(want)   ? std::isnan(got)
        : std::isinf(want) ? got == want
                           : std::fabs(got - want) <= rel * std::fabs(want) + 1e-300)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", R " << want << " (" << (got - want) / want
                                         << " relative)";
}

void expect_interval(const stats::interval& got, const double want[3], double rel, const char* what) {
    EXPECT_TRUE(near(got.estimate, want[0], rel)) << what << " estimate";
    EXPECT_TRUE(near(got.lower, want[1], rel)) << what << " lower";
    EXPECT_TRUE(near(got.upper, want[2], rel)) << what << " upper";
}

TEST(LargeCounts, ProportionLimitsAsQbetaAndTightMidP) {
    // Both are solved to 1e-13 relative on tails good to about 1e-14.
    for (const proportion_case& r : proportion_cases) {
        SCOPED_TRACE(::testing::Message() << r.x << " of " << r.n);
        stats::interval e = stats::exact_binomial_limits(r.x, r.n), m = stats::mid_p_binomial_limits(r.x, r.n);
        EXPECT_EQ(e.estimate, r.x / r.n);
        EXPECT_TRUE(near(e.lower, r.exact[0], 1e-12)) << "Clopper-Pearson lower";
        EXPECT_TRUE(near(e.upper, r.exact[1], 1e-12)) << "Clopper-Pearson upper";
        EXPECT_TRUE(near(m.lower, r.mid_p[0], 1e-12)) << "mid-P lower";
        EXPECT_TRUE(near(m.upper, r.mid_p[1], 1e-12)) << "mid-P upper";
    }
}

TEST(LargeCounts, BinomialTestAsR) {
    for (const binomial_test_case& r : binomial_test_cases) {
        SCOPED_TRACE(::testing::Message() << r.x << " of " << r.n << " against " << r.p0);
        EXPECT_TRUE(near(stats::binomial_test_p(r.x, r.n, r.p0), r.p, 1e-12));
    }
}

TEST(LargeCounts, OddsRatiosAsTightRootsAndFisherTest) {
    for (const odds_ratio_case& r : odds_ratio_cases) {
        SCOPED_TRACE(::testing::Message() << r.a << " " << r.b << " / " << r.c << " " << r.d);
        stats::interval c = stats::conditional_odds_ratio(r.a, r.b, r.c, r.d);
        // R's own weights are good to about 1e-12 at these margins (dhyper's logarithms near 1e5).
        expect_interval(c, r.conditional, 1e-9, "conditional");
        expect_interval(stats::mid_p_odds_ratio(r.a, r.b, r.c, r.d), r.mid_p, 1e-9, "mid-P");
        if (std::isnan(r.fisher_test[0])) continue;
        // fisher.test stops its roots at 1.2e-4 on psi below 1 and on 1/psi above.
        for (int i = 0; i < 3; ++i) {
            double got = (&c.estimate)[i], want = r.fisher_test[i];
            bool inverted = got > 1 || want > 1;
            EXPECT_LE(inverted ? std::fabs(1 / got - 1 / want) : std::fabs(got - want), 1.3e-4) << i;
        }
    }
}

std::vector<double> made(const made_sample& s) {
    std::vector<double> v;
    for (long long i = 1; i <= static_cast<long long>(s.n); ++i) {
        double x =
            static_cast<double>(i * static_cast<long long>(s.mult) % static_cast<long long>(s.modulus)) / s.divisor +
            s.shift;
        v.push_back(s.tied != 0 ? std::floor(x * 4) / 4 : x);
    }
    return v;
}

TEST(LargeCounts, HodgesLehmannAsWilcoxTest) {
    // Every value is one of the Walsh averages or differences (or the middle of two), as R's is
    // once moved onto it: equal up to the rounding of that middle.
    for (const pseudomedian_case& r : pseudomedian_cases) {
        SCOPED_TRACE(::testing::Message() << r.x.n << " values" << (r.x.tied != 0 ? " with ties" : ""));
        stats::rank_estimate hl = stats::hodges_lehmann_one(made(r.x), 0);
        EXPECT_EQ(hl.exact, r.exact == 1);
        EXPECT_EQ(hl.status, stats::estimate_status::done);
        expect_interval(hl.value, r.hl, 1e-14, "pseudomedian");
    }
    for (const shift_case& r : shift_cases) {
        SCOPED_TRACE(::testing::Message() << r.x.n << " against " << r.y.n << (r.x.tied != 0 ? " with ties" : ""));
        stats::rank_estimate shift = stats::hodges_lehmann_shift(made(r.x), made(r.y));
        EXPECT_EQ(shift.exact, r.exact == 1);
        EXPECT_EQ(shift.status, stats::estimate_status::done);
        expect_interval(shift.value, r.shift, 1e-14, "shift");
    }
}

TEST(RootSolver, ConvergesFastOnSmoothAndSafelyOnRoughFunctions) {
    struct solved {
        double (*f)(double);
        double low, high, root;
        int most;  // evaluations a superlinear method needs; bisection takes 50 or more
    };
    const solved cases[] = {
        {[](double x) { return x * x * x - 2 * x - 5; }, 2, 3, 2.0945514815423265, 12},  // Wallis's cubic
        {[](double x) { return std::exp(x) - 1e10; }, 0, 100, std::log(1e10), 25},
        {[](double x) { return std::cos(x) - x; }, 0, 1, 0.73908513321516067, 12},
        {[](double x) { return x < 1.0 / 3 ? -1.0 : 1.0; }, 0, 1, 1.0 / 3, 70},  // a jump: bisection
        {[](double x) { return std::cbrt(x - 0.7); }, -1e3, 1e3, 0.7, 120},      // infinite slope
    };
    for (const solved& c : cases) {
        int count = 0;
        auto f = [&](double x) { return ++count, c.f(x); };
        double root = stats::bracketed_root(f, c.low, c.high, c.f(c.low), c.f(c.high));
        EXPECT_NEAR(root, c.root, 4e-15 * std::fabs(c.root)) << c.root;
        EXPECT_LE(count, c.most) << c.root;
    }
    auto line = [](double x) { return x - 3; };
    EXPECT_EQ(stats::bracketed_root(line, 3, 5, 0, 2), 3);             // a root at an end
    EXPECT_TRUE(std::isnan(stats::bracketed_root(line, 4, 5, 1, 2)));  // no change of sign
    // root_near moves its bracket out to the root, or stops at the end of the range.
    EXPECT_NEAR(stats::root_near(line, -50, 1, -100, 100, 0), 3, 1e-15);
    EXPECT_EQ(stats::root_near(line, 0, 1, -100, 2, 0), 2);
}

TEST(BinomialTails, PointAndTailsAgreeWithSums) {
    // Small n summed term by term in long double; at the largest n the point probability at the
    // mode against Stirling's series and the tails against their complements. Down at 1e-116 the
    // exponent of 270 carries rounding of 1e-14.
    for (double n : {1.0, 7.0, 40.0}) {
        for (double p : {1e-3, 0.3, 0.5, 0.97}) {
            std::vector<long double> terms(static_cast<std::size_t>(n) + 1);
            terms[0] = std::pow(1.0L - p, n);
            for (std::size_t k = 1; k < terms.size(); ++k)
                terms[k] =
                    terms[k - 1] * (n - static_cast<long double>(k - 1)) / static_cast<long double>(k) * p / (1.0L - p);
            long double tail = 0;
            for (std::size_t k = terms.size(); k-- > 0;) {
                tail += terms[k];
                SCOPED_TRACE(::testing::Message() << k << " of " << n << " at " << p);
                double kk = static_cast<double>(k);
                EXPECT_TRUE(near(stats::binomial_point(kk, n, p, 1 - p), static_cast<double>(terms[k]), 1e-13));
                EXPECT_TRUE(near(stats::binomial_at_least(kk, n, p, 1 - p), static_cast<double>(tail), 1e-13));
            }
        }
    }
    double n = 399996, half = 199998;  // P(X = n/2) at p = 1/2: sqrt(2 / (pi n)) (1 - 1/4n + 1/32n^2 - ...)
    EXPECT_TRUE(near(stats::binomial_point(half, n, 0.5, 0.5),
                     std::sqrt(2 / (std::numbers::pi * n)) * (1 - 1 / (4 * n) + 1 / (32 * n * n)), 1e-14));
    for (double k : {1.0, 10.0, 199000.0, 200500.0, 399990.0}) {
        double p = k / n, at_least = stats::binomial_at_least(k, n, p, 1 - p);
        double at_most = stats::binomial_at_least(n - k, n, 1 - p, p);  // P(X <= k)
        // Near the mean the fraction takes hundreds of steps, each rounding: 1e-13 there.
        EXPECT_TRUE(near(at_least + at_most - stats::binomial_point(k, n, p, 1 - p), 1, 2e-13)) << k;
    }
}

TEST(PairSums, SelectionEqualsTheSortedSums) {
    // Every rank of small samples with and without ties, against the sums built and sorted.
    const std::vector<std::vector<double>> samples = {
        {3.1}, {2, 2, 2, 2}, {0.5, -1.25, 7, 3.5, 3.5, 0.5, 9, -4}, {1e-3, 2e-3, 1e6, -1e6, 0, 0, 5, 5, 5, 12.25}};
    for (const auto& x : samples) {
        for (const auto& y : samples) {
            std::vector<double> walsh, differences;
            for (std::size_t i = 0; i < x.size(); ++i) {
                for (std::size_t j = i; j < x.size(); ++j) walsh.push_back(x[i] + x[j]);
                for (double v : y) differences.push_back(x[i] - v);
            }
            std::sort(walsh.begin(), walsh.end());
            std::sort(differences.begin(), differences.end());
            stats::pair_sums w = stats::walsh_sums_of(x), d = stats::differences_of(x, y);
            ASSERT_EQ(stats::pair_count(w), static_cast<long long>(walsh.size()));
            ASSERT_EQ(stats::pair_count(d), static_cast<long long>(differences.size()));
            for (std::size_t k = 0; k < walsh.size(); ++k)
                EXPECT_EQ(stats::pair_sum_select(w, static_cast<long long>(k + 1)), walsh[k]) << k;
            for (std::size_t k = 0; k < differences.size(); ++k)
                EXPECT_EQ(stats::pair_sum_select(d, static_cast<long long>(k + 1)), differences[k]) << k;
        }
    }
    // Large enough for many cuts before the last candidates are sorted.
    std::vector<double> x, y, differences;
    for (int i = 0; i < 300; ++i) x.push_back(std::floor(std::sin(i * 1.7) * 40) / 8);
    for (int j = 0; j < 250; ++j) y.push_back(std::cos(j * 0.9) * 3);
    for (double u : x) {
        for (double v : y) differences.push_back(u - v);
    }
    std::sort(differences.begin(), differences.end());
    stats::pair_sums d = stats::differences_of(x, y);
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{1874}, std::size_t{37499}, std::size_t{74999}})
        EXPECT_EQ(stats::pair_sum_select(d, static_cast<long long>(k + 1)), differences[k]) << k;
}

TEST(RankDistributions, CountsBuiltOnceServeTheTestAndTheShift) {
    std::vector<double> x = {12.1, 14.3, 11.8, 15.2, 13.9}, y = {10.2, 11.9, 12.4, 9.8};
    std::vector<double> counts = stats::exact_rank_sum_counts(x, y);
    EXPECT_EQ(counts, stats::rank_sum_counts(5, 4));
    stats::rank_test alone = stats::rank_sum_test(x, y), shared = stats::rank_sum_test(x, y, counts);
    EXPECT_TRUE(alone.exact && shared.exact);
    EXPECT_EQ(shared.p, alone.p);
    stats::rank_estimate by_itself = stats::hodges_lehmann_shift(x, y),
                         given = stats::hodges_lehmann_shift(x, y, counts);
    EXPECT_EQ(given.value.lower, by_itself.value.lower);
    EXPECT_EQ(given.value.upper, by_itself.value.upper);
    // Nothing to build where the normal approximation is taken: a tie, or a group of 50.
    EXPECT_TRUE(stats::exact_rank_sum_counts({1, 2, 2}, {3, 4}).empty());
    EXPECT_TRUE(stats::exact_rank_sum_counts(std::vector<double>(50, 1.0), {3}).empty());
}

TEST(RankDistributions, RankSumCountsAsTheAdditiveRecursion) {
    // W of (m, n) is W of (m - 1, n) shifted by n or W of (m, n - 1): up to 2^53 the counts are
    // whole numbers and must be equal; beyond, the product form agrees to rounding.
    for (auto [m, n] : std::vector<std::pair<int, int>>{{1, 1}, {3, 49}, {12, 7}, {20, 31}, {49, 49}}) {
        std::vector<std::vector<std::vector<double>>> c(m + 1, std::vector<std::vector<double>>(n + 1));
        for (int i = 0; i <= m; ++i) {
            for (int j = 0; j <= n; ++j) {
                std::vector<double>& here = c[i][j];
                here.assign(static_cast<std::size_t>(i * j) + 1, 0.0);
                if (i == 0 || j == 0) {
                    here[0] = 1;
                    continue;
                }
                for (std::size_t k = 0; k < c[i - 1][j].size(); ++k) here[k + j] += c[i - 1][j][k];
                for (std::size_t k = 0; k < c[i][j - 1].size(); ++k) here[k] += c[i][j - 1][k];
            }
        }
        std::vector<double> got = stats::rank_sum_counts(m, n);
        ASSERT_EQ(got.size(), c[m][n].size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            double want = c[m][n][k];
            if (want < 9007199254740992.0) EXPECT_EQ(got[k], want) << m << " " << n << " at " << k;
            else EXPECT_NEAR(got[k], want, 2e-15 * want) << m << " " << n << " at " << k;
        }
    }
}

}  // namespace
