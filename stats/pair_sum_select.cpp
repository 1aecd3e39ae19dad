// The k-th smallest of the sums u_i + v_j of two ascending arrays (every pair, or i <= j for Walsh
// sums) without building them: Monahan's selection (Monahan, ACM TOMS 10, 1984, algorithm 616; as
// Johnson and Mizoguchi, SIAM J Comput 1978, for the differences of two samples).
//
// The sums form a matrix sorted along its rows and columns, so the sums below a value t are a
// staircase found by one walk over the rows, O(rows + columns). Each row keeps the stretch of
// columns that may still hold the answer; a pivot is drawn at random (a fixed seed: the answer does
// not depend on it) among those candidates, the walk counts the sums below it and at most it, and
// every row's stretch is cut to the side of the pivot where the k-th lies, unless the pivot is
// the k-th itself. Each cut leaves a uniformly random share of the candidates, so about 2 ln N
// cuts suffice on average; when few candidates are left they are gathered and chosen among by
// nth_element. Time O((n1 + n2) log N) on average, memory O(n1 + n2); the result is one of the
// sums exactly as the double addition gives it.
#include <algorithm>
#include <cstdint>

#include "stats/pair_sums.h"

namespace stats {

pair_sums walsh_sums_of(const std::vector<double>& x) {
    pair_sums s{x, {}, true};
    std::sort(s.u.begin(), s.u.end());
    s.v = s.u;
    return s;
}

pair_sums differences_of(const std::vector<double>& x, const std::vector<double>& y) {
    pair_sums s{x, {}, false};
    std::sort(s.u.begin(), s.u.end());
    for (double v : y) s.v.push_back(-v);
    std::sort(s.v.begin(), s.v.end());
    return s;
}

long long pair_count(const pair_sums& s) {
    long long rows = static_cast<long long>(s.u.size()), columns = static_cast<long long>(s.v.size());
    return s.walsh ? rows * (rows + 1) / 2 : rows * columns;
}

double pair_sum_select(const pair_sums& s, long long k) {
    const std::size_t rows = s.u.size(), columns = s.v.size();
    auto first = [&](std::size_t i) { return s.walsh ? i : 0; };  // the first column of row i
    // Row i's candidates are the columns from low[i] up to (not including) high[i]; below counts the
    // sums left of every low[i], all known to be below the k-th.
    std::vector<std::size_t> low(rows), high(rows, columns), under(rows), over(rows);
    for (std::size_t i = 0; i < rows; ++i) low[i] = first(i);
    long long below = 0;
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (;;) {
        long long candidates = 0;
        for (std::size_t i = 0; i < rows; ++i) candidates += static_cast<long long>(high[i] - low[i]);
        if (candidates <= static_cast<long long>(rows) + 64) {
            std::vector<double> left;
            for (std::size_t i = 0; i < rows; ++i) {
                for (std::size_t j = low[i]; j < high[i]; ++j) left.push_back(s.u[i] + s.v[j]);
            }
            auto kth = left.begin() + (k - below - 1);
            std::nth_element(left.begin(), kth, left.end());
            return *kth;
        }
        // A pivot drawn uniformly among the candidates (xorshift64*).
        state ^= state >> 12, state ^= state << 25, state ^= state >> 27;
        long long pick =
            static_cast<long long>((state * 0x2545F4914F6CDD1Du >> 11) % static_cast<std::uint64_t>(candidates));
        double pivot = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            long long here = static_cast<long long>(high[i] - low[i]);
            if (pick < here) {
                pivot = s.u[i] + s.v[low[i] + static_cast<std::size_t>(pick)];
                break;
            }
            pick -= here;
        }
        // under[i]: the first column of row i whose sum is not below the pivot; over[i]: the first
        // above it. Both fall as i grows.
        long long less = 0, at_most = 0;
        std::size_t j_under = columns, j_over = columns;
        for (std::size_t i = 0; i < rows; ++i) {
            while (j_under > 0 && s.u[i] + s.v[j_under - 1] >= pivot) --j_under;
            while (j_over > 0 && s.u[i] + s.v[j_over - 1] > pivot) --j_over;
            under[i] = std::max(j_under, first(i));
            over[i] = std::max(j_over, first(i));
            less += static_cast<long long>(under[i] - first(i));
            at_most += static_cast<long long>(over[i] - first(i));
        }
        if (k > less && k <= at_most) return pivot;
        if (k <= less) {
            for (std::size_t i = 0; i < rows; ++i) high[i] = std::max(low[i], std::min(high[i], under[i]));
        } else {
            below = 0;
            for (std::size_t i = 0; i < rows; ++i) {
                low[i] = std::min(high[i], std::max(low[i], over[i]));
                below += static_cast<long long>(low[i] - first(i));
            }
        }
    }
}

}  // namespace stats
