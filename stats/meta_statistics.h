// Pooled odds ratios and risk difference of up to meta_study_limit two-group studies:
// Mantel-Haenszel, Peto, inverse-variance heterogeneity and DerSimonian-Laird random effects, each
// with its z test, all in double precision.
#pragma once

#include <limits>

#include "stats/meta_limits.h"

namespace stats {

inline constexpr double z_95 = 1.96;

// Counts of one study: events and patients in the treated group, then in the control group.
struct study_counts {
    int events_treated = 0, patients_treated = 0, events_control = 0, patients_control = 0;
};

// An estimate with its standard error and 95% limits (ratios on their own scale; the standard
// error of a ratio is that of its logarithm), and the test of no effect: z = (log) value / se with
// its two-sided normal P (NaN where se is 0).
struct estimate {
    bool estimable = false;
    double value = 0, se = 0, lower = 0, upper = 0;
    double z = std::numeric_limits<double>::quiet_NaN(), p = std::numeric_limits<double>::quiet_NaN();
};

// A chi-square test on df degrees of freedom.
struct chi_square_test {
    bool computed = false;
    double chi_square = 0, p = 1;
    int df = 1;
};

struct study_result {
    estimate odds_ratio;
    estimate risk_difference;
};

struct meta_result {
    int studies = 0;
    long treated = 0, controls = 0;
    study_result study[meta_study_limit];
    estimate or_mh, or_peto, or_random;
    chi_square_test or_test;        // Mantel-Haenszel, no continuity correction
    chi_square_test heterogeneity;  // Q over the studies with an odds ratio
    double i_squared = 0, tau_squared = 0;
    estimate rd_mh;
    chi_square_test rd_test;
};

// Counts must be whole studies: patients > 0 in both groups and 0 <= events <= patients.
meta_result meta_statistics(int studies, const study_counts* counts);

}  // namespace stats
