// Pearson's chi-square of an r x c table: sum of (t_ij - e_ij)^2 / e_ij, e_ij = r_i c_j / N.
//
// Exact to double precision; every total must be above zero.
#include "stats/table_measures.h"

namespace stats {

double chi_square_overall(const count_matrix t, int rows, int columns, const table_margins& m) {
    double sum = 0;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            double e = static_cast<double>(m.row[i]) * m.column[j] / m.total;
            double d = t[i][j] - e;
            sum += d * d / e;
        }
    }
    return sum;
}

}  // namespace stats
