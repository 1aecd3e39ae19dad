// Both tails of the binomial distribution at a whole k, P(X <= k) and P(X > k), to full precision.
//
// The tail away from the mean is summed from binomial_density(k) (or of k + 1) outward by the
// ratio of neighbouring terms, until what is left, at most term r / (1 - r) for the ratio r, is
// below 1e-17 of the sum; the other tail is 1 minus it (then at least about 0.4). The terms fall
// like a normal density, so about 9 sqrt(n p q) + 40 of them at most: some 20,000 for 20 million
// trials at p = 1/2, a handful far in a tail. Each term carries about its count times 1e-16 of
// rounding, so the sum keeps 1e-13 relative.
#include "stats/exact_tails.h"

namespace stats {

tail_pair binomial_tails(double k, double n, double p, double q) {
    if (k < 0) return {0, 1};
    if (k >= n) return {1, 0};
    if (p == 0) return {1, 0};
    if (q == 0) return {0, 1};
    if (k < n * p) {
        double term = binomial_density(k, n, p, q), sum = term;
        for (double j = k; j > 0 && term > 0; --j) {
            double ratio = j * q / ((n - j + 1) * p);
            term *= ratio;
            sum += term;
            if (term * ratio < (1 - ratio) * sum * 1e-17) break;
        }
        return {sum, 1 - sum};
    }
    double term = binomial_density(k + 1, n, p, q), sum = term;
    for (double j = k + 1; j < n && term > 0; ++j) {
        double ratio = (n - j) * p / ((j + 1) * q);
        term *= ratio;
        sum += term;
        if (term * ratio < (1 - ratio) * sum * 1e-17) break;
    }
    return {1 - sum, sum};
}

}  // namespace stats
