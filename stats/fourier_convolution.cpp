// The circular convolution on M points (a power of 2) of several tables' noncentral
// hypergeometric weights through their characteristic functions, for tables with large variances.
//
// A noncentral hypergeometric distribution is that of a sum of independent Bernoulli variables
// (its generating polynomial has real roots only), so its characteristic function is bounded by
//   |phi(w)| <= exp(-(1 - cos w) sigma^2)
// and that of the sum S by the same with the variance V of S. The coefficients 2 pi k / M beyond
// the first k with (1 - cos(2 pi k / M)) V >= 50 are therefore below e^-50 (far below the 1e-17 of
// a double against the largest probability) and are taken as 0. A table's coefficients up to there
// come from every L-th of its weights: L sum_j w(r + jL) exp(-i w (r + jL)) is phi(w) plus its
// aliases phi(w + 2 pi l / L), each below exp(-(1 - cos(2 pi / L - w)) sigma^2), and L is the
// largest that keeps all L - 1 of them below e^-50. The product of the tables' coefficients goes
// back by one real inverse transform: an iterative radix-2 transform of M / 2 complex points (the
// even terms real, the odd imaginary), its twiddle factors from products of two short tables of
// sines and cosines (error about 2e-16). Absolute error about 1e-16 log2(M) times the largest term
// of the result; terms far smaller than that are noise.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

#include "stats/conditional_sum.h"

namespace stats {

namespace {

constexpr double negligible_exponent = 50;  // coefficients and aliases below e^-50 are dropped

// cos and sin of 2 pi j / m for j <= m / 2, and the same for each stage of an n = m / 2 point
// transform: stage h (butterflies h apart) takes the angles 2 pi k / (2h), k < h, at offset h - 1.
struct twiddles {
    std::vector<double> cos, sin;
    std::vector<double> stage_cos, stage_sin;
};

twiddles twiddles_of(std::size_t m) {
    std::size_t half = m / 2, fine = 1;
    while (fine * fine < half) fine *= 2;
    twiddles w{std::vector<double>(half + 1), std::vector<double>(half + 1), {}, {}};
    std::vector<double> fc(fine), fs(fine);
    for (std::size_t j = 0; j < fine; ++j) {
        double angle = 2 * std::numbers::pi * double(j) / double(m);
        fc[j] = std::cos(angle), fs[j] = std::sin(angle);
    }
    for (std::size_t coarse = 0; coarse <= half; coarse += fine) {
        double angle = 2 * std::numbers::pi * double(coarse) / double(m);
        double cc = std::cos(angle), cs = std::sin(angle);
        for (std::size_t j = 0; j < fine && coarse + j <= half; ++j) {
            w.cos[coarse + j] = cc * fc[j] - cs * fs[j];
            w.sin[coarse + j] = cs * fc[j] + cc * fs[j];
        }
    }
    std::size_t n = half;
    w.stage_cos.resize(n), w.stage_sin.resize(n);
    for (std::size_t h = 1; h < n; h *= 2) {
        for (std::size_t k = 0; k < h; ++k) {
            w.stage_cos[h - 1 + k] = w.cos[k * (n / h)];
            w.stage_sin[h - 1 + k] = w.sin[k * (n / h)];
        }
    }
    return w;
}

// One stage's butterflies on the halves p and q of a block: (p, q) <- (p + e q, p - e q) with
// e = cos - i sin; the halves do not overlap.
void butterflies(double* __restrict__ xp, double* __restrict__ yp, double* __restrict__ xq, double* __restrict__ yq,
                 const double* __restrict__ c, const double* __restrict__ s, std::size_t h) {
    for (std::size_t k = 0; k < h; ++k) {
        double vr = xq[k] * c[k] + yq[k] * s[k], vi = yq[k] * c[k] - xq[k] * s[k];
        xq[k] = xp[k] - vr, yq[k] = yp[k] - vi;
        xp[k] += vr, yp[k] += vi;
    }
}

// In-place forward transform (exp(-i ...)) of n complex points; the inverse without the 1 / n
// is the forward transform with the real and imaginary parts swapped.
void transform(double* x, double* y, std::size_t n, const twiddles& w) {
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]), std::swap(y[i], y[j]);
    }
    for (std::size_t h = 1; h < n; h *= 2) {
        for (std::size_t start = 0; start < n; start += 2 * h) {
            butterflies(x + start, y + start, x + start + h, y + start + h, w.stage_cos.data() + (h - 1),
                        w.stage_sin.data() + (h - 1), h);
        }
    }
}

}  // namespace

std::vector<double> fourier_convolution(const std::vector<noncentral_weights>& parts, std::size_t length) {
    std::size_t m = std::max<std::size_t>(length, 4), n = m / 2;
    twiddles w = twiddles_of(m);
    // exp(-2 pi i q / m) from the table, q taken modulo m.
    auto unit_cos = [&](std::size_t q) { return q <= n ? w.cos[q] : w.cos[m - q]; };
    auto unit_sin = [&](std::size_t q) { return q <= n ? -w.sin[q] : w.sin[m - q]; };

    double variance = 0;
    for (const noncentral_weights& p : parts) variance += p.variance;
    std::size_t top = 1;  // the coefficients 0 .. top are kept
    while (top < n && (1 - w.cos[top]) * variance < negligible_exponent) ++top;

    std::vector<double> pr(n + 1, 0.0), pi(n + 1, 0.0);
    std::fill(pr.begin(), pr.begin() + std::ptrdiff_t(top + 1), 1.0);
    double reach = 2 * std::numbers::pi * double(top) / double(m);
    for (const noncentral_weights& p : parts) {
        std::size_t count = p.weight.size(), step = 1;
        for (std::size_t next = 2; next <= count; ++next) {
            double gap = 2 * std::numbers::pi / double(next) - reach;
            if (!(gap > 0) || (1 - std::cos(gap)) * p.variance < negligible_exponent + std::log(double(next))) break;
            step = next;
        }
        std::size_t peak = std::size_t(std::max_element(p.weight.begin(), p.weight.end()) - p.weight.begin());
        std::size_t start = peak % step;
        double total_re = 0;
        for (std::size_t k = 0; k <= top; ++k) {
            double re = 0, im = 0;
            for (std::size_t i = start; i < count; i += step) {
                std::size_t q = (k * i) % m;
                re += p.weight[i] * unit_cos(q);
                im += p.weight[i] * unit_sin(q);
            }
            if (k == 0) total_re = re;
            re /= total_re, im /= total_re;  // phi(0) = 1
            double r = pr[k] * re - pi[k] * im;
            pi[k] = pr[k] * im + pi[k] * re;
            pr[k] = r;
        }
    }
    // Back: E = (X_k + conj X_(n-k)) / 2, O = (X_k - conj X_(n-k)) exp(2 pi i k / m) / 2, Z = E + iO.
    std::vector<double> re(n), im(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t b = n - k;
        double er = 0.5 * (pr[k] + pr[b]), ei = 0.5 * (pi[k] - pi[b]);
        double dr = 0.5 * (pr[k] - pr[b]), di = 0.5 * (pi[k] + pi[b]);
        double c = w.cos[k], sn = w.sin[k];
        double orr = dr * c - di * sn, oi = dr * sn + di * c;
        re[k] = er - oi, im[k] = ei + orr;
    }
    transform(im.data(), re.data(), n, w);  // the inverse
    std::vector<double> result(m);
    for (std::size_t j = 0; j < n; ++j) {
        result[2 * j] = re[j] / double(n);
        result[2 * j + 1] = im[j] / double(n);
    }
    result.resize(length);
    return result;
}

}  // namespace stats
