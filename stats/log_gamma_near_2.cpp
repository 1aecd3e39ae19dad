// ln Gamma(2 + z) for -0.5 <= z < 0.5.
//
// Taylor series sum_{k=1..9} c_k z^k with c_k = (-1)^k (zeta(k) - 1) / k, c_1 = 1 - Euler's
// constant, by Horner's rule; absolute error below 1e-6 at the ends of the range, far less near 0.
#include "stats/probability.h"

namespace stats {

double log_gamma_near_2(double z) {
    static constexpr double c[9] = {0.4227843, 0.322467,   -0.0673523, 0.0205808, -0.0073856,
                                    0.0028905, -0.0011928, 0.0005097,  -0.0002232};
    double s = 0.0;
    for (int k = 8; k >= 0; --k) s = (s + c[k]) * z;
    return s;
}

}  // namespace stats
