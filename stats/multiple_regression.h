// Multiple regression of one outcome on 1 to 10 predictors, each numeric or categorical: least
// squares for a numeric outcome, logistic regression for an outcome of 0 or 1.
//
// A caller fills a regression_data (one value per row in every column, NaN or code -1 where a cell
// is missing) and calls linear_model or logistic_model; rows with a missing cell are left out and
// counted. A categorical predictor enters as one indicator column per level after its first (the
// reference): treatment coding, as R's default contrasts. Terms are named "<variable>" for a
// numeric predictor and "<variable>: <level>" for each level after the reference.
#pragma once
#include <string>
#include <vector>

#include "stats/estimates.h"

namespace stats {

inline constexpr int max_regression_predictors = 10;
inline constexpr int max_regression_rows = 5000;
inline constexpr int max_predictor_levels = 8;

// A numeric predictor holds `values` (NaN, or any value that is not finite, where missing); a
// categorical one holds `levels`, the first the reference, and `codes`, each row's level as an
// index into levels, -1 where missing.
struct regression_predictor {
    std::string name;
    bool categorical = false;
    std::vector<double> values;
    std::vector<std::string> levels;
    std::vector<int> codes;
};
regression_predictor numeric_predictor(std::string name, std::vector<double> values);
// Levels in the order they first appear among the cells (so the first one is the reference); an
// empty cell is missing.
regression_predictor categorical_predictor(std::string name, const std::vector<std::string>& cells);

struct regression_data {
    std::vector<double> outcome;  // NaN (or any value that is not finite) where missing
    std::vector<regression_predictor> predictors;
};

enum class regression_status {
    fitted,
    predictor_count,     // no predictor, or more than max_regression_predictors
    too_many_rows,       // more than max_regression_rows
    level_count,         // a categorical predictor with no level, or more than max_predictor_levels
    bad_column,          // a column not as long as the outcome, or a code that is no level
    outcome_not_binary,  // logistic: an outcome other than 0 or 1
    no_rows,             // no row without a missing cell
    outcome_constant,    // logistic: the rows used all have the same outcome
    not_converged,       // logistic: 100 iterations without convergence, and no separation
};

enum class coefficient_status {
    estimated,
    aliased,    // a combination of the columns before it (or all zero, a level with no rows): dropped
    separated,  // logistic: grows without bound, or is left undetermined, as fitted probabilities go to 0 or 1
};

// A coefficient with its 95% limits: t limits in a linear model (as confint(lm)), Wald limits
// b -+ z SE in a logistic one (as confint.default(glm)), where `estimate` is in log odds and
// `odds_ratio` is exp of it and of its limits (NaN in a linear model). Everything but `term` and
// `status` is NaN unless the status is `estimated` (and but the estimate in a linear model without
// residual degrees of freedom).
struct regression_coefficient {
    std::string term;
    coefficient_status status;
    interval estimate;
    double se;
    double statistic;  // t or z
    double p;          // two-sided
    interval odds_ratio;
};

// An F test on df1 and df2 degrees of freedom; p the upper tail.
struct f_test {
    double statistic, df1, df2, p;
};

// Where the status is not `fitted`, only the counts that could be made are set, the rest NaN
// (rows_used 0 before the rows are looked at).
struct linear_fit {
    regression_status status;
    int rows_used, rows_missing;
    regression_coefficient intercept;
    std::vector<regression_coefficient> terms;  // in the order of the predictors and their levels
    f_test model;                               // the model's F on rank - 1 and n - rank df
    double r_squared, adjusted_r_squared;
    double residual_sd;  // sqrt(residual sum of squares / residual df)
    int residual_df;     // n - rank; at 0 every SE, test and limit is NaN
};
linear_fit linear_model(const regression_data& data);

struct logistic_fit {
    regression_status status;
    int rows_used, rows_missing, events;  // events: rows used with outcome 1
    regression_coefficient intercept;
    std::vector<regression_coefficient> terms;
    double null_deviance, residual_deviance;
    test_result likelihood_ratio;  // null minus residual deviance on rank - 1 df
    test_result hosmer_lemeshow;   // see hosmer_lemeshow() below
    double aic;                    // residual deviance + 2 rank
    double roc_area;               // of the fitted probabilities
    // The smaller of events and non-events per coefficient (not aliased) besides the intercept,
    // rank - 1 of them (+infinity when there is none); few_events when it is below 10.
    double events_per_parameter;
    bool few_events;
    bool separation;  // some coefficient is `separated`
    int iterations;   // until the change in the deviance was below 1e-10 (one more polishes the fit)
};
logistic_fit logistic_model(const regression_data& data);

// The model matrix of the rows without a missing cell: column 0 the intercept, then one column per
// term. Shared by the two models; status `fitted` when the data can be fitted.
struct design_matrix {
    regression_status status;
    std::size_t rows, columns;
    int rows_missing;
    std::vector<double> x;  // column-major, rows x columns
    std::vector<double> y;
    std::vector<std::string> terms;  // the names of columns 1 to columns - 1
};
design_matrix design_matrix_of(const regression_data& data);

// Hosmer and Lemeshow's goodness of fit: the rows in ten groups cut at the deciles of the fitted
// probabilities (R's quantile type 7; the intervals closed on the right, the lowest on both sides),
// chi-square = sum over the groups and both outcomes of (observed - expected)^2 / expected, on
// groups - 2 df. Tied deciles make fewer groups (df as many fewer); NaN below 3 groups.
test_result hosmer_lemeshow(const std::vector<double>& fitted, const std::vector<double>& outcome);

// The area under the ROC curve of score for outcome 1 against 0, the Mann-Whitney estimate
// (P(score of an event > score of a non-event), ties counted one half); NaN without both outcomes.
double roc_area(const std::vector<double>& score, const std::vector<double>& outcome);

}  // namespace stats
