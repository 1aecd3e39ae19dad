// The multiple regression views: the model's data handed to linear_model or logistic_model, the
// table of coefficients and the estimate lines.
#include "report/mlr_report.h"

#include <cmath>

#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/line_text.h"
#include "report/named_label.h"
#include "report/result_rows.h"

namespace report {
namespace {

using stats::coefficient_status;

// Stands for a number that does not exist: the single df of the F test, and the whole
// Hosmer-Lemeshow result when the fit separates the data.
constexpr double none = NAN;

std::string number(int n) { return std::to_string(n); }

// The columns used include the outcome, hence the 1 taken off. The size is made an int before the
// subtraction, so an empty list gives -1 and not a huge unsigned number.
int predictors_of(const mlr_analysis& a) { return static_cast<int>(store::mlr_columns_used(*a.set).size()) - 1; }

std::string what_line(const mlr_analysis& a) {
    int k = predictors_of(a);
    // The check is looked at before the logistic flag, so the heading names a kind of model only
    // for data that passed the check.
    std::string model = !a.model.check.complete() ? " Regression"
                        : a.model.logistic        ? " Logistic regression"
                                                  : " Linear regression";
    std::string outcome = a.outcome.empty() ? "-" : a.outcome;
    return note_line(model + " of " + outcome + " on " + number(k) + (k == 1 ? " predictor" : " predictors"));
}

std::string column_name(const mlr_analysis& a, int c) { return stored_text(a.set->names[c]); }

// Why data that cannot be analysed are not, in the words of the entry screen's check.
std::string check_reason(const mlr_analysis& a) {
    // check.study is a row in some outcomes and a column in others. As a row it counts from 0, so
    // 4 reads "row 5"; as a column 0 is the outcome, so the index is already the number of the
    // predictor.
    const store::data_check& check = a.model.check;
    std::string row = "row " + number(check.study + 1) + ": ";
    switch (check.outcome) {
    case store::check_outcome::unnamed_variable:
        return check.study == 0 ? "the outcome has no name"
                                : "predictor " + number(check.study) + " has cells but no name";
    case store::check_outcome::duplicate_name:
        return "predictor " + number(check.study) + " has the name of a column before it";
    case store::check_outcome::outcome_not_numeric:
        return row + "the outcome is not a number (it cannot be categorical)";
    case store::check_outcome::outcome_not_binary: return row + "the outcome of a logistic model must be 0 or 1";
    case store::check_outcome::too_many_levels:
        return column_name(a, check.study) + " has more than " + number(store::mlr_level_limit) + " levels";
    // One row more than there are parameters is asked for: 3 complete rows and 4 parameters read
    // "3 rows without a missing cell for 4 parameters; at least 5 are needed".
    case store::check_outcome::too_few_rows:
        return number(a.model.complete_rows) + (a.model.complete_rows == 1 ? " row" : " rows") +
               " without a missing cell for " + number(a.model.parameters) + " parameters; at least " +
               number(a.model.parameters + 1) + " are needed";
    default: return "an outcome and 1 to 10 predictors, each with its name, are needed";
    }
}

std::string fit_reason(stats::regression_status s) {
    switch (s) {
    case stats::regression_status::outcome_constant: return "the outcome is the same in every row used";
    case stats::regression_status::not_converged: return "the fit did not converge in 100 iterations";
    default: return "the model cannot be fitted";
    }
}

// Fills the body with the reason and returns true when there is no fitted model. The caller must
// then return the view at once, because the coefficients it would go on to read were not
// estimated.
bool with_fault(view_lines& view, const mlr_analysis& a) {
    if (a.fitted) return false;
    // The check comes first: when it fails, mlr_analyse returns before fitting, and neither fit
    // has a status that means anything.
    std::string reason = !a.model.check.complete() ? check_reason(a)
                                                   : fit_reason(a.model.logistic ? a.logistic.status : a.linear.status);
    view.body = {"", " These data cannot be analysed:", note_line(" " + reason + ".")};
    return true;
}

// Only the fit chosen by model.logistic is filled in; the other keeps its defaults. The reference
// points into the analysis and lasts no longer than it does.
const stats::regression_coefficient& intercept_of(const mlr_analysis& a) {
    return a.model.logistic ? a.logistic.intercept : a.linear.intercept;
}
const std::vector<stats::regression_coefficient>& terms_of(const mlr_analysis& a) {
    return a.model.logistic ? a.logistic.terms : a.linear.terms;
}

std::string rows_line(const mlr_analysis& a) {
    int used = a.model.logistic ? a.logistic.rows_used : a.linear.rows_used;
    int missing = a.model.logistic ? a.logistic.rows_missing : a.linear.rows_missing;
    std::string line(" ");
    line.append(number(used)).append(used == 1 ? " row" : " rows").append(" used");
    if (a.model.logistic)
        line.append(" (").append(number(a.logistic.events)).append(a.logistic.events == 1 ? " event)" : " events)");
    return line.append("; ").append(number(missing)).append(" left out for a missing cell.");
}

// The table's columns (0-based): term from 1, the numbers right-aligned to these ends, the
// word of a term without numbers from estimate_from.
constexpr std::size_t term_column = 1, estimate_from = 25, value_end = 34, se_end = 45, statistic_end = 56, p_end = 66;

// The column heading already says P, so the prefix goes: "P = 0.020" becomes "0.020" and "P <
// 0.001" becomes "<0.001". Both prefixes are four characters long; a text with neither passes
// unchanged.
std::string p_cell(double p) {
    std::string text = p_text(p);
    if (text.rfind("P = ", 0) == 0) return text.substr(4);
    if (text.rfind("P < ", 0) == 0) return text.substr(4).insert(0, 1, '<');
    return text;
}

std::string dropped_word(const mlr_analysis::term& t) { return t.without_rows ? "no rows" : "collinear"; }

// One row of the table. A dropped or separated term returns early with a word in place of its
// numbers. about is null for the intercept, which has no entry in a.terms; if aliased it reads as
// collinear.
std::string coefficient_row(const std::string& term, const stats::regression_coefficient& c,
                            const mlr_analysis::term* about) {
    std::string line;
    put_left(line, term, term_column);
    switch (c.status) {
    case coefficient_status::aliased:
        put_left(line, "dropped (" + (about == nullptr ? std::string("collinear") : dropped_word(*about)) + ")",
                 estimate_from);
        return line;
    case coefficient_status::separated: put_left(line, "- (separation)", estimate_from); return line;
    case coefficient_status::estimated: break;
    }
    put_right(line, estimate_number(c.estimate.estimate), value_end);
    put_right(line, estimate_number(c.se), se_end);
    put_right(line, statistic_number(c.statistic, 3), statistic_end);
    put_right(line, p_cell(c.p), p_end);
    return line;
}

std::vector<std::string> coefficient_table(const mlr_analysis& a) {
    std::string heading;
    put_left(heading, "Term", term_column);
    put_right(heading, a.model.logistic ? "Log odds" : "Estimate", value_end);
    put_right(heading, "SE", se_end);
    put_right(heading, a.model.logistic ? "z" : "t", statistic_end);
    put_right(heading, "P", p_end);
    std::vector<std::string> lines = {"", heading, coefficient_row("Intercept", intercept_of(a), nullptr)};
    const std::vector<stats::regression_coefficient>& terms = terms_of(a);
    // t walks the fitted terms and a.terms together, so both must follow the order of the
    // predictors. A numeric predictor takes one term and a categorical one takes its levels less
    // one: after a numeric predictor at t = 0, one with three levels takes 1 and 2.
    std::size_t t = 0;
    for (const stats::regression_predictor& p : a.model.data.predictors) {
        if (!p.categorical) {
            lines.push_back(coefficient_row(p.name, terms[t], &a.terms[t]));
            ++t;
            continue;
        }
        // The first level is the one the others are compared with. It has a row but no
        // coefficient, so t stays where it is.
        std::string reference;
        put_left(reference, p.name + ": " + p.levels[0], term_column);
        put_left(reference, "reference", estimate_from);
        lines.push_back(reference);
        for (std::size_t level = 1; level < p.levels.size(); ++level, ++t)
            lines.push_back(coefficient_row(terms[t].term, terms[t], &a.terms[t]));
    }
    return lines;
}

// "b, <variable>" or "b, <variable>: <level>", the names shortened to fit, and the word of a term
// without numbers.
std::string term_label(const char* before, const char* after, const mlr_analysis::term& t,
                       const stats::regression_coefficient& c) {
    // The level gets a hole only when there is one, to match the names pushed below. The words on
    // status go into the pattern and not into the names, so named_label cannot cut them: a
    // collinear numeric term in a logistic model gives "OR, {} (Wald); collinear".
    std::string pattern = std::string(before) + (t.level.empty() ? "{}" : "{}: {}") + after;
    if (c.status == coefficient_status::aliased) pattern += "; " + dropped_word(t);
    if (c.status == coefficient_status::separated) pattern += "; separation";
    std::vector<std::string> names = {t.variable};
    if (!t.level.empty()) names.push_back(t.level);
    return named_label(pattern, names);
}

// Needs a fitted linear model, whose terms stand at the same indexes as a.terms.
void linear_lines(const mlr_analysis& a, std::vector<std::string>& body) {
    const stats::linear_fit& f = a.linear;
    body.push_back(estimate_line("Intercept", f.intercept.estimate));
    for (std::size_t t = 0; t < f.terms.size(); ++t)
        body.push_back(estimate_line(term_label("b, ", "", a.terms[t], f.terms[t]), f.terms[t].estimate));
    // A NaN statistic gets a bare dash, so no df are shown for a test without a value.
    std::string label = std::isnan(f.model.statistic)
                            ? std::string(" Model F = -")
                            : " Model F = " + statistic_number(f.model.statistic, 3) + " on " + df_number(f.model.df1) +
                                  " and " + df_number(f.model.df2) + " df";
    // The report's data keep F without a df: it has two, which the label shows.
    body.push_back(test_line(label, stats::test_result{f.model.statistic, none, f.model.p}));
    body.push_back(estimate_line("R squared", f.r_squared));
    body.push_back(estimate_line("Adjusted R squared", f.adjusted_r_squared));
    body.push_back(estimate_line("Residual SD", f.residual_sd));
}

// Callers test the statistic for NaN first and use a label with a dash instead.
std::string chi_square_label(const char* name, const stats::test_result& t) {
    return std::string(" ") + name + " chi-square = " + statistic_number(t.statistic, 3) + " on " + df_number(t.df) +
           " df";
}

void logistic_lines(const mlr_analysis& a, std::vector<std::string>& body) {
    const stats::logistic_fit& f = a.logistic;
    // The intercept's label does not go through term_label, so its word for separation is added
    // here.
    const bool intercept_separated = f.intercept.status == coefficient_status::separated;
    body.push_back(estimate_line(intercept_separated ? "Intercept (log odds); separation" : "Intercept (log odds)",
                                 f.intercept.estimate));
    for (std::size_t t = 0; t < f.terms.size(); ++t)
        body.push_back(estimate_line(term_label("OR, ", " (Wald)", a.terms[t], f.terms[t]), f.terms[t].odds_ratio));
    const stats::test_result& lr = f.likelihood_ratio;
    body.push_back(test_line(std::isnan(lr.statistic) ? std::string(" Likelihood ratio chi-square = -")
                                                      : chi_square_label("Likelihood ratio", lr),
                             lr));
    const stats::test_result& hl = f.hosmer_lemeshow;
    // Separation is asked about first and overrides whatever the test holds: all three numbers are
    // passed as missing. Only without separation does a NaN statistic mean too few groups.
    if (f.separation) body.push_back(test_line(" Hosmer-Lemeshow chi-square = -; separation", {none, none, none}));
    else if (std::isnan(hl.statistic)) body.push_back(test_line(" Hosmer-Lemeshow chi-square = -; too few groups", hl));
    else body.push_back(test_line(chi_square_label("Hosmer-Lemeshow", hl), hl));
    body.push_back(estimate_line("AIC", f.aic));
    body.push_back(estimate_line("Area under ROC curve", f.roc_area));
}

// Only a logistic fit has warnings, and both can appear together. The fit sets the few_events
// flag; the limit of 10 in the text is not tested here.
void warnings(const mlr_analysis& a, std::vector<std::string>& body) {
    if (!a.model.logistic) return;
    const stats::logistic_fit& f = a.logistic;
    if (f.separation) body.push_back(note_line(" The fit separates the data: fitted probabilities go to 0 or 1."));
    if (f.few_events)
        body.push_back(note_line(" Only " + statistic_number(f.events_per_parameter, 1) +
                                 " events per parameter (fewer than 10): the estimates may be biased."));
}

}  // namespace

// Prepares what both views read: the model and its check, the names of the terms, then the fit.
// When the check fails, terms stays empty and fitted false, with the reason left in model.check.
void mlr_analyse(const store::mlr_data& set, mlr_analysis& out) {
    // Terms are appended below, so an analysis used a second time must be emptied first.
    out = mlr_analysis{};
    // Only the address is kept, and the views read the title and column names through it: the data
    // set must outlive the analysis.
    out.set = &set;
    out.outcome = stored_text(set.names[0]);
    store::mlr_model_of(set, out.model);
    if (!out.model.check.complete()) return;
    const stats::regression_data& data = out.model.data;
    const std::size_t n = data.outcome.size();
    // Marks the rows without a missing cell. This serves only to find levels without rows; the
    // model functions are given the whole data.
    std::vector<bool> complete(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A missing number is one that is not finite, and a missing category is a negative code.
        // One such cell in any predictor, or in the outcome, rules the row out.
        bool whole = std::isfinite(data.outcome[i]);
        for (const stats::regression_predictor& p : data.predictors)
            whole = whole && (p.categorical ? p.codes[i] >= 0 : std::isfinite(p.values[i]));
        complete[i] = whole;
    }
    // Terms are added in the order of the predictors and their levels, because the views pair
    // a.terms[t] with the fitted term t.
    for (const stats::regression_predictor& p : data.predictors) {
        if (!p.categorical) {
            out.terms.push_back({p.name, "", false});
            continue;
        }
        // Starts at 1 because level 0 is the reference and has no term.
        for (std::size_t level = 1; level < p.levels.size(); ++level) {
            bool rows = false;
            // Stops at the first complete row with this level. A level whose only row lacks the
            // outcome finds none, and if its term is aliased it is shown as "no rows" instead of
            // "collinear".
            for (std::size_t i = 0; i < n && !rows; ++i) rows = complete[i] && p.codes[i] == static_cast<int>(level);
            out.terms.push_back({p.name, p.levels[level], !rows});
        }
    }
    if (out.model.logistic) {
        out.logistic = stats::logistic_model(data);
        out.fitted = out.logistic.status == stats::regression_status::fitted;
    } else {
        out.linear = stats::linear_model(data);
        out.fitted = out.linear.status == stats::regression_status::fitted;
    }
}

view_lines mlr_coefficient_lines(const mlr_analysis& a) {
    view_lines view;
    view.head = {note_line(stored_text(a.set->title)), what_line(a)};
    // The head is already set, so data that cannot be analysed still show their title and the
    // model line above the reason.
    if (with_fault(view, a)) return view;
    view.body = coefficient_table(a);
    view.body.push_back("");
    view.body.push_back(rows_line(a));
    return view;
}

view_lines mlr_estimate_lines(const mlr_analysis& a) {
    view_lines view;
    view.head = {note_line(stored_text(a.set->title)), what_line(a), estimate_heading()};
    if (with_fault(view, a)) return view;
    if (a.model.logistic) logistic_lines(a, view.body);
    else linear_lines(a, view.body);
    view.body.push_back(rows_line(a));
    warnings(a, view.body);
    // Reached only after a fit, so data that cannot be analysed record no section. Each call
    // records one, even if the view is not printed.
    record_section(std::string(mlr_analysis_name) + ":" + what_line(a));  // for report --csv
    return view;
}

void mlr_view_report(const sink& out, const view_lines& view) { view_report(out, mlr_analysis_name, view); }

// Analyses once for both views, so the table and the estimate lines come from the same fit.
void mlr_reports(const sink& out, const store::mlr_data& set) {
    mlr_analysis a;
    mlr_analyse(set, a);
    mlr_view_report(out, mlr_coefficient_lines(a));
    mlr_view_report(out, mlr_estimate_lines(a));
}

}  // namespace report
