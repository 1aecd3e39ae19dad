// Kruskal-Wallis h of a table whose rows are the groups and whose columns are ordered categories.
//
// Every observation of column j has the average rank s_j of its tied block; with Rbar_i the mean
// rank of row i, S = sum r_i (Rbar_i - (N+1)/2)^2 and T = sum (c_j^3 - c_j),
//   h = 12 S / (N (N+1)) / (1 - T / (N^3 - N)),
// chi-square on R - 1 df under the hypothesis of equal groups. Exact to double precision; every
// total must be above zero and there must be two columns or more.
#include "stats/table_measures.h"

namespace stats {

double kruskal_wallis_h(const count_matrix t, int rows, int columns, const table_margins& m) {
    double s[6] = {};
    s[1] = (m.column[1] + 1.0) / 2.0;
    for (int j = 2; j <= columns; ++j) s[j] = s[j - 1] + (static_cast<double>(m.column[j - 1]) + m.column[j]) / 2.0;
    double n = m.total;
    double ties = 0;
    for (int j = 1; j <= columns; ++j) {
        double c = m.column[j];
        ties += (c - 1) * (c + 1) * c;
    }
    double spread = 0;
    for (int i = 1; i <= rows; ++i) {
        double rank_sum = 0;
        for (int j = 1; j <= columns; ++j) rank_sum += t[i][j] * s[j];
        double d = rank_sum / m.row[i] - (n + 1) / 2.0;
        spread += m.row[i] * d * d;
    }
    return 12.0 / n / (n + 1) / (1.0 - ties / n / (n + 1) / (n - 1)) * spread;
}

}  // namespace stats
