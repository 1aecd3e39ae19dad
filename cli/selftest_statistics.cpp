// The self-test of the probability functions, their quantiles and the statistics of the reports
// (tables, one proportion, means, regression), each against the values R gave.
#include <cmath>
#include <cstdio>
#include <string>

#include "cli/reference/proportion_text.h"
#include "cli/reference/quantile_values.h"
#include "cli/reference/reference_values.h"
#include "cli/selftest.h"
#include "report/table_report.h"
#include "stats/mean_analysis.h"
#include "stats/probability.h"
#include "stats/regression_analysis.h"
#include "stats/table_measures.h"

namespace cli {
namespace {

// A build that tests the self-test itself changes the first stored P of Student's t on purpose.
#ifdef CORVALE_SELFTEST_CHANGED_REFERENCE
constexpr double first_t_reference_factor = 1.001;
#else
// The first stored P is compared as it stands. The 1.001 of the other build moves it by 1e-3
// relative, 200 times p_accuracy, which fails that case unless P is so small (about 1e-9 or less)
// that the absolute 1e-12 covers the change.
constexpr double first_t_reference_factor = 1.0;
#endif

// The accuracy of the P values: 5e-6 relative; tails far below 1e-6 to 1e-12 absolute.
constexpr double p_accuracy = 5e-6;
// Despite its name this is a relative tolerance, for the statistics that need no tail probability.
constexpr double exact = 1e-9;

// The parameters are doubles, so integer arguments are converted before they reach %g, which would
// be undefined for an int. A format with fewer than three %g is fine: snprintf ignores the
// arguments left over.
std::string named(const char* format, double a, double b = 0, double c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Six tables of stored values, one case per row. Where near gets no absolute tolerance, its
// default of 1e-300 leaves the comparison purely relative, so even a tiny chi-square P must be
// right in its leading digits.
void probabilities(selftest_tally& tally) {
    for (const auto& ref : t_references) {
        selftest_case c;
        // The row is recognised by its address, not its content, which works because ref is a
        // reference into the array; a copy would never match and the changed factor would have no
        // effect.
        double want = &ref == &t_references[0] ? ref.p * first_t_reference_factor : ref.p;
        c.near("P", stats::student_t_p(ref.t, ref.df), want, p_accuracy, 1e-12);
        case_done(tally, named("Student t P, t = %g on %g df", ref.t, ref.df), c);
    }
    for (const auto& ref : chi_square_references) {
        selftest_case c;
        c.near("P", stats::chi_square_p(ref.chi2, ref.df), ref.p, p_accuracy);
        case_done(tally, named("chi-square P, %g on %g df", ref.chi2, ref.df), c);
    }
    for (const auto& ref : normal_quantile_references) {
        selftest_case c;
        // This is a few units in the last digits of a double. The absolute part is for the
        // quantile of 0.5, which is 0.
        c.near("z", stats::normal_quantile(ref.p), ref.z, 4e-15, 1e-15);
        case_done(tally, named("normal quantile of %g", ref.p), c);
    }
    for (const auto& ref : t_tail_references) {
        selftest_case c;
        c.near("lower tail", stats::student_t_lower(ref.t, ref.df), ref.lower, 1e-5, 1e-16);
        case_done(tally, named("Student t lower tail, t = %g on %g df", ref.t, ref.df), c);
    }
    for (const auto& ref : t_quantile_references) {
        selftest_case c;
        c.near("t", stats::student_t_quantile(ref.p, ref.df), ref.t, 1e-6);
        case_done(tally, named("Student t quantile of %g on %g df", ref.p, ref.df), c);
    }
    for (const auto& ref : chi_square_quantile_references) {
        selftest_case c;
        c.near("x", stats::chi_square_quantile(ref.p, ref.df), ref.x, 1e-6);
        case_done(tally, named("chi-square quantile of %g on %g df", ref.p, ref.df), c);
    }
}

// Fills the engine's table from the stored counts and compares the measures that apply to its
// shape.
void table_case(selftest_case& c, const table_reference& ref) {
    // The engine's matrix counts rows and columns from 1 and the stored one from 0, so
    // counts[0][0] goes to t[1][1]; row 0 and column 0 stay 0.
    stats::count_matrix t = {};
    for (int i = 1; i <= ref.rows; ++i)
        for (int j = 1; j <= ref.columns; ++j) t[i][j] = ref.counts[i - 1][j - 1];
    stats::table_margins m = stats::margins_of(t, ref.rows, ref.columns);
    // A 2 x 2 table has its own chi-squares, odds ratio and Fisher's test; other shapes have the
    // overall chi-square. The rank and ordinal measures further down are compared for both.
    if (ref.rows == 2 && ref.columns == 2) {
        stats::two_by_two_values v = stats::two_by_two(t[1][1], t[1][2], t[2][1], t[2][2]);
        c.near("odds ratio", v.odds_ratio, ref.odds_ratio, exact);
        c.near("chi-square", v.chi_square, ref.chi2, exact);
        // The continuity correction can bring the chi-square to 0 or close to it, hence the
        // absolute 1e-12.
        c.near("corrected chi-square", v.chi_square_corrected, ref.chi2_corrected, exact, 1e-12);
        stats::fisher_values f = stats::fisher_p(t[1][1], t[1][2], t[2][1], t[2][2]);
        // The engine may decline Fisher's test, and the reference says for which tables; the two P
        // values are compared just where it was expected.
        c.same("whether Fisher's test is computed", f.computed == ref.fisher);
        if (ref.fisher) {
            c.near("Fisher one-sided P", f.one_sided, ref.fisher_one, 1e-9);
            c.near("Fisher two-sided P", f.two_sided, ref.fisher_two, 1e-9);
        }
    } else {
        c.near("chi-square", stats::chi_square_overall(t, ref.rows, ref.columns, m), ref.overall, exact);
    }
    if (ref.trend)
        c.near("chi-square for trend", stats::chi_square_trend(t, ref.rows, ref.columns, m), ref.trend_chi2, exact);
    c.near("Kruskal-Wallis H", stats::kruskal_wallis_h(t, ref.rows, ref.columns, m), ref.h, exact);
    stats::ordinal_values o = stats::ordinal_measures(t, ref.rows, ref.columns, m);
    c.same("whether the ordinal measures exist", o.defined && o.t_defined);
    c.near("gamma", o.gamma, ref.gamma, exact);
    c.near("tau", o.tau, ref.tau, exact);
    c.near("t of tau", o.t, ref.t, exact);
    c.same("the df of tau's t", o.df == ref.df);
    c.near("P of tau's t", o.p, ref.t_p, p_accuracy, 1e-10);
}

// The first count in the name helps to tell apart tables of the same size.
void tables(selftest_tally& tally) {
    for (const auto& ref : table_references) {
        selftest_case c;
        table_case(c, ref);
        case_done(tally, named("table analysis, %g x %g table starting %g", ref.rows, ref.columns, ref.counts[0][0]),
                  c);
    }
}

// The sink hands back its target as a void pointer, so this cast holds only while the sink is made
// with the address of a std::string, as in proportions.
void text_write(void* target, std::string_view text) { static_cast<std::string*>(target)->append(text); }

// Here the printed text is compared, not the numbers: a difference below the printed digits passes
// (0.302 and 0.304 both print as 0.30), while a changed space or label fails.
void proportions(selftest_tally& tally) {
    for (const auto& ref : proportion_references) {
        std::string text;
        report::sink out{text_write, &text, true, "Mon Feb  1 14:05:09 1988", nullptr};
        report::proportion_statistics(out, ref.x, ref.without, ref.p0);
        selftest_case c;
        // There is no number for near to compare, so the fault is set directly.
        if (text != reference_text::proportion_statistics_text(ref))
            c.fault = "the printed statistics differ from R's in the printed digits";
        // The reference stores successes and failures, so the size is their sum: 7 and 13 give "7
        // of 20".
        case_done(tally, named("one proportion, %g of %g against %g", ref.x, ref.x + ref.without, ref.p0), c);
    }
}

// The same four samples are analysed as one group, as two groups and as pairs.
void means(selftest_tally& tally) {
    struct {
        const mean_reference* refs;
        bool one, paired;
        const char* name;
    } kinds[] = {{mean_one_references, true, false, "one group"},
                 {mean_independent_references, false, false, "two groups"},
                 {mean_paired_references, false, true, "paired"}};
    for (const auto& kind : kinds) {
        // refs is a plain pointer without a size, so each of the three reference tables, and
        // mean_samples, must hold at least four entries, with entry k belonging to sample k in all
        // of them.
        for (int k = 0; k < 4; ++k) {
            const mean_reference& ref = kind.refs[k];
            // One group is passed with a second size of 0, although the pointer to the second
            // sample is still given.
            stats::mean_results r = stats::mean_statistics(kind.one, kind.paired, mean_samples[k][0], ref.n1,
                                                           mean_samples[k][1], kind.one ? 0 : ref.n2, ref.mu0);
            selftest_case c;
            c.near("mean 1", r.m1, ref.mean1, 1e-12, 1e-12);
            c.near("SD 1", r.s1, ref.sd1, 1e-9);
            c.near("P", r.p, ref.p, 5e-6, 1e-12);
            if (kind.one) {
                c.near("SE", r.se1, ref.se1, 1e-9);
            } else {
                c.near("mean 2", r.m2, ref.mean2, 1e-12);
                c.near("SD 2", r.s2, ref.sd2, 1e-9);
                c.near("SE of the difference", r.sed, ref.sed, 1e-9);
            }
            case_done(tally, std::string("mean analysis, ") + kind.name + ", sample " + std::to_string(k + 1), c);
        }
    }
}

void regressions(selftest_tally& tally) {
    for (const auto& ref : regression_references) {
        stats::regression_results r = stats::regression_statistics(ref.x, ref.y, ref.n);
        selftest_case c;
        c.same("whether the line is fitted", r.status == stats::regression_done);
        // The intercept is a difference, mean y less slope times mean x, and can nearly cancel to
        // 0. The absolute part is scaled by the first y, so data around 120 allow about 1.2e-7.
        c.near("intercept", r.a, ref.a, 1e-9, 1e-9 * std::fabs(ref.y[0]));
        c.near("slope", r.b, ref.b, 1e-9);
        c.near("SE of estimate", r.se_y, ref.se_y, 1e-9);
        c.near("SE of intercept", r.se_a, ref.se_a, 1e-8);
        c.near("SE of slope", r.se_b, ref.se_b, 1e-9);
        c.near("r", r.r, ref.r, 1e-9);
        c.near("P", r.p, ref.p, 5e-6, 1e-12);
        case_done(tally, named("linear regression, %g points from %g", ref.n, ref.x[0]), c);
    }
}

}  // namespace

// All groups add to one tally, and a failed case does not stop those after it.
void statistics_selftest(selftest_tally& tally) {
    probabilities(tally);
    tables(tally);
    proportions(tally);
    means(tally);
    regressions(tally);
}

}  // namespace cli
