// Means, standard deviations and standard errors of one or two groups, and their t test.
//
// Sums of squares are taken about the mean (two passes), so large values keep their digits; a
// group whose values are all equal has a variance of exactly 0. One group: t = (m1 - mu0) / se1 on
// n1 - 1 df. Independent groups: Welch's t = (m1 - m2) / sqrt(v1/n1 + v2/n2) on Satterthwaite's
// df (v1/n1 + v2/n2)^2 / ((v1/n1)^2/(n1 - 1) + (v2/n2)^2/(n2 - 1)), as R's t.test (variances not
// pooled). Paired: t = mean difference / its standard error on n - 1 df. Exact to double
// precision; the P value has the accuracy of the t distribution's tail.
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

double t_test_p(double difference, double se, double df) {
    if (std::isnan(se) || !(se > 0) || !(df > 0)) return undefined;
    return 2 * student_t_lower(-std::fabs(difference / se), df);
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
        r.df = count1 - 1;
        r.p = t_test_p(r.m1 - hypothetical_mean, r.se1, r.df);
        return r;
    }
    r.m2 = mean_of(x2, count2);
    double var2 = variance_of(x2, count2, r.m2);
    r.s2 = std::sqrt(var2);
    r.se2 = std::sqrt(var2 / count2);
    if (!paired) {
        double u1 = var1 / count1, u2 = var2 / count2;
        r.sed = std::sqrt(u1 + u2);
        r.df = (u1 + u2) * (u1 + u2) / (u1 * u1 / (count1 - 1) + u2 * u2 / (count2 - 1));
        r.p = t_test_p(r.m1 - r.m2, r.sed, r.df);
        return r;
    }
    int n = count1 < count2 ? count1 : count2;
    double d[200];
    if (n > 200) n = 200;
    for (int i = 0; i < n; ++i) d[i] = x1[i] - x2[i];
    double md = mean_of(d, n);
    double vd = variance_of(d, n, md);
    r.sed = std::sqrt(vd / n);
    r.df = n - 1;
    r.p = t_test_p(md, r.sed, r.df);
    r.m1 = md;
    r.s1 = std::sqrt(vd);
    return r;
}

}  // namespace stats
