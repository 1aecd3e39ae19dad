// Means, standard deviations and standard errors of one or two groups, and their t test.
//
// Sums of squares are taken about the mean (two passes), so large values keep their digits; a
// group whose values are all equal has a variance of exactly 0. One group: t = (m1 - mu0) / se1 on
// n1 - 1 df. Independent groups: t = (m1 - m2) / sqrt(v1/n1 + v2/n2) on n1 + n2 - 2 df (variances
// not pooled). Paired: t = mean difference / its standard error on n - 1 df. Exact to double
// precision; the P value has the accuracy of student_t_p.
#include <cmath>
#include <limits>

#include "stats/mean_analysis.h"
#include "stats/probability.h"

namespace stats {
namespace {

constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

double mean_of(const double v[], int n) {
    if (n < 1) return undefined;
    double s = 0;
    for (int i = 0; i < n; ++i) s += v[i];
    return s / n;
}

// Variance about the mean m; NaN below two values.
double variance_of(const double v[], int n, double m) {
    if (n < 2) return undefined;
    bool equal = true;
    double q = 0;
    for (int i = 0; i < n; ++i) {
        equal = equal && v[i] == v[0];
        q += (v[i] - m) * (v[i] - m);
    }
    return equal ? 0.0 : q / (n - 1);
}

double t_test_p(double difference, double se, int df) {
    if (std::isnan(se) || !(se > 0) || df < 1) return undefined;
    return student_t_p(difference / se, df);
}

}  // namespace

mean_results mean_statistics(bool one_group, bool paired, const double x1[], int count1, const double x2[], int count2,
                             double hypothetical_mean) {
    mean_results r;
    r.m1 = mean_of(x1, count1);
    double var1 = variance_of(x1, count1, r.m1);
    r.s1 = std::sqrt(var1);
    r.se1 = std::sqrt(var1 / count1);
    r.m2 = r.se2 = r.s2 = r.sed = undefined;
    if (one_group) {
        r.p = t_test_p(r.m1 - hypothetical_mean, r.se1, count1 - 1);
        return r;
    }
    r.m2 = mean_of(x2, count2);
    double var2 = variance_of(x2, count2, r.m2);
    r.s2 = std::sqrt(var2);
    r.se2 = std::sqrt(var2 / count2);
    if (!paired) {
        r.sed = std::sqrt(var1 / count1 + var2 / count2);
        r.p = t_test_p(r.m1 - r.m2, r.sed, count1 + count2 - 2);
        return r;
    }
    int n = count1 < count2 ? count1 : count2;
    double d[200];
    if (n > 200) n = 200;
    for (int i = 0; i < n; ++i) d[i] = x1[i] - x2[i];
    double md = mean_of(d, n);
    double vd = variance_of(d, n, md);
    r.sed = std::sqrt(vd / n);
    r.p = t_test_p(md, r.sed, n - 1);
    r.m1 = md;
    r.s1 = std::sqrt(vd);
    return r;
}

}  // namespace stats
