// The root finders and discrete distributions under the estimates.
#pragma once
#include <cmath>
#include <vector>

namespace stats {

// Root of an increasing f on [low, high] (f(low) < 0 < f(high)) by bisection down to two
// adjacent doubles, or to a bracket narrower than width: as accurate as f itself.
template <typename F>
double bisect_increasing(F f, double low, double high, double width = 0) {
    for (int step = 0; step < 2200; ++step) {
        double middle = 0.5 * (low + high);
        if (middle <= low || middle >= high || high - low < width) break;
        (f(middle) < 0 ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

// Root of an increasing f of t = ln psi on the whole line: the bracket [-1, 1] is doubled until
// it holds the root (at most to |t| = 1400, beyond which psi is not a double any more); t to
// 1e-17 absolute, psi = exp(t) thus to full relative precision.
template <typename F>
double log_scale_root(F f) {
    double low = -1, high = 1;
    while (f(low) >= 0 && low > -1400) high = low, low *= 2;
    while (f(high) <= 0 && high < 1400) low = high, high *= 2;
    return bisect_increasing(f, low, high, 1e-17);
}

// Where a decreasing step function f passes 0, f being constant between the points of `jumps`
// (sorted, each one once): the jump at which it does, found by bisection over the stretches
// between jumps, each tried at its middle, so without any tolerance; where f is 0 on a whole
// stretch, the middle of that stretch. f must be positive below the first jump.
template <typename F>
double step_root(F f, const std::vector<double>& jumps) {
    std::size_t m = jumps.size();
    auto on_stretch = [&](std::size_t k) {  // stretch k lies between jumps[k - 1] and jumps[k]
        if (k == 0) return f(jumps[0] - (1 + std::fabs(jumps[0])));
        if (k == m) return f(jumps[m - 1] + (1 + std::fabs(jumps[m - 1])));
        return f(0.5 * (jumps[k - 1] + jumps[k]));
    };
    auto first_stretch = [&](auto holds) {
        std::size_t low = 0, high = m;
        while (low < high) {
            std::size_t middle = (low + high) / 2;
            if (holds(on_stretch(middle))) high = middle;
            else low = middle + 1;
        }
        return low;
    };
    std::size_t to_zero = first_stretch([](double v) { return v <= 0; });
    std::size_t below_zero = first_stretch([](double v) { return v < 0; });
    if (to_zero == 0) return jumps[0];
    return 0.5 * (jumps[to_zero - 1] + jumps[below_zero - 1]);
}

// P(X < x), P(X = x), P(X > x) and the mean of a discrete distribution.
struct discrete_sums {
    double below, at, above, mean;
};

// X binomial on n trials with probability p (0 < p < 1), x whole.
discrete_sums binomial_sums(double x, double n, double p);

// X the count in the first cell of a 2 x 2 table with row 1 total n1, row 2 total n2 and column 1
// total m, weighted by psi^X (Fisher's noncentral hypergeometric); t = ln psi.
struct table_margins_2x2 {
    double n1, n2, m;
    double lo, hi;  // the range of X
};
table_margins_2x2 margins_2x2_of(double a, double b, double c, double d);
discrete_sums noncentral_sums(const table_margins_2x2& g, double x, double t);

// Ranks with ties given their average, as R's rank(); and the sum of t^3 - t over the tie groups.
std::vector<double> average_ranks(const std::vector<double>& values);
double tie_correction(const std::vector<double>& ranks);

// ln of the binomial coefficient.
double log_choose(double n, double k);

}  // namespace stats
