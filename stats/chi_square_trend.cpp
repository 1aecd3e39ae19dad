// Chi-square for trend (Cochran-Armitage) of a 2 x k or r x 2 table, scores 1, 2, 3, ...
//
// For 2 x k, with x_j = j: T = sum t_1j x_j, S1 = sum c_j x_j, S2 = sum c_j x_j^2, E = r1 S1 / N and
// V = (N S2 - S1^2) r1 r2 / N^3; value (T - E)^2 / V. For r x 2 the same with rows and columns
// exchanged. Exact to double precision; every total must be above zero.
#include "stats/table_measures.h"

namespace stats {

double chi_square_trend(const count_matrix t, int rows, int columns, const table_margins& m) {
    bool by_columns = rows == 2;
    int k = by_columns ? columns : rows;
    double first = by_columns ? m.row[1] : m.column[1];
    double second = by_columns ? m.row[2] : m.column[2];
    double n = m.total;
    double tt = 0, s1 = 0, s2 = 0;
    for (int j = 1; j <= k; ++j) {
        double events = by_columns ? t[1][j] : t[j][1];
        double total = by_columns ? m.column[j] : m.row[j];
        tt += events * j;
        s1 += total * j;
        s2 += total * j * j;
    }
    double e = first * s1 / n;
    double v = (n * s2 - s1 * s1) * first * second / (n * n * n);
    return (tt - e) * (tt - e) / v;
}

}  // namespace stats
