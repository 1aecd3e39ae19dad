// Paired ratings and agreement: a square table of counts whose rows are the first rating (or
// occasion) and whose columns are the second, in the same categories. Kappa, unweighted and
// weighted, the symmetry test and, for a 2 x 2 table, McNemar's test with the matched-pairs odds
// ratio and the difference of the paired proportions.
#pragma once

#include "stats/estimates.h"

namespace stats {

inline constexpr int max_categories = 5;

// count[i][j]: first rating i, second rating j, both from 0; categories from 2 to max_categories.
struct paired_table {
    int categories;
    double count[max_categories][max_categories];
};

// Kappa with its large-sample standard error (ASE) of Fleiss, Cohen & Everitt (1969) and the
// limits kappa -+ z ASE held within -1 to 1. Every field NaN when kappa does not exist: the chance
// agreement is 1 (both ratings always in one and the same category) or the table is empty.
struct kappa_estimate {
    double value;
    double ase;
    interval limits;
};

enum class kappa_weights {
    none,       // agreement only on the diagonal: Cohen's kappa
    linear,     // 1 - |i - j| / (k - 1)
    quadratic,  // 1 - (|i - j| / (k - 1))^2
};
kappa_estimate cohen_kappa(const paired_table& t, kappa_weights weights = kappa_weights::none);

// Bowker's test of symmetry: sum over the pairs i < j with n_ij + n_ji > 0 of
// (n_ij - n_ji)^2 / (n_ij + n_ji) on as many degrees of freedom as pairs used. `exists` is false
// (test NaN) when no pair off the diagonal has a count.
struct symmetry_test {
    bool exists;
    test_result test;
    int pairs_used;
    int pairs_left_out;  // both cells of the pair 0
};
symmetry_test bowker_symmetry(const paired_table& t);

// McNemar's test of a 2 x 2 table a b / c d, b and c the discordant pairs.
enum class mcnemar_status {
    tested,
    few_discordant,  // b + c < 10: the chi-square is a poor guide, the exact P is the one to read
    no_discordant,   // b + c = 0: no chi-square and no matched odds ratio; exact P 1
};
struct mcnemar_result {
    mcnemar_status status;
    double discordant;       // b + c
    test_result chi_square;  // (b - c)^2 / (b + c) on 1 df
    test_result corrected;   // (|b - c| - 1)^2 / (b + c), uncorrected when b = c (as mcnemar.test)
    double exact_p;          // two-sided binomial test of b in b + c against 1/2
    double mid_p;            // 2 [P(X < min(b, c)) + P(X = min(b, c)) / 2], at most 1
    interval odds_ratio;     // b / c with exact limits
    interval difference;     // (a + b) / N - (a + c) / N with Newcombe's paired limits
};
mcnemar_result mcnemar_2x2(double a, double b, double c, double d);

// Matched-pairs odds ratio b / c with limits pL / (1 - pL), pU / (1 - pU) from the Clopper-Pearson
// limits of b in b + c: 0 (lower limit 0) when b = 0, infinite (upper limit infinite) when c = 0,
// NaN when b + c = 0.
interval matched_odds_ratio(double b, double c);

// Difference of the paired proportions (a + b) / N - (a + c) / N with the limits of Newcombe's
// method 10 for paired data; NaN when N = 0.
interval paired_difference(double a, double b, double c, double d);

// Everything a paired table gives.
enum class agreement_status {
    done,
    bad_size,    // categories outside 2 to max_categories
    bad_counts,  // a count negative, not whole or not finite
    empty,       // no pairs
};
struct agreement_measures {
    agreement_status status;
    double total;
    double observed;  // agreement on the diagonal / N
    double chance;    // sum of row total x column total / N^2
    kappa_estimate kappa;
    bool weighted;  // 3 x 3 and larger: the weighted kappas below exist (NaN otherwise)
    kappa_estimate linear, quadratic;
    symmetry_test bowker;
    bool two_by_two;  // the McNemar results below exist
    mcnemar_result mcnemar;
};
agreement_measures agreement_measures_of(const paired_table& t);

}  // namespace stats
