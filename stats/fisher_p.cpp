// Fisher's exact test of a 2 x 2 table whose smallest cell is at most 10.
//
// X is the smallest cell; given the margins it is hypergeometric. With x its observed value and
// E = r c / N its expected value (r and c the totals of its row and column):
//   one-sided P = P(X <= x) when x <= E, P(X >= x) when x > E;
//   two-sided P = the sum over every table with these margins whose probability is at most that of
//                 the observed table, "at most" with a relative tolerance of 1e-7 so that tables
//                 equal up to rounding count as equal.
// The probabilities are taken relative to the most probable table, each from its neighbour by the
// ratio p(X+1) / p(X) = (r - X)(c - X) / ((X + 1)(N - r - c + X + 1)), in double precision; the
// walk out from the mode stops where the rest of a tail is below 1e-17 of the whole, so large
// counts neither underflow nor cost more than about 20 standard deviations' worth of steps.
// Tables that far out are given P = 0. Relative accuracy about 1e-12.
#include <cmath>

#include "stats/table_measures.h"

namespace stats {
namespace {

struct margins_2x2 {
    double r, c, n;  // row and column total of X, grand total
    double lo, hi;   // the range of X
};

double ratio_up(const margins_2x2& g, double x) {
    return (g.r - x) * (g.c - x) / ((x + 1) * (g.n - g.r - g.c + x + 1));
}

// Calls visit(X, p) for every table from the most probable one outwards, p relative to it. The
// distribution is log-concave, so once the ratio r to the next table is below 1 the rest of that
// tail is at most p / (1 - r); a tail below 1e-17 of the most probable table is left out.
template <typename Visit>
void walk(const margins_2x2& g, double mode, Visit visit) {
    constexpr double negligible = 1e-17;
    double p = 1;
    for (double x = mode;; --x) {
        visit(x, p);
        if (x <= g.lo) break;
        double r = 1 / ratio_up(g, x - 1);
        p *= r;
        if (r < 1 && p / (1 - r) < negligible) break;
    }
    p = 1;
    for (double x = mode + 1; x <= g.hi; ++x) {
        double r = ratio_up(g, x - 1);
        p *= r;
        if (r < 1 && p / (1 - r) < negligible) break;
        visit(x, p);
    }
}

}  // namespace

fisher_values fisher_p(float a, float b, float c, float d) {
    fisher_values v{false, 1.0, 1.0};
    if (!(a >= 0 && b >= 0 && c >= 0 && d >= 0)) return v;
    // The smallest cell, the first of equals in the order a, b, c, d; then B shares its row, C its
    // column and D is diagonal to it.
    float cell[4] = {a, b, c, d};
    int smallest = 0;
    for (int k = 1; k < 4; ++k) {
        if (cell[k] < cell[smallest]) smallest = k;
    }
    if (cell[smallest] > 10) return v;
    static constexpr int order[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    double whole[4];
    for (int k = 0; k < 4; ++k) whole[k] = std::floor(cell[order[smallest][k]] + 0.5);
    double xa = whole[0], xb = whole[1], xc = whole[2], xd = whole[3];

    margins_2x2 g;
    g.r = xa + xb;
    g.c = xa + xc;
    g.n = xa + xb + xc + xd;
    g.lo = g.r + g.c - g.n > 0 ? g.r + g.c - g.n : 0;
    g.hi = g.r < g.c ? g.r : g.c;
    v.computed = true;
    if (g.n <= 0 || g.hi <= g.lo) return v;  // one table only: P = 1

    double mode = std::floor((g.r + 1) * (g.c + 1) / (g.n + 2));
    if (mode > g.hi) mode = g.hi;
    if (mode < g.lo) mode = g.lo;

    double total = 0, observed = 0;
    walk(g, mode, [&](double x, double p) {
        total += p;
        if (x == xa) observed = p;
    });
    bool lower_tail = xa <= g.r * g.c / g.n;
    double limit = observed * (1 + 1e-7);
    double one = 0, two = 0;
    walk(g, mode, [&](double x, double p) {
        if (lower_tail ? x <= xa : x >= xa) one += p;
        if (p <= limit) two += p;
    });
    v.one_sided = one / total < 1 ? one / total : 1.0;
    v.two_sided = two / total < 1 ? two / total : 1.0;
    return v;
}

}  // namespace stats
