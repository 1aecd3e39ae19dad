// Cohen's kappa (Cohen 1960) and weighted kappa (Cohen 1968) with the large-sample standard
// error of Fleiss, Cohen & Everitt (Psychol Bull 1969), as R's vcd::Kappa gives them, and the
// limits of confint(vcd::Kappa(...)): kappa -+ z ASE, held within -1 to 1.
//
// With p_ij = n_ij / N, row and column proportions p_i. and p_.j and agreement weights w_ij
// (the identity for Cohen's kappa):
//   po = sum w_ij p_ij,  pc = sum w_ij p_i. p_.j,  kappa = (po - pc) / (1 - pc),
//   ASE^2 = [sum p_ij (w_ij - (wr_i + wc_j)(1 - kappa))^2 - (kappa - pc (1 - kappa))^2]
//           / ((1 - pc)^2 N),
// wr_i = sum_j w_ij p_.j and wc_j = sum_i w_ij p_i. (the weights are symmetric). A radicand that
// rounding leaves a hair below 0 (perfect agreement) is taken as 0. Exact to rounding.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "stats/agreement.h"

namespace stats {

kappa_estimate cohen_kappa(const paired_table& t, kappa_weights weights) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const kappa_estimate missing{none, none, {none, none, none}};
    int k = t.categories;
    if (k < 2 || k > max_categories) return missing;
    double w[max_categories][max_categories];
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            double distance = std::abs(i - j) / double(k - 1);
            w[i][j] = weights == kappa_weights::none     ? (i == j ? 1.0 : 0.0)
                      : weights == kappa_weights::linear ? 1 - distance
                                                         : 1 - distance * distance;
        }
    }
    double n = 0, row[max_categories] = {}, column[max_categories] = {};
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            row[i] += t.count[i][j];
            column[j] += t.count[i][j];
            n += t.count[i][j];
        }
    }
    if (!(n > 0)) return missing;
    for (int i = 0; i < k; ++i) row[i] /= n, column[i] /= n;
    double po = 0, pc = 0, wr[max_categories] = {}, wc[max_categories] = {};
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            po += w[i][j] * t.count[i][j] / n;
            pc += w[i][j] * row[i] * column[j];
            wr[i] += w[i][j] * column[j];
            wc[j] += w[i][j] * row[i];
        }
    }
    if (!(pc < 1)) return missing;
    double kappa = (po - pc) / (1 - pc);
    double sum = 0;
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            double deviation = w[i][j] - (wr[i] + wc[j]) * (1 - kappa);
            sum += t.count[i][j] / n * deviation * deviation;
        }
    }
    double chance_term = kappa - pc * (1 - kappa);
    double ase = std::sqrt(std::max(0.0, sum - chance_term * chance_term) / n) / (1 - pc);
    double spread = z_975() * ase;
    return {kappa, ase, {kappa, std::max(-1.0, kappa - spread), std::min(1.0, kappa + spread)}};
}

}  // namespace stats
