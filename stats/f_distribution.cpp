// Upper tail of the F distribution.
//
// P(F > f) = I_x(df2 / 2, df1 / 2) with x = df2 / (df2 + df1 f), from incomplete_beta; the tail is
// taken directly, never as 1 - (a number near 1), so small P values keep their relative accuracy,
// that of incomplete_beta (about 5e-6). y = df1 f / (df2 + df1 f) is passed as it is, not as 1 - x,
// so that a large f keeps its digits. Any positive df, whole or not. NaN when a df is not positive
// or f is NaN; 1 for f <= 0.
#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {

double f_upper(double f, double df1, double df2) {
    if (!(df1 > 0.0) || !(df2 > 0.0) || std::isnan(f)) return std::numeric_limits<double>::quiet_NaN();
    if (f <= 0.0) return 1.0;
    if (std::isinf(f)) return 0.0;
    double spread = df1 * f;
    double x = df2 / (df2 + spread);
    double y = spread / (df2 + spread);
    return incomplete_beta(x, y, df2 / 2.0, df1 / 2.0);
}

}  // namespace stats
