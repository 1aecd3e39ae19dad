// table_statistics: the statistics lines that fit the shape of the table, in their fixed order.
#include "biostat/engine/probability.h"
#include "biostat/engine/table_report.h"
#include "shell/report_stream.h"

namespace engine {

// Chooses the tests by the shape of the table and prints them in order. A 2 x 2 table gets the
// odds ratio, Fisher's test and both chi-squares, other shapes the overall chi-square. The
// Kruskal-Wallis and ordinal lines follow for every shape. The caller must have ruled out zero
// totals, and also single rows or columns, which would make df 0.
void table_statistics(const count_matrix t, int rows, int columns, const table_margins& m) {
    using shell::report_printf;
    if (rows == 2 && columns == 2) {
        two_by_two_values v = two_by_two(t[1][1], t[1][2], t[2][1], t[2][2]);
        shell::report_write("\n");
        report_printf(" Odds ratio   %c = %6.3f\n", '\xED', v.odds_ratio);
        fisher_exact(t);
        report_printf(" Chi-square (uncorrected) = %6.3f on 1 df, ", v.chi_square);
        report_printf("P = %5.3f\n", chi_square_p(v.chi_square, 1));
        report_printf(" Chi-square (corrected)   = %6.3f on 1 df, ", v.chi_square_corrected);
        report_printf("P = %5.3f\n", chi_square_p(v.chi_square_corrected, 1));
    } else {
        double chi2 = chi_square_overall(t, rows, columns, m);
        int df = (rows - 1) * (columns - 1);
        shell::report_write("\n");
        report_printf(" Chi-square (overall)     = %6.3f on %1d df, ", chi2, df);
        report_printf("P = %5.3f\n", chi_square_p(chi2, df));
        // The trend needs exactly two classes on one side. A 3 x 4 table gets only the overall
        // chi-square, on 2 * 3 = 6 df.
        if ((rows == 2 && columns > 2) || (rows > 2 && columns == 2)) {
            double trend = chi_square_trend(t, rows, columns, m);
            report_printf(" Chi-square (trend)       = %6.3f on 1 df, ", trend);
            report_printf("P = %5.3f\n", chi_square_p(trend, 1));
        }
    }
    kruskal_wallis(t, rows, columns, m);
    ordinal_association(t, rows, columns, m);
}

}  // namespace engine
