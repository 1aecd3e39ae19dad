// Conditional maximum-likelihood common odds ratio of stratified 2 x 2 tables with exact limits
// and the exact conditional test of no association, as R's mantelhaen.test(x, exact = TRUE)
// defines them (Mehta, Patel & Gray, JASA 1985): given every stratum's margins, S = sum a follows
// the convolution of the strata's noncentral hypergeometric distributions, its weights at odds
// ratio psi those at psi = 1 times psi^S. The estimate is the psi at which the mean of S is the
// observed s, the lower limit the psi with P(S >= s) = 0.025, the upper the psi with
// P(S <= s) = 0.025; the P value sums the probabilities at psi = 1 of the sums no more probable
// than s (relative tolerance 1e-7). At the lowest s the estimate and lower limit are 0, at the
// highest the estimate and upper limit infinite. Strata with a zero margin have one table only
// and are left out.
//
// The distribution is formed (sum_distribution_at) at a tilt near each root and read at other
// tilts by reweighting, as long as it is trusted there; each root is solved by bisection on
// ln psi to 1e-14, from a bracket doubled out of the point where it was formed. The estimate
// starts from the Mantel-Haenszel odds ratio moved by Newton steps on the strata's means until
// their sum is within a tenth of a standard deviation of s; the limits start z / sd(S) either side
// of its ln psi. Relative accuracy of psi about 1e-13 (the weights'); of P 1e-12 relative down to
// about 1e-25, or 1e-12 absolute for big strata, whose distribution comes from the Fourier
// transform; a P that Hoeffding's bound puts below 1e-300 is 0 without forming the distribution
// at psi = 1.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "stats/conditional_sum.h"
#include "stats/estimate_solvers.h"
#include "stats/stratified.h"

namespace stats {

namespace {

struct conditional_problem {
    std::vector<table_margins_2x2> tables;
    double s, lo, hi;
    std::deque<sum_distribution> formed;  // a deque: references to it stay valid as it grows

    // A distribution trusted at t: one formed already, or a new one formed at t.
    const sum_distribution& distribution_near(double t) {
        for (const sum_distribution& d : formed) {
            if (trusted_at(d, t)) return d;
        }
        formed.push_back(sum_distribution_at(tables, t));
        return formed.back();
    }

    // Newton steps on the sum of the strata's means towards `target`, from t.
    double newton(double target, double t) const {
        for (int step = 0; step < 60; ++step) {
            double mean = 0, variance = 0;
            for (const table_margins_2x2& g : tables) {
                noncentral_weights w = noncentral_weights_at(g, t, 1e-17);
                mean += w.mean, variance += w.variance;
            }
            if (std::fabs(mean - target) <= 0.1 * std::sqrt(variance)) break;
            double move = variance > 0 ? (target - mean) / variance : (target > mean ? 1 : -1);
            t = std::clamp(t + std::clamp(move, -2.0, 2.0), -700.0, 700.0);
        }
        return t;
    }

    // The root of f(sums at t), increasing in t, starting at `guess`: solved on a distribution
    // trusted at the start; when it is not trusted at the root, formed afresh as far towards the
    // root as it is trusted, and solved again.
    template <typename F>
    double solve(F f, double guess) {
        double t = guess;
        const sum_distribution* d = &distribution_near(t);
        for (int round = 0;; ++round) {
            auto g = [&](double x) { return f(sums_at(*d, s, x)); };
            tilted_sums here = sums_at(*d, s, t);
            double step = here.variance > 1 ? 1 / std::sqrt(here.variance) : 1;
            double low = t, high = t;
            if (f(here) < 0) {
                do low = high, high = std::min(1400.0, high + step), step *= 2;
                while (g(high) < 0 && high < 1400);
            } else {
                do high = low, low = std::max(-1400.0, low - step), step *= 2;
                while (g(low) > 0 && low > -1400);
            }
            double root = bracketed_root(g, low, high, g(low), g(high), 1e-14);
            if (round == 40 || trusted_at(*d, root)) return root;
            double near = t, far = root;
            for (int i = 0; i < 60 && near != far; ++i) {
                double middle = 0.5 * (near + far);
                if (middle == near || middle == far) break;
                (trusted_at(*d, middle) ? near : far) = middle;
            }
            t = near;
            formed.push_back(sum_distribution_at(tables, t));
            d = &formed.back();
        }
    }
};

}  // namespace

exact_common_estimate exact_common_odds_ratio(std::span<const stratum_counts> strata) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    exact_common_estimate r{exact_status::one_table, {none, none, none}, 1, 0};
    conditional_problem c{{}, 0, 0, 0, {}};
    for (const stratum_counts& k : strata) {
        if (has_zero_margin(k)) continue;
        ++r.strata_used;
        c.tables.push_back(margins_2x2_of(k.a, k.b, k.c, k.d));
        c.s += k.a, c.lo += c.tables.back().lo, c.hi += c.tables.back().hi;
    }
    if (!(c.hi > c.lo)) return r;

    strata_estimate mh = mantel_haenszel_odds_ratio(strata);
    double start = mh.status == strata_status::estimated ? std::log(mh.value.estimate) : 0;
    const double z = z_975();
    auto mean_gap = [&](const tilted_sums& x) { return x.sums.mean - c.s; };
    auto for_lower = [&](const tilted_sums& x) { return x.sums.at + x.sums.above - 0.025; };    // P(S >= s)
    auto for_upper = [&](const tilted_sums& x) { return 0.025 - (x.sums.below + x.sums.at); };  // P(S <= s)

    if (c.s == c.lo || c.s == c.hi) {
        // One limit only; it starts where the mean lies about 3.7 from the end (P(S = s) near 0.025
        // for a Poisson-like count of the tables short of it).
        bool lowest = c.s == c.lo;
        double gap = std::min(3.69, 0.5 * (c.hi - c.lo));
        double guess = c.newton(lowest ? c.lo + gap : c.hi - gap, lowest ? std::min(start, 0.0) : std::max(start, 0.0));
        r.status = lowest ? exact_status::at_lowest : exact_status::at_highest;
        if (lowest) r.odds_ratio = {0, 0, std::exp(c.solve(for_upper, guess))};
        else r.odds_ratio = {infinity, std::exp(c.solve(for_lower, guess)), infinity};
    } else {
        r.status = exact_status::estimated;
        double t = c.solve(mean_gap, c.newton(c.s, start));
        double spread = z / std::sqrt(std::max(sums_at(c.distribution_near(t), c.s, t).variance, 1e-300));
        r.odds_ratio = {std::exp(t), std::exp(c.solve(for_lower, t - spread)),
                        std::exp(c.solve(for_upper, t + spread))};
    }
    // Without forming the distribution at psi = 1 when Hoeffding's bound (JASA 1963, 6) makes P
    // below 1e-300: P(|S - E S| >= x) <= 2 exp(-2 x^2 / sum min(n1, n2, m1, m0)), and no more than
    // hi - lo + 1 sums each at most that probable make up P.
    double expected = 0, spread_sum = 0;
    for (const table_margins_2x2& g : c.tables) {
        double n = g.n1 + g.n2;
        expected += g.n1 * g.m / n;
        spread_sum += std::min(std::min(g.n1, g.n2), std::min(g.m, n - g.m));
    }
    double x = c.s - expected;
    bool negligible = std::log(c.hi - c.lo + 2) - 2 * x * x / spread_sum < std::log(1e-300);
    r.p = negligible ? 0 : two_sided_p_at(c.distribution_near(0), c.s, 0);
    return r;
}

}  // namespace stats
