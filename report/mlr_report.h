// The views of a multiple regression data set as text: the coefficients (each term's estimate or
// log odds, SE, t or z and P in a table, with the reference level of each categorical predictor
// and the terms dropped), and the estimates (F8): each coefficient with its 95% limits (t limits;
// in a logistic model the odds ratio's Wald limits), the model's tests and measures of fit, the
// rows used and the warnings. Each view is a head, shown on every page of the screen, and a body.
#pragma once
#include <string>
#include <vector>

#include "report/report_sink.h"
#include "report/view_lines.h"
#include "stats/multiple_regression.h"
#include "store/mlr_data.h"

namespace report {

inline constexpr const char* mlr_analysis_name = "Multiple/Logistic Regression";

// The data set analysed: the model's data and check (the views of data that cannot be analysed
// say why), the names of the outcome and of each term's variable and level, and the model fitted
// (linear or logistic) once the check passes.
struct mlr_analysis {
    const store::mlr_data* set = nullptr;
    store::mlr_model model;
    std::string outcome;
    // Each term after the intercept: its variable, its level ("" for a numeric predictor), and
    // whether it is a level without a row among the rows used.
    struct term {
        std::string variable, level;
        bool without_rows = false;
    };
    std::vector<term> terms;
    bool fitted = false;  // the check passed and the model could be fitted
    stats::linear_fit linear{};
    stats::logistic_fit logistic{};
};
void mlr_analyse(const store::mlr_data& set, mlr_analysis& out);

view_lines mlr_coefficient_lines(const mlr_analysis& a);
view_lines mlr_estimate_lines(const mlr_analysis& a);

// A view printed whole: when printing, the heading of the analysis and the date line first.
void mlr_view_report(const sink& out, const view_lines& view);

// Both views in turn, as F4 prints them.
void mlr_reports(const sink& out, const store::mlr_data& set);

}  // namespace report
