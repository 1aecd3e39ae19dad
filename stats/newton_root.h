// Newton's method kept inside a bracket, for the quantiles and exact limits of exact_tails.h.
#pragma once
#include <cmath>

namespace stats {

// The value of an increasing function and its slope at one point.
struct value_and_slope {
    double value, slope;
};

// Root of an increasing f on (low, high), f(low) < 0 < f(high), from `start` inside: Newton steps,
// each shrinking the bracket, a bisection wherever a step would leave it. Stops when a step is
// below 1e-14 relative (the error is then about its square) or the bracket is two adjacent
// doubles; f returns value_and_slope.
template <typename F>
double newton_in_bracket(F f, double low, double high, double start) {
    double x = start;
    for (int step = 0; step < 400; ++step) {
        value_and_slope v = f(x);
        if (v.value == 0) return x;
        (v.value < 0 ? low : high) = x;
        double middle = 0.5 * (low + high);
        if (!(middle > low && middle < high)) return x;
        double next = x - v.value / v.slope;
        if (std::fabs(next - x) <= 1e-14 * std::fabs(x) && next >= low && next <= high) return next;
        x = next > low && next < high ? next : middle;  // a bisection: outside, or a slope of 0 or NaN
    }
    return x;
}

}  // namespace stats
