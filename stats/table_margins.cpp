// margins_of: the row totals, column totals and grand total of a table.
#include "stats/table_measures.h"

namespace stats {

table_margins margins_of(const count_matrix t, int rows, int columns) {
    table_margins m;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            m.row[i] += t[i][j];
            m.column[j] += t[i][j];
        }
        m.total += m.row[i];
    }
    return m;
}

}  // namespace stats
