// I_x(a, b) for a > 1, b > 1 and x <= a / (a + b), by successive reduction of b.
//
//   I_x(a, b) = x^a y^(b-1) / (a B(a, b)) * sum_k (b-1)...(b-k) / ((a+1)...(a+k)) (x/y)^k,
// run for at most n = floor((a+b) y + b) (capped at 29999) steps, after which the rest is summed as a
// plain power series in x. Both sums stop when a term falls below series_tolerance of the sum (that term not
// added); the power series is also bounded, so that no argument can keep it running.
#include <cmath>

#include "stats/probability.h"

namespace stats {

double beta_reduction_series(double x, double y, double a, double b) {
    double sum = 0.0;
    double term = 1.0;
    double r = x / y;
    int k = 0;
    double f = (a + b) * y + b;
    int n = !(f < 29999.0) ? 29999 : f > 0 ? static_cast<int>(std::floor(f)) : 0;
    if (n > 0) {
        do {
            sum += term;
            k += 1;
            term = (b - k) * (term * r) / (k + a);
        } while (!(std::fabs(term / sum) < series_tolerance) && k < n);
    }
    if (k == n) {
        double t = term * y;
        double c = a + b - 1.0;
        double d = n + a;
        for (int j = 0; j < 100000;) {
            sum += t;
            j += 1;
            t = t * (j + c) * x / (j + d);
            if (std::fabs(t / sum) < series_tolerance) break;
        }
    }
    double shift = (a + 1) * (a + 2) * (b + 1) * b / ((a + b + 1) * (a + b + 2) * (a + b + 3) * (a + b));
    return beta_front_factor(x, y, a + 2, b + 2) * sum * shift / (x * y * y * x) / y;
}

}  // namespace stats
