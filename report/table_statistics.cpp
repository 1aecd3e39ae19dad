// table_statistics: the statistics lines that fit the shape of the table, in their fixed order,
// and the lines of Fisher's test, Kruskal-Wallis and the ordinal measures.
#include "platform/glyphs.h"
#include "report/table_report.h"
#include "stats/probability.h"

namespace report {

// The cells go to fisher_p row by row, counted from 1. When it reports nothing computed, this
// returns without a line, so table_statistics goes straight on to chi-square.
void fisher_exact(const report::sink& out, const stats::count_matrix t) {
    stats::fisher_values v = stats::fisher_p(t[1][1], t[1][2], t[2][1], t[2][2]);
    if (!v.computed) return;
    report::format(out, " Fisher's exact test (one sided):           P = %5.3f\n", v.one_sided);
    report::format(out, " Fisher's exact test (two sided):           P = %5.3f\n", v.two_sided);
}

// Rows are the groups compared, so the degrees of freedom are rows - 1 whatever the number of
// columns: a 3 x 4 table gives 2. The leading newline sets this block apart from the chi-square
// lines, and P completes the line that h began.
void kruskal_wallis(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                    const stats::table_margins& m) {
    double h = stats::kruskal_wallis_h(t, rows, columns, m);
    int df = rows - 1;
    if (rows == 2 && columns == 2) {
        report::format(out, "\n Kruskal-Wallis h         = %6.3f on 1 df, ", h);
    } else {
        report::format(out, "\n Kruskal-Wallis h         = %6.3f on %1d df, ", h, df);
    }
    report::format(out, "P = %5.3f\n", stats::chi_square_p(h, df));
}

// Gamma and tau share one t and one P, which is why v.t and v.p appear on both lines. With every
// pair tied neither measure exists, and one sentence replaces them.
void ordinal_association(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                         const stats::table_margins& m) {
    stats::ordinal_values v = stats::ordinal_measures(t, rows, columns, m);
    if (!v.defined) {
        report::put(out, " Gamma and tau cannot be calculated: every pair is tied.\n");
        return;
    }
    // Square tables get tau b, others tau c. Both formats take exactly one number, so either can
    // stand in the calls below.
    const char* tau_line = rows == columns ? " Tau b    = %6.3f" : " Tau c    = %6.3f";
    if (v.t_defined) {
        report::format(out, " Gamma  %c = %6.3f", glyph::gamma, v.gamma);
        report::format(out, ",     t = %6.3f", v.t);
        report::format(out, ",         P = %5.3f\n", v.p);
        report::format(out, tau_line, v.tau);
        report::format(out, ",     t = %6.3f", v.t);
        report::format(out, ",         P = %5.3f\n", v.p);
    } else {
        // Gamma and tau are still printed here; just the test is left out, because t would divide
        // by a zero variance.
        report::format(out, " Gamma  %c = %6.3f\n", glyph::gamma, v.gamma);
        report::format(out, tau_line, v.tau);
        report::put(out, "\n t and P cannot be calculated: the variance of gamma is zero.\n");
    }
}

namespace {

// Whether a cell's count expected under independence, row total x column total / N, is below 5.
bool small_expected(int rows, int columns, const stats::table_margins& m) {
    // The cast makes the product a double before the division. Row total 8, column total 10 and N
    // 20 give 4, so the answer is true; exactly 5 does not count. The total must be above zero.
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j)
            if (static_cast<double>(m.row[i]) * m.column[j] / m.total < 5) return true;
    return false;
}

}  // namespace

void table_statistics(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                      const stats::table_margins& m) {
    if (rows == 2 && columns == 2) {
        stats::two_by_two_values v = stats::two_by_two(t[1][1], t[1][2], t[2][1], t[2][2]);
        report::put(out, "\n");
        report::format(out, " Odds ratio   %c = %6.3f  (0.5 added to every cell)\n", glyph::phi, v.odds_ratio);
        fisher_exact(out, t);
        report::format(out, " Chi-square (uncorrected) = %6.3f on 1 df, ", v.chi_square);
        report::format(out, "P = %5.3f\n", stats::chi_square_p(v.chi_square, 1));
        report::format(out, " Chi-square (corrected)   = %6.3f on 1 df, ", v.chi_square_corrected);
        report::format(out, "P = %5.3f\n", stats::chi_square_p(v.chi_square_corrected, 1));
        if (small_expected(rows, columns, m))
            report::put(out, " An expected count is below 5: read Fisher's exact test, not chi-square.\n");
    } else {
        // A 2 x 4 table has 3 degrees of freedom overall and also gets the trend line on 1; a 3 x
        // 3 table has 4 and no trend, since neither side has just two categories to compare across
        // an ordered other side.
        double chi2 = stats::chi_square_overall(t, rows, columns, m);
        int df = (rows - 1) * (columns - 1);
        report::put(out, "\n");
        report::format(out, " Chi-square (overall)     = %6.3f on %1d df, ", chi2, df);
        report::format(out, "P = %5.3f\n", stats::chi_square_p(chi2, df));
        if ((rows == 2 && columns > 2) || (rows > 2 && columns == 2)) {
            double trend = stats::chi_square_trend(t, rows, columns, m);
            report::format(out, " Chi-square (trend)       = %6.3f on 1 df, ", trend);
            report::format(out, "P = %5.3f\n", stats::chi_square_p(trend, 1));
        }
        if (small_expected(rows, columns, m))
            report::put(out, " An expected count is below 5: chi-square may mislead (Fisher's test: 2 x 2).\n");
    }
    // These two follow for both shapes, after any warning about small expected counts.
    kruskal_wallis(out, t, rows, columns, m);
    ordinal_association(out, t, rows, columns, m);
}

}  // namespace report
