// The error of Stirling's formula: ln Gamma(a) - ((a - 1/2) ln a - a + ln(2 pi) / 2).
//
// Stieltjes' continued fraction
//   (1/12) / (a + (1/30) / (a + (53/210) / (a + (195/371) / (a + (22999/22737) / (a + 1.5174736 / (a + 2.269489))))))
// evaluated from the innermost level; absolute accuracy 3e-7 at a = 1.5, falling fast as a grows. Below 1.5 the value
// at a = 1 is given; the callers use it only at a >= 1.5.
#include "stats/probability.h"

namespace stats {

double stirling_correction(double a) {
    if (a < 1.5) return 0.081061467;
    double f = a + 1.5174736 / (a + 2.269489);
    f = a + 1.011523068 / f;
    f = a + 0.525606469 / f;
    f = a + (53.0 / 210.0) / f;
    f = a + (1.0 / 30.0) / f;
    return (1.0 / 12.0) / f;
}

}  // namespace stats
