// The report of a table or proportion analysis and the statistics it prints.
#pragma once

namespace engine {

// Counts of a table, single-precision reals addressed [row][column] with both indices from 1 to 5
// (row 0 and column 0 are not used).
using count_matrix = float[6][6];

struct table_margins {
    float row[6] = {};     // row totals r_1..r_R
    float column[6] = {};  // column totals c_1..c_C
    float total = 0;       // N
};

table_margins margins_of(const count_matrix t, int rows, int columns);

// Row names and column names are arrays of rows and columns pointers (name i + 1 at index i); p0 is
// used only with one column. At most one of the three percentage flags is set; none means counts.
void table_report(const count_matrix t, int rows, int columns, const char* row_variable,
                  const char* column_variable, const char* const row_names[], const char* const column_names[],
                  const char* title, double p0, bool row_percent, bool column_percent, bool total_percent);

// The statistics lines for two or more columns, every total above zero.
void table_statistics(const count_matrix t, int rows, int columns, const table_margins& m);

// 2 x 2 tables: the two lines of Fisher's exact test, or nothing when the smallest cell exceeds 10.
void fisher_exact(const count_matrix t);

void kruskal_wallis(const count_matrix t, int rows, int columns, const table_margins& m);
void ordinal_association(const count_matrix t, int rows, int columns, const table_margins& m);

// One group of a proportion analysis: x with the event, `without` without it, hypothetical p0.
void proportion_statistics(float x, float without, double p0);

// The numbers behind the lines, for the writers above and for tests.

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
    bool defined;      // false when every pair is tied (P + Q = 0)
    double gamma;
    double tau;        // tau b for square tables, tau c otherwise
    bool t_defined;    // false when the variance is zero: t and P cannot be computed
    double t;
    int df;            // floor(0.4 N + 0.5)
    double p;
};
ordinal_values ordinal_measures(const count_matrix t, int rows, int columns, const table_margins& m);

}  // namespace engine
