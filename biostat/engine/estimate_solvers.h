// The root finders and discrete distributions under the estimates.
#pragma once
#include <cmath>
#include <vector>

namespace engine {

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

// Brent's zero finder with the steps of R's uniroot (its R_zeroin2): the same points are tried
// in the same order, so a root it leaves within tol of a jump of a step function is the point R
// gives. fa = f(ax), fb = f(bx) of opposite signs.
template <typename F>
double r_zeroin(F f, double ax, double bx, double fa, double fb, double tol, int max_iterations = 1000) {
    constexpr double epsilon = 2.220446049250313e-16;
    double a = ax, b = bx, c = a, fc = fa;
    if (fa == 0) return a;
    if (fb == 0) return b;
    for (int left = max_iterations + 1; left-- > 0;) {
        double previous_step = b - a;
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        double tol_act = 2 * epsilon * std::fabs(b) + tol / 2;
        double new_step = (c - b) / 2;
        if (std::fabs(new_step) <= tol_act || fb == 0) return b;
        if (std::fabs(previous_step) >= tol_act && std::fabs(fa) > std::fabs(fb)) {
            double p, q, cb = c - b;
            if (a == c) {
                double t1 = fb / fa;
                p = cb * t1;
                q = 1.0 - t1;
            } else {
                double t1, t2;
                q = fa / fc, t1 = fb / fc, t2 = fb / fa;
                p = t2 * (cb * q * (q - t1) - (b - a) * (t1 - 1.0));
                q = (q - 1.0) * (t1 - 1.0) * (t2 - 1.0);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (p < (0.75 * cb * q - std::fabs(tol_act * q) / 2) && p < std::fabs(previous_step * q / 2))
                new_step = p / q;
        }
        if (std::fabs(new_step) < tol_act) new_step = new_step > 0 ? tol_act : -tol_act;
        a = b, fa = fb;
        b += new_step, fb = f(b);
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) c = a, fc = fa;
    }
    return b;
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

}  // namespace engine
