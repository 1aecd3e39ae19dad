// Mean analysis: one-sample, independent and paired t tests.
#pragma once

namespace stats {

// What cannot be computed (a group of one value, a t with zero standard error) is NaN.
struct mean_results {
    double m1;   // mean of group 1; paired: mean of the differences x1 - x2
    double m2;   // mean of group 2
    double se1;  // standard error of the mean of group 1
    double se2;
    double s1;  // standard deviation of group 1; paired: of the differences
    double s2;
    double sed;  // standard error of the difference (paired: of the mean difference)
    double p;    // two-sided P of the t test
    double df;   // its degrees of freedom: Welch's for two independent groups
};

// x1 holds count1 values of group 1, x2 count2 values of group 2 (paired: position i of the two is
// a pair; at most 200 pairs, the rows of the grid). One group tests the mean against the
// hypothetical mean; two independent groups use the unpooled standard error with Welch's
// (Satterthwaite's) degrees of freedom, as R's t.test.
mean_results mean_statistics(bool one_group, bool paired, const double x1[], int count1, const double x2[], int count2,
                             double hypothetical_mean);

}  // namespace stats
