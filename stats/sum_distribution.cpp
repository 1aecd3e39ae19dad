// The distribution of the sum S of the first cells of several 2 x 2 tables with fixed margins at
// one common odds ratio psi0 = exp(t0), as the convolution of the tables' noncentral
// hypergeometric weights (noncentral_weights_at), and its tail sums and moments at any t by
// reweighting with exp((t - t0) S). Tables whose margins allow one first cell only just shift S.
//
// Direct convolution keeps every weight to about 1e-13 relative; weights below 1e-30 of the
// largest are dropped as it goes. When the product of the lengths would be large (big tables) the
// weights, cut at 1e-17 of each table's largest, are convolved through their characteristic
// functions (fourier_convolution) on a circle of M points, M a power of 2 of at least 16 standard
// deviations of S, so that what wraps round lies more than 8 of them out (below 1e-14); there the
// weights are resolved to about 1e-13 of the largest and those below 1e-12 are set to 0.
//
// Reweighting to t multiplies a weight by exp((t - t0)(S - S_peak)): a dropped weight (or the
// Fourier noise) grows with it, and the sums at t are trusted while that stays below 1e-20 (direct)
// or 1e-10 (Fourier) of the largest weight at t.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "stats/conditional_sum.h"

namespace stats {

namespace {

constexpr double direct_floor = 1e-30, direct_tolerance = 1e-20;
constexpr double fourier_part_floor = 1e-17, fourier_level = 1e-12, fourier_tolerance = 1e-10;

// Divides by the largest weight and drops the ends below `floor`; returns how many were dropped
// from the front.
std::size_t normalize_and_trim(std::vector<double>& w, double floor) {
    double largest = *std::max_element(w.begin(), w.end());
    for (double& x : w) x /= largest;
    std::size_t front = 0, back = w.size();
    while (front + 1 < back && !(w[front] >= floor)) ++front;
    while (back > front + 1 && !(w[back - 1] >= floor)) --back;
    w.erase(w.begin() + std::ptrdiff_t(back), w.end());
    w.erase(w.begin(), w.begin() + std::ptrdiff_t(front));
    return front;
}

std::size_t power_of_two_at_least(double x) {
    std::size_t m = 2;
    while (double(m) < x) m *= 2;
    return m;
}

std::vector<noncentral_weights> parts_at(const std::vector<table_margins_2x2>& tables, double t, double floor) {
    std::vector<noncentral_weights> parts;
    for (const table_margins_2x2& g : tables) {
        if (g.hi > g.lo) parts.push_back(noncentral_weights_at(g, t, floor));
    }
    std::sort(parts.begin(), parts.end(), [](const noncentral_weights& x, const noncentral_weights& y) {
        return x.weight.size() < y.weight.size();
    });
    return parts;
}

}  // namespace

sum_distribution sum_distribution_at(const std::vector<table_margins_2x2>& tables, double t, convolution_method how) {
    double fixed = 0, lowest = 0, highest = 0;
    for (const table_margins_2x2& g : tables) {
        lowest += g.lo, highest += g.hi;
        if (!(g.hi > g.lo)) fixed += g.lo;
    }
    std::vector<noncentral_weights> parts = parts_at(tables, t, fourier_part_floor);

    // The direct convolution's cost: the products of the running length and each table's (their
    // lengths at 1e-30 about 1.33 times those at 1e-17), the running length held to about 23.5
    // standard deviations by the trimming. Up to 10^6 products (about 0.15 ms) it is taken, as it
    // keeps the small probabilities too; beyond, the Fourier transform (a few hundredths of a ms).
    double direct_cost = 0, running = 1, variance = 0, mean = fixed, span = 1, longest = 1;
    for (const noncentral_weights& p : parts) {
        double n = double(p.weight.size());
        direct_cost += running * 1.33 * n;
        variance += p.variance, mean += p.mean, span += n - 1, longest = std::max(longest, n);
        running = std::min(running + 1.33 * (n - 1), 23.5 * std::sqrt(variance) + 1);
    }
    std::size_t m = power_of_two_at_least(std::min(span, std::max(longest, 16 * std::sqrt(variance) + 1)));
    bool fourier = how == convolution_method::fourier || (how == convolution_method::automatic && direct_cost > 1e6);

    sum_distribution d;
    d.tilt = t;
    d.fourier = fourier;
    if (!fourier) {
        parts = parts_at(tables, t, direct_floor);
        std::vector<double> run{1.0}, next;
        d.first = fixed;
        for (const noncentral_weights& p : parts) {
            next.assign(run.size() + p.weight.size() - 1, 0.0);
            const double* w = p.weight.data();
            std::size_t length = p.weight.size();
            for (std::size_t i = 0; i < run.size(); ++i) {
                double x = run[i];
                double* out = next.data() + i;
                for (std::size_t j = 0; j < length; ++j) out[j] += x * w[j];
            }
            std::swap(run, next);
            d.first += p.first + double(normalize_and_trim(run, direct_floor));
        }
        d.weight = std::move(run);
        d.level = direct_floor;
    } else {
        double base = fixed;
        for (const noncentral_weights& p : parts) base += p.first;
        std::vector<double> circle = fourier_convolution(parts, m);
        // The M sums nearest the mean; without wrapping, all of them.
        double start =
            span <= double(m) ? base : std::clamp(std::round(mean) - double(m / 2), base, base + span - double(m));
        std::size_t count = std::min(std::size_t(span), m), offset = std::size_t(start - base) % m;
        d.weight.resize(count);
        for (std::size_t i = 0; i < count; ++i) d.weight[i] = std::max(0.0, circle[(offset + i) % m]);
        d.first = start + double(normalize_and_trim(d.weight, fourier_level));
        for (double& x : d.weight) x = x >= fourier_level ? x : 0;
        d.level = fourier_level;
    }
    d.peak = std::size_t(std::max_element(d.weight.begin(), d.weight.end()) - d.weight.begin());
    d.cut_low = d.first > lowest;
    d.cut_high = d.first + double(d.weight.size()) - 1 < highest;
    return d;
}

namespace {

// Reweighting to t: x_i = w_i exp(delta (i - peak) - scale). The factors are carried by products
// in four interleaved runs, set afresh every 256 indices, with scale 0; where a factor could
// overflow, each weight goes through its logarithm instead, scaled by the largest.
struct reweighting {
    const double* w;
    std::size_t n;
    double delta, peak, scale;
    bool logs;
};

reweighting reweighting_of(const sum_distribution& d, double t) {
    reweighting r{d.weight.data(), d.weight.size(), t - d.tilt, double(d.peak), 0, false};
    r.logs = std::fabs(r.delta) * std::max(r.peak, double(r.n - 1) - r.peak) > 600;
    if (r.logs) {
        r.scale = -INFINITY;
        for (std::size_t i = 0; i < r.n; ++i) {
            if (r.w[i] > 0) r.scale = std::max(r.scale, std::log(r.w[i]) + r.delta * (double(i) - r.peak));
        }
    }
    return r;
}

double term(const reweighting& r, std::size_t i) {
    return r.w[i] > 0 ? std::exp(std::log(r.w[i]) + r.delta * (double(i) - r.peak) - r.scale) : 0.0;
}

// Calls visit(first index, x[4]) on the reweighted weights of [begin, end), four at a time (the
// last group padded with zeros).
template <typename Visit>
void for_each_four(const reweighting& r, std::size_t begin, std::size_t end, Visit visit) {
    double step = std::exp(r.delta), step4 = step * step * step * step;
    for (std::size_t block = begin; block < end; block += 256) {
        std::size_t stop = std::min(end, block + 256), i = block;
        double f[4], x[4];
        f[0] = r.logs ? 0 : std::exp(r.delta * (double(block) - r.peak));
        f[1] = f[0] * step, f[2] = f[1] * step, f[3] = f[2] * step;
        for (; i + 4 <= stop; i += 4) {
            for (int k = 0; k < 4; ++k) {
                x[k] = r.logs ? term(r, i + std::size_t(k)) : r.w[i + std::size_t(k)] * f[k];
                f[k] *= step4;
            }
            visit(i, x);
        }
        if (i < stop) {
            for (std::size_t k = 0; k < 4; ++k) x[k] = i + k < stop ? term(r, i + k) : 0;
            visit(i, x);
        }
    }
}

// The sum of the reweighted weights of [begin, end) and their first two moments about the peak.
struct range_sums {
    double sum, moment, square;
};

range_sums range_sums_of(const reweighting& r, std::size_t begin, std::size_t end) {
    double a[4] = {}, b[4] = {}, c[4] = {};
    if (r.logs) {
        for_each_four(r, begin, end, [&](std::size_t i, const double* x) {
            for (int k = 0; k < 4; ++k) {
                double v = double(i) + k - r.peak;
                a[k] += x[k], b[k] += v * x[k], c[k] += v * v * x[k];
            }
        });
    } else {
        // The same in one plain loop the compiler can keep in registers.
        double step = std::exp(r.delta), step4 = step * step * step * step;
        for (std::size_t block = begin; block < end; block += 256) {
            std::size_t stop = std::min(end, block + 256), i = block;
            double f[4];
            f[0] = std::exp(r.delta * (double(block) - r.peak));
            f[1] = f[0] * step, f[2] = f[1] * step, f[3] = f[2] * step;
            double v[4] = {double(block) - r.peak, double(block) + 1 - r.peak, double(block) + 2 - r.peak,
                           double(block) + 3 - r.peak};
            for (; i + 4 <= stop; i += 4) {
                for (int k = 0; k < 4; ++k) {
                    double x = r.w[i + std::size_t(k)] * f[k];
                    a[k] += x, b[k] += v[k] * x, c[k] += v[k] * v[k] * x;
                    f[k] *= step4, v[k] += 4;
                }
            }
            for (int k = 0; i < stop; ++i, ++k) {
                double x = r.w[i] * f[k];
                a[k] += x, b[k] += v[k] * x, c[k] += v[k] * v[k] * x;
            }
        }
    }
    return {a[0] + a[1] + a[2] + a[3], b[0] + b[1] + b[2] + b[3], c[0] + c[1] + c[2] + c[3]};
}

}  // namespace

tilted_sums sums_at(const sum_distribution& d, double s, double t) {
    reweighting r = reweighting_of(d, t);
    // The index of s, clamped to -1 or n outside the weights; each tail from its own terms.
    double index = std::clamp(s - d.first, -1.0, double(r.n));
    std::size_t split_low = std::size_t(std::max(index, 0.0)), split_high = std::size_t(index + 1);
    range_sums below = range_sums_of(r, 0, split_low), above = range_sums_of(r, std::min(split_high, r.n), r.n);
    range_sums at{0, 0, 0};
    if (index >= 0 && index < double(r.n)) {
        double x = term(r, split_low), v = index - r.peak;
        at = {x, v * x, v * v * x};
    }
    double total = below.sum + at.sum + above.sum;
    double shift = (below.moment + at.moment + above.moment) / total;
    double square = (below.square + at.square + above.square) / total;
    return {{below.sum / total, at.sum / total, above.sum / total, d.first + r.peak + shift},
            std::max(0.0, square - shift * shift)};
}

bool trusted_at(const sum_distribution& d, double t) {
    reweighting r = reweighting_of(d, t);
    double top[4] = {};
    for_each_four(r, 0, r.n, [&](std::size_t, const double* x) {
        for (int k = 0; k < 4; ++k) top[k] = std::max(top[k], x[k]);
    });
    // How large a dropped weight, or the Fourier noise, has grown against the largest weight:
    // most at one of the two ends.
    double log_top = r.scale + std::log(std::max(std::max(top[0], top[1]), std::max(top[2], top[3])));
    double log_limit = std::log(d.fourier ? fourier_tolerance : direct_tolerance);
    auto grown = [&](double i) { return std::log(d.level) + r.delta * (i - r.peak) - log_top > log_limit; };
    return !((d.cut_low || d.fourier) && grown(0)) && !((d.cut_high || d.fourier) && grown(double(r.n - 1)));
}

double two_sided_p_at(const sum_distribution& d, double s, double t) {
    reweighting r = reweighting_of(d, t);
    double index = s - d.first;
    if (index < 0 || index >= double(r.n)) return 0;
    double limit = term(r, std::size_t(index)) * (1 + 1e-7), total = 0, p = 0;
    for_each_four(r, 0, r.n, [&](std::size_t, const double* x) {
        for (int k = 0; k < 4; ++k) total += x[k], p += x[k] <= limit ? x[k] : 0;
    });
    return std::min(1.0, p / total);
}

}  // namespace stats
