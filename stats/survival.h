// Survival analysis of right-censored times in up to five groups: the Kaplan-Meier estimate of
// each group with its Greenwood standard error and log-log limits, the median with
// Brookmeyer-Crowley limits, the survival at chosen times, the log-rank test and the hazard ratios
// of a Cox model with Efron's ties (and Peto's log-rank hazard ratio of two groups). Every value
// agrees with R's survival package: survfit(..., conf.type = "log-log"), survdiff and coxph.
//
// analyze_survival does it all; its pieces are below it, for a caller that wants one of them.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "stats/estimates.h"

namespace stats {

inline constexpr int survival_group_limit = 5;  // the first group is the reference
inline constexpr int survival_time_limit = 5;   // reporting times
inline constexpr int few_events_limit = 5;      // a group with fewer events is flagged

// A value that does not exist, and an estimate none of whose values does.
inline constexpr double survival_missing = std::numeric_limits<double>::quiet_NaN();
inline constexpr interval no_estimate = {survival_missing, survival_missing, survival_missing};

// One subject: the time to the event or to censoring (>= 0), event 1 or 0 (censored), and the
// group, 0 to groups - 1.
struct survival_row {
    double time;
    int event;
    int group;
};

enum class survival_input {
    ok,
    no_rows,
    bad_group_count,     // groups outside 1 to survival_group_limit
    bad_time_count,      // more than survival_time_limit reporting times
    bad_time,            // a time negative or not a number (infinity included)
    bad_event,           // an event neither 0 nor 1
    bad_group,           // a group outside 0 to groups - 1
    bad_reporting_time,  // a reporting time negative or not a number
};

// ---- Kaplan-Meier ----------------------------------------------------------------------------

// One row of the table, at a time with at least one event. censored counts the censorings after
// the previous row's time up to and including this one (as summary(survfit) counts them; a
// censoring at an event time is at risk at it). se is the standard error of the survival
// (Greenwood): survival x sqrt(sum of d / (n (n - d))); se and the limits are NaN where the
// survival is 0.
struct km_row {
    double time;
    int at_risk, events, censored;
    double survival, se, lower, upper;
    double log_se;  // sqrt(sum d / (n (n - d))), the standard error of the cumulative hazard
};

// A corner of the step curve: the curve is `survival` from `time` up to the next point's time.
struct curve_point {
    double time;
    double survival;
};

// Censorings at one time and the survival the curve has there (after any event at that time).
struct censor_mark {
    double time;
    int count;
    double survival;
};

struct kaplan_meier {
    int n = 0, events = 0, censored = 0;
    std::vector<km_row> table;
    // The step curve from (0, 1): one point at each event time, and a last one at the longest time
    // (event or censoring) when it is after the last event. Drawn left to right, each point starts
    // a level; an event at time 0 gives a second point at time 0.
    std::vector<curve_point> curve;
    std::vector<censor_mark> marks;
};

// One group's subjects sorted by time (ties in any order).
kaplan_meier kaplan_meier_of(std::span<const survival_row> sorted);

// log-log limits of a survival s whose cumulative hazard has standard error log_se, as survfit:
// exp(-exp(ln(-ln s) -+ z log_se / ln s)); NaN where s is 0 or 1. The estimate is s.
interval log_log_limits(double survival, double log_se);

// The median survival: the first time at which the estimate is at or below 0.5, or the middle of
// the stretch over which it is exactly 0.5 (to sqrt(machine epsilon)) and the next event time; the
// limits are the same times of the lower and upper limit curves (Brookmeyer-Crowley on the
// log-log scale, as print(survfit) gives 0.95LCL and 0.95UCL). NaN where a curve never comes
// down to 0.5 (not reached).
interval survival_median_of(const kaplan_meier& km);

// The estimate at time t, as summary(survfit, times = t, extend = TRUE): at_risk is the number
// with a time >= t; before the first event the survival is 1 with se 0 and NaN limits; after
// the last time the last values hold with nobody at risk. NaN but the time for an empty group.
struct survival_at {
    double time;
    int at_risk;
    double survival, se, lower, upper;
};
survival_at survival_at_time(const kaplan_meier& km, std::span<const survival_row> sorted, double t);

// ---- Groups compared ---------------------------------------------------------------------------

// The pooled data at each time with an event: each group's number at risk and number of events.
// Built once from the rows sorted by time; the log-rank test and the Cox model run on it.
struct risk_table {
    int groups = 0;
    int subjects[survival_group_limit] = {};
    std::vector<double> time;
    std::vector<int> at_risk;  // [time index * groups + group]
    std::vector<int> events;   // same layout
};
risk_table risk_table_of(std::span<const survival_row> sorted_by_time, int groups);

// survdiff (rho = 0): observed and expected events per group, their variance matrix, and the
// chi-square on k - 1 df, k the groups with expected events (a group nobody of whom is at risk at
// an event is left out, as R does); computed is false when k < 2 or the variance is singular.
// With exactly two groups, Peto's hazard ratio of group 1 to group 0: exp((O - E) / V), limits
// exp((O - E) / V -+ z / sqrt(V)), O, E of group 1 and V its variance (NaN where V is 0).
struct log_rank_result {
    bool computed = false;
    test_result test = {survival_missing, survival_missing, survival_missing};
    double observed[survival_group_limit] = {};
    double expected[survival_group_limit] = {};
    double variance[survival_group_limit][survival_group_limit] = {};
    interval peto_hazard_ratio = no_estimate;
};
log_rank_result log_rank_of(const risk_table& table);

enum class hazard_ratio_status {
    reference,      // group 0: the hazard ratios are to it
    estimated,      // a finite estimate with Wald limits
    zero,           // the likelihood rises without end as the ratio goes to 0 (no events in the comparison)
    infinite,       // as it goes to +infinity (the reference has none)
    not_estimable,  // the data hold no comparison of the group with the reference (NaN)
    no_subjects,    // the group is empty (NaN)
    not_converged,  // Newton-Raphson did not converge (NaN)
};

struct cox_group {
    hazard_ratio_status status = hazard_ratio_status::no_subjects;
    double coefficient = survival_missing;  // ln HR, where estimated (0 for the reference)
    double se = survival_missing;           // its standard error
    interval hazard_ratio = no_estimate;    // exp(coef) with Wald limits; 0, +infinity or NaN as status says
};

// coxph(Surv(time, event) ~ factor(group), ties = "efron"). Which ratios are finite is read off
// the risk sets first: a group whose events meet the reference at risk and the reference's events
// meet it (directly or through other groups) has a finite estimate; the other groups' ratios are
// 0, +infinity or NaN, and the finite ones are those of the model fitted where they are (their
// limit in R's diverging fit). Newton-Raphson from 0 with step halving, stopping when the log
// likelihood changes by at most cox_tolerance relative, as coxph.
inline constexpr double cox_tolerance = 1e-9;
inline constexpr int cox_step_limit = 50;
struct cox_result {
    bool computed = false;  // two or more groups
    bool converged = false;
    int steps = 0;
    // The log partial likelihood of the model fitted (on the groups with finite ratios) at 0 and
    // at the estimate; NaN where nothing was fitted (the estimate's also where it did not converge).
    double log_likelihood_null = survival_missing;
    double log_likelihood = survival_missing;
    cox_group group[survival_group_limit];
};
cox_result cox_efron_of(const risk_table& table);

// What the risk sets allow of each group's ratio to the reference (estimated, zero, infinite,
// not_estimable, no_subjects; reference for group 0).
void cox_estimability(const risk_table& table, hazard_ratio_status* status);

// ---- Everything at once ----------------------------------------------------------------------

struct survival_group {
    kaplan_meier km;  // n, events, censored, the table, the curve and the censorings
    bool few_events = false;
    interval median = no_estimate;
    survival_at at[survival_time_limit] = {};
};

// What check_survival found: ok, or the first fault and the row (or reporting time) it is in,
// index -1 where the fault is of no one row.
struct survival_check {
    survival_input input = survival_input::ok;
    int index = -1;
};

struct survival_analysis {
    survival_check check;  // when not ok nothing else is filled in
    int groups = 0, times = 0;
    survival_group group[survival_group_limit];
    log_rank_result log_rank;  // computed only with two or more groups
    cox_result cox;
};

survival_analysis analyze_survival(std::span<const survival_row> rows, int groups, std::span<const double> times);

// The rows checked, and sorted by time (tied rows in no particular order).
survival_check check_survival(std::span<const survival_row> rows, int groups, std::span<const double> times);
std::vector<survival_row> sorted_by_time(std::span<const survival_row> rows);

// A x = b and A^-1 for a symmetric positive definite A of order m <= survival_group_limit
// (row-major), by Cholesky; false, with nothing written, when A is not positive definite.
bool symmetric_solve(const double* a, int m, const double* b, double* x);
bool symmetric_inverse(const double* a, int m, double* inverse);

}  // namespace stats
