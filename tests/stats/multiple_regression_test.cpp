// Multiple regression against R: lm() and glm(family = binomial) on R's data sets and on
// constructed data (collinear predictors, a level without rows, missing cells, separation), the
// QR decomposition's rank and pivot against qr(), Hosmer-Lemeshow and the F tail; and the checks
// of the data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "multiple_regression_reference.h"
#include "stats/householder_qr.h"
#include "stats/multiple_regression.h"
#include "stats/probability.h"

namespace {

using namespace multiple_regression_reference;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// |got - want| <= rel |want| + abs; NaN only where R has NaN.
::testing::AssertionResult near(double got, double want, double rel, double abs = 0) {
    if (std::isnan(want) ? std::isnan(got) : std::fabs(got - want) <= rel * std::fabs(want) + abs) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << got << ", R " << want << " (off " << std::fabs(got - want) << ")";
}

stats::regression_data data_of(const std::vector<double>& outcome, const std::vector<column>& columns) {
    stats::regression_data d;
    d.outcome = outcome;
    for (const column& c : columns) {
        stats::regression_predictor p;
        p.name = c.name;
        p.categorical = !c.levels.empty();
        p.values = c.values;
        p.levels = c.levels;
        p.codes = c.codes;
        d.predictors.push_back(p);
    }
    return d;
}

// Tolerances. Coefficients, SEs and sums of squares come from the same QR arithmetic as R's: 1e-9
// relative. P values carry the 5e-6 relative accuracy of the t, chi-square and F tails. A t limit
// b -+ t SE carries the 1e-6 relative accuracy of the t quantile, so its error is 1e-6 t SE.
constexpr double exact = 1e-9;
constexpr double tail = 1e-5;
constexpr double tiny_p = 1e-15;  // chi-square tails below 1e-16 come out as 0

void expect_coefficient(const stats::regression_coefficient& got, const coefficient& want, double rel, double limit_rel,
                        const std::string& where) {
    SCOPED_TRACE(where + ", " + want.term);
    EXPECT_EQ(got.term, want.term);
    EXPECT_EQ(got.status, want.status);
    EXPECT_TRUE(near(got.estimate.estimate, want.estimate, rel));
    EXPECT_TRUE(near(got.se, want.se, rel));
    EXPECT_TRUE(near(got.statistic, want.statistic, rel));
    EXPECT_TRUE(near(got.p, want.p, tail, tiny_p));
    // A limit b -+ m SE is off by as much as b and m SE are, and by the multiplier's own error.
    double m_se = std::isnan(want.se) ? 0 : want.upper - want.estimate;
    double slack = rel * (std::fabs(want.estimate) + m_se) + limit_rel * m_se;
    EXPECT_TRUE(near(got.estimate.lower, want.lower, 0, slack));
    EXPECT_TRUE(near(got.estimate.upper, want.upper, 0, slack));
}

TEST(LinearModel, AgreesWithLm) {
    for (const linear_case& c : linear_cases) {
        SCOPED_TRACE(c.name);
        stats::linear_fit fit = stats::linear_model(data_of(c.outcome, c.predictors));
        ASSERT_EQ(fit.status, stats::regression_status::fitted);
        EXPECT_EQ(fit.rows_used, c.rows_used);
        EXPECT_EQ(fit.rows_missing, c.rows_missing);
        EXPECT_EQ(fit.residual_df, c.residual_df);
        ASSERT_EQ(fit.terms.size() + 1, c.coefficients.size());
        expect_coefficient(fit.intercept, c.coefficients[0], exact, 1e-6, c.name);
        for (std::size_t j = 0; j < fit.terms.size(); ++j) {
            expect_coefficient(fit.terms[j], c.coefficients[j + 1], exact, 1e-6, c.name);
            EXPECT_TRUE(std::isnan(fit.terms[j].odds_ratio.estimate));
        }
        EXPECT_TRUE(near(fit.model.statistic, c.f, exact));
        EXPECT_EQ(fit.model.df1, c.df1);
        EXPECT_EQ(fit.model.df2, c.df2);
        EXPECT_TRUE(near(fit.model.p, c.f_p, tail, 1e-35));  // incomplete_beta gives 0 below about 1e-37
        EXPECT_TRUE(near(fit.r_squared, c.r_squared, exact));
        EXPECT_TRUE(near(fit.adjusted_r_squared, c.adjusted_r_squared, exact));
        EXPECT_TRUE(near(fit.residual_sd, c.residual_sd, exact));
    }
}

// glm stops here at a relative change in the deviance of 1e-12, we at 1e-10 and then take one more
// step; Newton's quadratic convergence leaves both within 1e-9 of the maximum (3e-10 is the most
// seen). Under separation the rows that are separated still weigh about exp(-20) when the
// deviance stops changing, so the estimates that exist carry that: 1e-8, and the deviances,
// near 0 in complete separation, 1e-6 absolute. (Hosmer-Lemeshow is not compared there: it
// groups fitted probabilities that differ only in how near to 0 or 1 they have got.)
TEST(LogisticModel, AgreesWithGlm) {
    for (const logistic_case& c : logistic_cases) {
        SCOPED_TRACE(c.name);
        stats::logistic_fit fit = stats::logistic_model(data_of(c.outcome, c.predictors));
        ASSERT_EQ(fit.status, stats::regression_status::fitted);
        const double rel = c.separation ? 1e-8 : exact;
        EXPECT_EQ(fit.rows_used, c.rows_used);
        EXPECT_EQ(fit.rows_missing, c.rows_missing);
        EXPECT_EQ(fit.events, c.events);
        EXPECT_EQ(fit.separation, c.separation);
        ASSERT_EQ(fit.terms.size() + 1, c.coefficients.size());
        std::vector<const stats::regression_coefficient*> got{&fit.intercept};
        for (const auto& t : fit.terms) got.push_back(&t);
        for (std::size_t j = 0; j < got.size(); ++j) {
            const coefficient& want = c.coefficients[j];
            expect_coefficient(*got[j], want, rel, 0, c.name);
            EXPECT_TRUE(near(got[j]->odds_ratio.estimate, std::exp(want.estimate), rel));
            double m_se = std::isnan(want.se) ? 0 : want.upper - want.estimate;
            double log_slack = rel * (std::fabs(want.estimate) + m_se);  // on the log scale
            EXPECT_TRUE(near(got[j]->odds_ratio.lower, std::exp(want.lower), log_slack));
            EXPECT_TRUE(near(got[j]->odds_ratio.upper, std::exp(want.upper), log_slack));
        }
        EXPECT_TRUE(near(fit.null_deviance, c.null_deviance, exact));
        EXPECT_TRUE(near(fit.residual_deviance, c.residual_deviance, rel, c.separation ? 1e-6 : 0));
        EXPECT_TRUE(near(fit.likelihood_ratio.statistic, c.lr, rel, c.separation ? 1e-6 : 0));
        EXPECT_EQ(fit.likelihood_ratio.df, c.lr_df);
        EXPECT_TRUE(near(fit.likelihood_ratio.p, c.lr_p, c.separation ? 1e-4 : tail, tiny_p));
        EXPECT_TRUE(near(fit.aic, c.aic, rel, c.separation ? 1e-6 : 0));
        EXPECT_TRUE(near(fit.roc_area, c.auc, 1e-12));
        EXPECT_EQ(fit.events_per_parameter, c.events_per_parameter);
        EXPECT_EQ(fit.few_events, c.events_per_parameter < 10);
        if (c.separation) continue;
        EXPECT_TRUE(near(fit.hosmer_lemeshow.statistic, c.hl, 1e-7));
        EXPECT_EQ(fit.hosmer_lemeshow.df, c.hl_df);
        EXPECT_TRUE(near(fit.hosmer_lemeshow.p, c.hl_p, tail));
    }
}

// categorical_predictor takes the levels in the order the cells show them, as R's
// factor(x, levels = unique(x)) the reference used for these columns.
TEST(RegressionData, CategoricalLevelsInTheOrderOfTheRows) {
    int checked = 0;
    auto check = [&](const std::vector<column>& columns) {
        for (const column& c : columns) {
            if (!c.first_seen) continue;
            std::vector<std::string> cells;
            for (int code : c.codes) cells.push_back(code < 0 ? "" : c.levels[static_cast<std::size_t>(code)]);
            stats::regression_predictor p = stats::categorical_predictor(c.name, cells);
            EXPECT_TRUE(p.categorical);
            EXPECT_EQ(p.levels, c.levels) << c.name;
            EXPECT_EQ(p.codes, c.codes) << c.name;
            ++checked;
        }
    };
    for (const auto& c : linear_cases) check(c.predictors);
    for (const auto& c : logistic_cases) check(c.predictors);
    EXPECT_EQ(checked, 5);
}

TEST(HouseholderQr, RankAndPivotAsRsQr) {
    for (const qr_case& c : qr_cases) {
        SCOPED_TRACE(c.name);
        stats::householder_qr qr = stats::householder_qr_of(c.x, c.rows, c.columns);
        EXPECT_EQ(qr.rank, static_cast<std::size_t>(c.rank));
        ASSERT_EQ(qr.pivot.size(), c.pivot.size());
        for (std::size_t k = 0; k < qr.pivot.size(); ++k) EXPECT_EQ(qr.pivot[k], static_cast<std::size_t>(c.pivot[k]));
    }
}

// Q is orthogonal and Q R is the matrix with its columns in pivot order: Q'X's columns below the
// rank are zero under the diagonal, and Q'(Q y) = y.
TEST(HouseholderQr, ReflectionsReproduceTheMatrix) {
    const qr_case& c = qr_cases[3];  // an all-zero column and a combination in the middle
    const std::size_t n = c.rows, p = c.columns;
    stats::householder_qr qr = stats::householder_qr_of(c.x, n, p);
    for (std::size_t k = 0; k < qr.rank; ++k) {
        std::vector<double> column(c.x.begin() + static_cast<std::ptrdiff_t>(qr.pivot[k] * n),
                                   c.x.begin() + static_cast<std::ptrdiff_t>((qr.pivot[k] + 1) * n));
        stats::apply_qt(qr, column.data());
        for (std::size_t i = 0; i < n; ++i) {
            double r = i <= k ? qr.a[k * n + i] : 0.0;
            EXPECT_NEAR(column[i], r, 1e-12 * (1 + std::fabs(r))) << "position " << k << ", row " << i;
        }
    }
    std::vector<double> y(n), back;
    for (std::size_t i = 0; i < n; ++i) y[i] = std::sin(static_cast<double>(i));
    back = y;
    stats::apply_q(qr, back.data());
    stats::apply_qt(qr, back.data());
    for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(back[i], y[i], 1e-14);
}

TEST(HosmerLemeshow, AsCutAtTheDeciles) {
    for (const hosmer_lemeshow_case& c : hosmer_lemeshow_cases) {
        SCOPED_TRACE(c.name);
        stats::test_result r = stats::hosmer_lemeshow(c.fitted, c.outcome);
        EXPECT_TRUE(near(r.statistic, c.chi2, 1e-12));
        EXPECT_EQ(r.df, c.df);
        EXPECT_TRUE(near(r.p, c.p, tail));
    }
    stats::test_result two = stats::hosmer_lemeshow({0.2, 0.2, 0.2, 0.7, 0.7}, {0, 1, 0, 1, 1});
    EXPECT_TRUE(std::isnan(two.statistic) && std::isnan(two.df) && std::isnan(two.p));
}

TEST(FDistribution, UpperTailAsPf) {
    for (const f_case& c : f_cases) {
        EXPECT_TRUE(near(stats::f_upper(c.f, c.df1, c.df2), c.upper, tail, 1e-35))  // 0 below about 1e-37
            << "F = " << c.f << " on " << c.df1 << " and " << c.df2;
    }
    EXPECT_EQ(stats::f_upper(0, 3, 10), 1.0);
    EXPECT_EQ(stats::f_upper(INFINITY, 3, 10), 0.0);
    EXPECT_TRUE(std::isnan(stats::f_upper(2, 0, 10)));
    EXPECT_TRUE(std::isnan(stats::f_upper(nan, 3, 10)));
}

TEST(RocArea, TiesCountOneHalf) {
    EXPECT_DOUBLE_EQ(stats::roc_area({0.1, 0.4, 0.4, 0.8}, {0, 0, 1, 1}), (1 + 0.5 + 1 + 1) / 4.0);
    EXPECT_DOUBLE_EQ(stats::roc_area({0.9, 0.1}, {0, 1}), 0.0);
    EXPECT_TRUE(std::isnan(stats::roc_area({0.1, 0.2}, {1, 1})));
}

// Events only above x = 0, non-events only below, both at 0: the slope grows without bound, while
// the rows at 0 alone fix the intercept at the log odds there, log(3 / 1).
TEST(LogisticModel, SeparationOnANumericPredictorLeavesTheInterceptFinite) {
    stats::regression_data d;
    d.outcome = {0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1};
    d.predictors = {stats::numeric_predictor("x", {-2, -2, -1, -1, 0, 0, 0, 0, 1, 1, 2, 2})};
    stats::logistic_fit fit = stats::logistic_model(d);
    ASSERT_EQ(fit.status, stats::regression_status::fitted);
    EXPECT_TRUE(fit.separation);
    EXPECT_EQ(fit.terms[0].status, stats::coefficient_status::separated);
    EXPECT_TRUE(std::isnan(fit.terms[0].estimate.estimate) && std::isnan(fit.terms[0].p));
    EXPECT_EQ(fit.intercept.status, stats::coefficient_status::estimated);
    EXPECT_NEAR(fit.intercept.estimate.estimate, std::log(3.0), 1e-8);
    EXPECT_NEAR(fit.intercept.se, std::sqrt(1 / 3.0 + 1), 1e-6);  // Woolf's sqrt(1/a + 1/b) at x = 0
    // Of the 7 x 5 pairs, the events above 0 win all 20, those at 0 win 12 and tie 3.
    EXPECT_NEAR(fit.roc_area, 33.5 / 35, 1e-15);
}

// As many rows as coefficients: the estimates solve the equations exactly, nothing else exists.
TEST(LinearModel, NoResidualDegreesOfFreedom) {
    stats::regression_data d;
    d.outcome = {1, 4, 2};
    d.predictors = {stats::numeric_predictor("x", {0, 1, 0}), stats::numeric_predictor("w", {0, 0, 1})};
    stats::linear_fit fit = stats::linear_model(d);
    ASSERT_EQ(fit.status, stats::regression_status::fitted);
    EXPECT_EQ(fit.residual_df, 0);
    EXPECT_NEAR(fit.intercept.estimate.estimate, 1, 1e-14);
    EXPECT_NEAR(fit.terms[0].estimate.estimate, 3, 1e-14);
    EXPECT_NEAR(fit.terms[1].estimate.estimate, 1, 1e-14);
    for (const auto* c : {&fit.intercept, &fit.terms[0], &fit.terms[1]}) {
        EXPECT_TRUE(std::isnan(c->se) && std::isnan(c->p) && std::isnan(c->estimate.lower));
    }
    EXPECT_TRUE(std::isnan(fit.model.statistic) && std::isnan(fit.model.p) && std::isnan(fit.residual_sd));
}

// Data either model refuses, and why.
TEST(RegressionData, StatusSaysWhyThereIsNoFit) {
    auto numeric = [](std::size_t n) {
        std::vector<double> v(n);
        for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<double>(i % 7);
        return v;
    };
    auto categorical = [](std::size_t levels, std::vector<int> codes) {
        stats::regression_predictor p;
        p.name = "g";
        p.categorical = true;
        for (std::size_t k = 0; k < levels; ++k) p.levels.push_back("L" + std::to_string(k));
        p.codes = std::move(codes);
        return p;
    };
    const std::vector<double> y = {0, 1, 0, 1, 1, 0};
    struct {
        const char* what;
        stats::regression_data data;
        stats::regression_status linear, logistic;
    } cases[] = {
        {"no predictor", {y, {}}, stats::regression_status::predictor_count, stats::regression_status::predictor_count},
        {"eleven predictors",
         {y, std::vector<stats::regression_predictor>(11, stats::numeric_predictor("x", numeric(6)))},
         stats::regression_status::predictor_count,
         stats::regression_status::predictor_count},
        {"5001 rows",
         {numeric(5001), {stats::numeric_predictor("x", numeric(5001))}},
         stats::regression_status::too_many_rows,
         stats::regression_status::too_many_rows},
        {"nine levels",
         {y, {categorical(9, {0, 1, 2, 3, 4, 8})}},
         stats::regression_status::level_count,
         stats::regression_status::level_count},
        {"no level",
         {y, {categorical(0, {})}},
         stats::regression_status::level_count,
         stats::regression_status::level_count},
        {"short column",
         {y, {stats::numeric_predictor("x", numeric(5))}},
         stats::regression_status::bad_column,
         stats::regression_status::bad_column},
        {"code that is no level",
         {y, {categorical(3, {0, 1, 2, 3, 0, 1})}},
         stats::regression_status::bad_column,
         stats::regression_status::bad_column},
        {"outcome 2 in a row left out",
         {{0, 1, 2, 1, 0, 1}, {stats::numeric_predictor("x", {1, 2, nan, 4, 5, 6})}},
         stats::regression_status::fitted,
         stats::regression_status::outcome_not_binary},
        {"no complete row",
         {{nan, 1, 0, nan, nan, nan}, {stats::numeric_predictor("x", {1, nan, nan, 4, 5, 6})}},
         stats::regression_status::no_rows,
         stats::regression_status::no_rows},
        {"every outcome used is 1",
         {{1, 1, 0, 1, 1, 1}, {stats::numeric_predictor("x", {1, 2, nan, 4, 5, 6})}},
         stats::regression_status::fitted,
         stats::regression_status::outcome_constant},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stats::linear_model(c.data).status, c.linear) << c.what;
        stats::logistic_fit fit = stats::logistic_model(c.data);
        EXPECT_EQ(fit.status, c.logistic) << c.what;
        if (c.logistic != stats::regression_status::fitted) {
            EXPECT_TRUE(fit.terms.empty() && std::isnan(fit.intercept.estimate.estimate)) << c.what;
        }
    }
}

