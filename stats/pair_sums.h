// The sums of pairs under the Hodges-Lehmann estimates, chosen by rank without being built: the
// Walsh sums x_i + x_j (i <= j) of one sample and the differences x_i - y_j of two.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "stats/mean_estimates.h"

namespace stats {

// The sums u_i + v_j of two ascending arrays over every pair (i, j), or, for Walsh sums (v then
// the same array as u), over the pairs i <= j. Differences x_i - y_j are x_i + (-y_j), exactly
// as a double subtraction gives them.
struct pair_sums {
    std::vector<double> u, v;
    bool walsh;
};
pair_sums walsh_sums_of(const std::vector<double>& x);
pair_sums differences_of(const std::vector<double>& x, const std::vector<double>& y);

// How many sums there are; and the k-th smallest of them (1 <= k <= that number).
long long pair_count(const pair_sums& s);
double pair_sum_select(const pair_sums& s, long long k);

// The Hodges-Lehmann estimate and exact limits from the sums times scale (1/2 for Walsh
// averages): the median, and the qu-th smallest and qu-th largest, qu from counts, the
// statistic's exact null distribution.
void exact_rank_interval(const pair_sums& s, double scale, const std::vector<double>& counts, rank_estimate& r);

// Where the normal score of a rank statistic passes zq, as the step function the score of
// x - d is in d: between neighbouring sums (times scale) the statistic is the number c of sums
// above d, and the score score_of(c) (increasing in c) is constant there. With to_zero the first
// stretch whose score is at most zq and below_zero the first where it is below, the answer is the
// sum at which the first of these begins, or the middle of the two where the score equals zq on a
// whole stretch; the smallest sum where even the first stretch is at most zq. guess is a count
// near the crossing (the mean plus zq standard deviations): the counts are stepped from it, a
// step or two.
template <typename Score>
double rank_score_root(const pair_sums& s, double scale, Score score_of, double zq, double guess);

}  // namespace stats

// ---- implementation of the template ------------------------------------------------------------
namespace stats {

template <typename Score>
double rank_score_root(const pair_sums& s, double scale, Score score_of, double zq, double guess) {
    long long n = pair_count(s);
    // The largest count c in -1..n with score_of(c) - zq at most 0 (below 0 when strict), -1
    // counting as passing.
    auto last_count = [&](bool strict) {
        auto passes = [&](long long c) {
            double v = score_of(static_cast<double>(c)) - zq;
            return c < 0 || (strict ? v < 0 : v <= 0);
        };
        long long c = std::isfinite(guess) ? std::llround(std::clamp(guess, -1.0, static_cast<double>(n))) : -1;
        while (c < n && passes(c + 1)) ++c;
        while (c >= 0 && !passes(c)) --c;
        return c;
    };
    // The score is at most zq from the stretch with at_most sums above it on, below zq from the
    // one with below sums above it; the stretch with c sums above it begins at the (n - c)-th
    // smallest sum (the largest where no stretch passes).
    long long at_most = last_count(false), below = last_count(true);
    auto begins = [&](long long c) { return scale * pair_sum_select(s, c < 0 ? n : n - c); };
    if (at_most >= n) return scale * pair_sum_select(s, 1);
    return 0.5 * (begins(at_most) + begins(below));
}

}  // namespace stats
