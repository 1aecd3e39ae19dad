// Sample sizes and power of the study calculators: two proportions, two means, one mean or paired
// means, case-control, time to event and the precision of a proportion; two-sided or one-sided
// tests, non-inferiority margins for two proportions and two means, and the dropout adjustment.
#pragma once

namespace stats {

// No calculator answers with more patients (or events) than this in a group.
inline constexpr long long max_patients = 1000000000;

// What a study asks: the patients that give `power`, or the power of n1 patients in group 1
// (group 2 then has whole_up(ratio x n1)).
struct study_goal {
    double alpha;     // significance level: two-sided, or of the one tail where one_sided
    bool find_power;  // true: the power for n1; false: the patients for power
    double power;
    long long n1;
    bool one_sided = false;  // the test looks for a difference in one direction only (that of the effect)
};

// The tail area beyond the critical value of the goal's test: alpha / 2, or alpha one-sided; and
// that critical value of the normal tests, z(1 - tail).
double tail_alpha(const study_goal& goal);
double critical_z(const study_goal& goal);

// Whole numbers rounded up; 0 where a calculator has no such number (n2 of one mean, events
// outside time to event).
struct sample_size_result {
    bool too_large;    // more than max_patients would be needed: nothing else is set
    bool power_found;  // the goal asked for the power: power holds it, the counts are 0
    double power;
    long long n1;                  // group 1, or the cases
    long long n2;                  // group 2, or the controls
    long long total;               // n1 + n2
    long long events;              // time to event
    long long before_dropout = 0;  // with_dropout: the total before the adjustment
};

// The smallest whole number not below x, where x within 1e-9 of its size above a whole number
// counts as that number: formulas that are whole in exact arithmetic (a ratio of 0.3 times 10
// patients, an n computed back from its own power) come out a few units in the last place high.
// whole_down is the largest not above x by the same rule.
long long whole_up(double x);
long long whole_down(double x);

// Fleiss, Levin and Paik: the unrounded group-1 number for proportions p1 and p2 with ratio
// group-2 patients per group-1 patient, with or without the continuity correction; and the power
// of n1 patients in group 1, the same formula solved for z(power) (with the correction, taken at
// the uncorrected n1 that the correction turns into the given one). alpha is two-sided, or
// one-sided where one_sided.
double two_proportions_n1(double alpha, double power, double p1, double p2, double ratio, bool corrected,
                          bool one_sided = false);
double two_proportions_power(double alpha, double n1, double p1, double p2, double ratio, bool corrected,
                             bool one_sided = false);

// Non-inferiority (or superiority by a margin): the test shows that p1 - p2 lies beyond margin on
// the side of the expected p1 - p2, by the normal formula with unpooled variances (Chow, Shao and
// Wang), one tail at tail_alpha. The unrounded group-1 number and the power of n1 patients.
double two_proportions_margin_n1(double tail, double power, double p1, double p2, double ratio, double margin);
double two_proportions_margin_power(double tail, double n1, double p1, double p2, double ratio, double margin);

// Power of the t test: two independent groups of n1 and n2 with pooled variance, and one group
// (or n pairs) of n; effect = difference / sd. Two-sided strict (both tails of the noncentral t),
// or one-sided at alpha (the tail in the direction of the effect).
double two_means_power(double alpha, long long n1, long long n2, double effect, bool one_sided = false);
double one_mean_power(double alpha, long long n, double effect, bool one_sided = false);

// Schoenfeld (1983): the unrounded number of events for a hazard ratio, ratio patients in group 2
// per patient in group 1.
double schoenfeld_events(double alpha, double power, double hazard_ratio, double ratio, bool one_sided = false);

// The proportion exposed among the cases when p0 of the controls are exposed (Kelsey; Fleiss).
double case_proportion(double p0, double odds_ratio);

// The calculators, each on inputs already in their allowed ranges (see sample_size_form.h).
sample_size_result two_proportions(const study_goal& goal, double p1, double p2, double ratio, bool corrected);
sample_size_result two_means(const study_goal& goal, double difference, double sd, double ratio);
sample_size_result one_mean(const study_goal& goal, double difference, double sd);  // n in total
sample_size_result case_control(const study_goal& goal, double p0, double odds_ratio, double controls_per_case,
                                bool corrected);
sample_size_result time_to_event(const study_goal& goal, double hazard_ratio, double ratio, double event_proportion);
sample_size_result proportion_precision(double p, double margin);  // n in total; 95% interval

// The non-inferiority calculators: the difference (group 1 - group 2) expected, and the margin
// it must be shown to lie beyond (difference != margin); the test one-tailed at tail_alpha(goal).
sample_size_result two_proportions_margin(const study_goal& goal, double p1, double p2, double ratio, double margin);
sample_size_result two_means_margin(const study_goal& goal, double difference, double sd, double ratio, double margin);

// Dropout: when a proportion dropout (0 <= dropout < 1) of the patients is lost, needed / (1 -
// dropout) rounded up are enrolled so that needed remain (-1 when that is more than
// max_patients); of enrolled, enrolled x (1 - dropout) rounded down remain.
long long enrolled_for(long long needed, double dropout);
long long remaining_of(long long enrolled, double dropout);

// The result with each group (or the total of a one-group result) enrolled for the dropout, and
// before_dropout the total it had; a power, or a result too large, as it was.
sample_size_result with_dropout(const sample_size_result& r, double dropout);

}  // namespace stats