// A level that appears only where the outcome is missing, and an infinite value, leave the rows
// out; the counts say how many.
TEST(RegressionData, RowsWithAMissingCellAreCounted) {
    stats::regression_data d;
    d.outcome = {1, 0, nan, 1, 0, 1, 0, 1};
    d.predictors = {stats::numeric_predictor("x", {1, 2, 3, INFINITY, 5, 6, 7, 8}),
                    stats::categorical_predictor("g", {"a", "b", "c", "a", "", "b", "a", "b"})};
    stats::design_matrix m = stats::design_matrix_of(d);
    ASSERT_EQ(m.status, stats::regression_status::fitted);
    EXPECT_EQ(m.rows, 5u);
    EXPECT_EQ(m.rows_missing, 3);
    EXPECT_EQ(m.terms, (std::vector<std::string>{"x", "g: b", "g: c"}));
    EXPECT_EQ(m.y, (std::vector<double>{1, 0, 1, 0, 1}));
    EXPECT_EQ(std::vector<double>(m.x.begin() + 15, m.x.end()), std::vector<double>(5, 0.0));  // g: c
    stats::linear_fit fit = stats::linear_model(d);
    EXPECT_EQ(fit.terms[2].status, stats::coefficient_status::aliased);
    EXPECT_EQ(fit.residual_df, 2);
}

}  // namespace
