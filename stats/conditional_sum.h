// The distribution of S, the sum of the first cells of several 2 x 2 tables given every table's
// margins, when each first cell follows Fisher's noncentral hypergeometric distribution with one
// common odds ratio psi: the convolution of the tables' distributions. It is formed once at a
// tilt t0 = ln psi0 and read at any t near t0 by reweighting with exp((t - t0) S), since the
// weights at t are those at t0 times exp((t - t0) S); trusted_at says whether the weights dropped
// when it was formed (too small to matter at t0) still do not matter at t.
#pragma once

#include <cstddef>
#include <vector>

#include "stats/estimate_solvers.h"

namespace stats {

// One table's weights C(n1, x) C(n2, m - x) psi^x, psi = exp(t), relative to the largest (1),
// from the mode out to where they fall below `floor` or the range of x ends.
struct noncentral_weights {
    double first;  // x of weight[0]
    std::vector<double> weight;
    double mean, variance;  // of the weights kept
};
noncentral_weights noncentral_weights_at(const table_margins_2x2& g, double t, double floor);

// Direct convolution keeps every weight to full relative precision down to 1e-30 of the largest;
// the Fourier transform resolves weights to about 1e-13 of the largest only, but costs little
// more than one transform of M points instead of the product of the lengths. `automatic` takes
// the direct one up to 10^6 products.
enum class convolution_method { automatic, direct, fourier };

struct sum_distribution {
    double tilt;   // t0
    double first;  // S of weight[0]
    std::vector<double> weight;
    std::size_t peak;        // index of the largest weight (1)
    bool cut_low, cut_high;  // weights were dropped below the first or above the last
    double level;            // relative size of a dropped weight (or of the Fourier noise)
    bool fourier;
};
sum_distribution sum_distribution_at(const std::vector<table_margins_2x2>& tables, double t,
                                     convolution_method how = convolution_method::automatic);

// P(S < s), P(S = s), P(S > s), the mean and the variance of S at t.
struct tilted_sums {
    discrete_sums sums;
    double variance;
};
tilted_sums sums_at(const sum_distribution& d, double s, double t);

// Whether the weights dropped when d was formed, or its Fourier noise, stay negligible at t.
bool trusted_at(const sum_distribution& d, double t);

// Two-sided P at t: the total probability of the sums no more probable than s (with R's relative
// tolerance of 1e-7); 0 when s lies beyond the weights kept.
double two_sided_p_at(const sum_distribution& d, double s, double t);

// The circular convolution on `length` points (a power of 2) of the tables' weights, each taken
// to start at its own first x: result[k] is the weight of the sums whose first-x offsets add up to
// k (mod length), relative to a total of 1. Through the characteristic functions, whose bound
// holds for noncentral hypergeometric weights only; right for any such tables, and cheap when
// their variances are large, as it then reads each table's weights at every L-th point only.
std::vector<double> fourier_convolution(const std::vector<noncentral_weights>& parts, std::size_t length);

}  // namespace stats
