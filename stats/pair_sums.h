// The sums of pairs under the Hodges-Lehmann estimates, chosen by rank without being built: the
// Walsh sums x_i + x_j (i <= j) of one sample and the differences x_i - y_j of two.
#pragma once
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
// whole stretch; the smallest sum where even the first stretch is at most zq.
template <typename Score>
double rank_score_root(const pair_sums& s, double scale, Score score_of, double zq);

}  // namespace stats

// ---- implementation of the template ------------------------------------------------------------
namespace stats {

template <typename Score>
double rank_score_root(const pair_sums& s, double scale, Score score_of, double zq) {
    long long n = pair_count(s);
    // The largest count c in -1..n with score_of(c) - zq at most 0 (below 0 when strict).
    auto last_count = [&](bool strict) {
        long long low = -1, high = n;  // score_of(low) counts as passing; the answer is in [low, high]
        while (low < high) {
            long long middle = low + (high - low + 1) / 2;
            double v = score_of(static_cast<double>(middle)) - zq;
            if (strict ? v < 0 : v <= 0) low = middle;
            else high = middle - 1;
        }
        return low;
    };
    long long to_zero = last_count(false), below_zero = last_count(true);
    // The stretch with c sums above it begins at the (n - c)-th smallest sum.
    auto begins = [&](long long c) { return scale * pair_sum_select(s, c < 0 ? n : n - c); };
    if (to_zero >= n) return scale * pair_sum_select(s, 1);
    return 0.5 * (begins(to_zero) + begins(below_zero));
}

}  // namespace stats
