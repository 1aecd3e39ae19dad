// One 2 x 2 table's noncentral hypergeometric weights C(n1, x) C(n2, m - x) psi^x at psi = e^t,
// relative to the largest, as a run of x from the mode outwards. The mode is found by bisection
// on the ratio of successive weights,
//   w(x) / w(x - 1) = psi (n1 - x + 1)(m - x + 1) / (x (n2 - m + x)),
// which falls as x grows; the weights follow from it by products (the ratios taken 64 at a time),
// stopping where they fall below `floor` (or at the ends of the range of x). Products instead of
// ln C(n, k) keep every weight to about 1e-13 relative even for margins of 10^5, where ln Gamma
// loses 1e-10. At psi = 0 or infinity the table is certain to hold its lowest or highest first
// cell.
#include <algorithm>
#include <cmath>

#include "stats/conditional_sum.h"

namespace stats {

namespace {

// The weights w(x0 + k dir), k = 1, 2, ..., from w(x0) = 1, while they stay at `floor` or above
// and x within [lo, hi].
void walk(const table_margins_2x2& g, double psi, double x0, int dir, double floor, std::vector<double>& out) {
    double n1 = g.n1, n2m = g.n2 - g.m, m = g.m, w = 1;
    double ratio[64];
    double x = x0;  // the last x whose weight is known
    for (;;) {
        double room = dir > 0 ? g.hi - x : x - g.lo;
        int count = int(std::min(room, 64.0));
        if (count <= 0) return;
        if (dir > 0) {
            // w(y) = w(y - 1) * psi (n1 - y + 1)(m - y + 1) / (y (n2 - m + y)), y = x + 1 ...
            for (int k = 0; k < count; ++k) {
                double y = x + 1 + k;
                ratio[k] = psi * ((n1 - y + 1) * (m - y + 1) / (y * (n2m + y)));
            }
        } else {
            // w(y - 1) = w(y) * y (n2 - m + y) / (psi (n1 - y + 1)(m - y + 1)), y = x, x - 1 ...
            for (int k = 0; k < count; ++k) {
                double y = x - k;
                ratio[k] = (y * (n2m + y)) / ((n1 - y + 1) * (m - y + 1)) / psi;
            }
        }
        for (int k = 0; k < count; ++k) {
            w *= ratio[k];
            if (!(w >= floor)) return;
            out.push_back(w);
        }
        x += dir * count;
    }
}

}  // namespace

noncentral_weights noncentral_weights_at(const table_margins_2x2& g, double t, double floor) {
    double psi = std::exp(t);
    double n1 = g.n1, n2 = g.n2, m = g.m;
    auto ratio = [&](double x) { return psi * ((n1 - x + 1) * (m - x + 1) / (x * (n2 - m + x))); };
    // The mode: the highest x whose weight is at least that of x - 1.
    double low = g.lo, high = g.hi;
    while (low < high) {
        double middle = std::ceil(0.5 * (low + high));
        if (ratio(middle) >= 1) low = middle;
        else high = middle - 1;
    }
    double mode = low;
    std::vector<double> below, above;
    walk(g, psi, mode, -1, floor, below);
    walk(g, psi, mode, 1, floor, above);
    noncentral_weights r;
    r.first = mode - double(below.size());
    r.weight.reserve(below.size() + 1 + above.size());
    r.weight.assign(below.rbegin(), below.rend());
    r.weight.push_back(1);
    r.weight.insert(r.weight.end(), above.begin(), above.end());
    double total = 0, moment = 0, square = 0;
    for (std::size_t i = 0; i < r.weight.size(); ++i) {
        double u = double(i) - double(below.size());
        total += r.weight[i];
        moment += u * r.weight[i];
        square += u * u * r.weight[i];
    }
    double shift = moment / total;
    r.mean = mode + shift;
    r.variance = std::max(0.0, square / total - shift * shift);
    return r;
}

}  // namespace stats
