// The numbers of a table or proportion analysis, each computed by its own function into a plain
// result; table_report.h prints them.
#pragma once

namespace stats {

// Counts of a table, single-precision reals addressed [row][column] with both indices from 1 to 5
// (row 0 and column 0 are not used).
using count_matrix = float[6][6];

struct table_margins {
    float row[6] = {};     // row totals r_1..r_R
    float column[6] = {};  // column totals c_1..c_C
    float total = 0;       // N
};

table_margins margins_of(const count_matrix t, int rows, int columns);

struct two_by_two_values {
    double odds_ratio;
    double chi_square;            // uncorrected
    double chi_square_corrected;  // Yates: (max(0, |a - E| - 1/2))^2 / V
};
two_by_two_values two_by_two(float a, float b, float c, float d);

struct fisher_values {
    bool computed;  // false when the smallest cell exceeds 10 (or a count is negative)
    double one_sided;
    double two_sided;
};
fisher_values fisher_p(float a, float b, float c, float d);

double chi_square_overall(const count_matrix t, int rows, int columns, const table_margins& m);
double chi_square_trend(const count_matrix t, int rows, int columns, const table_margins& m);  // 2 x k or r x 2
double kruskal_wallis_h(const count_matrix t, int rows, int columns, const table_margins& m);

struct ordinal_values {
    bool defined;  // false when every pair is tied (P + Q = 0)
    double gamma;
    double tau;      // tau b for square tables, tau c otherwise
    bool t_defined;  // false when the variance is zero: t and P cannot be computed
    double t;
    int df;  // floor(0.4 N + 0.5)
    double p;
};
ordinal_values ordinal_measures(const count_matrix t, int rows, int columns, const table_margins& m);

// What a proportion's counts allow.
inline constexpr int proportion_done = 0;
inline constexpr int proportion_negative = 1;  // a count is negative (or not a number)
inline constexpr int proportion_empty = 2;     // no subjects

// What the hypothetical proportion allows.
inline constexpr int test_done = 0;
inline constexpr int test_at_bound = 1;  // p0 is 0 or 1
inline constexpr int test_outside = 2;   // p0 outside 0 - 1

struct proportion_values {
    int state = proportion_done;
    double p = 0, se = 0, lower = 0, upper = 0;  // the proportion, its SE and 95% score limits
    int test = test_done;
    double t = 0, t_corrected = 0;  // with test_done: the z statistics, without and with the correction
    double p_value = 0, p_corrected = 0;
};
// One group: x with the event, `without` without it, hypothetical p0.
proportion_values proportion_measures(float x, float without, double p0);

}  // namespace stats
