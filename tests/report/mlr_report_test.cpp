// The multiple regression report's lines against R's lm() and glm(family = binomial): every case
// of tests/stats/reference/make_multiple_regression.R whose levels come in the order of their
// first rows, entered as a data set, each printed number R's value rounded by the report's number
// rules; both views of R's mtcars line for line; the terms dropped or separated, the warnings, and
// data that cannot be analysed.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "report/estimate_line.h"
#include "report/mlr_report.h"
#include "report/report_sink.h"
#include "store/csv.h"
#include "store/csv_table.h"
#include "store/data_kinds.h"
#include "store/mlr_data.h"
#include "tests/stats/multiple_regression_reference.h"

namespace {

using namespace multiple_regression_reference;

// The field must have room for 11 bytes: ten characters padded with spaces, then the terminator.
// "y" becomes y and nine spaces, an empty text ten spaces, and anything after the tenth character
// is lost without a word, which is why data_of checks the length of its cells.
void set_text(char* field, const std::string& text) {
    std::memset(field, ' ', 10);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), 10));
    field[10] = '\0';
}

// The shortest text that reads back as the value ("" for NaN), as it would be typed.
std::string typed(double v) {
    // NaN stands for a missing value and has to be caught first, because to_chars would write it
    // as "nan" instead of leaving the cell blank.
    if (std::isnan(v)) return "";
    char text[32];
    // to_chars writes no terminator, so the string is built from the range up to end. The buffer
    // is ample: the shortest form of a double needs at most 24 characters.
    auto [end, fault] = std::to_chars(text, text + sizeof text, v);
    return fault == std::errc{} ? std::string(text, end) : std::string("?");
}

// A name as the data set holds it: at most 10 characters.
std::string cut(const std::string& name) { return name.substr(0, 10); }

// A case of the reference as a data set: y and the predictors in its columns, the values as text.
std::unique_ptr<store::mlr_data> data_of(const std::vector<double>& y, const std::vector<column>& columns,
                                         store::mlr_model_choice model) {
    auto set = std::make_unique<store::mlr_data>();
    // Clearing comes before any field is set; the columns and rows that the case doesn't reach
    // stay as the clearing leaves them.
    store::mlr_data_clear(*set);
    set->model = model;
    set_text(set->names[0], "y");
    for (std::size_t r = 0; r < y.size(); ++r) set_text(set->cells[0][r], typed(y[r]));
    // Column 0 holds the outcome, so predictor k goes into column k + 1, for its name and its
    // cells alike.
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const column& c = columns[k];
        set_text(set->names[k + 1], cut(c.name));
        for (std::size_t r = 0; r < y.size(); ++r) {
            // A column without levels is numeric and is typed as a number. In a categorical one a
            // negative code marks a missing value and gives an empty cell; any other code is an
            // index into the levels.
            std::string text = c.levels.empty() ? typed(c.values[r])
                               : c.codes[r] < 0 ? std::string()
                                                : c.levels[static_cast<std::size_t>(c.codes[r])];
            // set_text would cut a longer text silently, and a number that lost digits would give
            // a fit that no longer matches R's. This makes the test fail at the cell itself.
            EXPECT_LE(text.size(), 10u) << c.name << " row " << r;
            set_text(set->cells[k + 1][r], text);
        }
    }
    return set;
}

// The term as the data set names it: the variable cut to 10 characters.
std::string term_of(const std::string& term) {
    // Only the variable is cut, the level stays whole: "smoking_status: never" becomes
    // "smoking_st: never". A term without ": " is a numeric predictor and is cut as one name.
    std::size_t colon = term.find(": ");
    return colon == std::string::npos ? cut(term) : cut(term.substr(0, colon)) + term.substr(colon);
}

// Splitting at white space lets the numbers of a line be compared without regard to their padding;
// the line-for-line tests below check the exact columns.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string n(double v) { return report::estimate_number(v); }
// The table has a column for P, so it prints the value without "P = ". The third character of
// p_text tells the two forms apart: "P = 0.0091" gives "0.0091", and "P < 0.0001" gives "<0.0001"
// with no space, which words() then keeps as one word.
std::string p_cell(double p) {
    std::string t = report::p_text(p);
    return t[2] == '<' ? "<" + t.substr(4) : t.substr(4);
}

// Whether the levels the data set makes of each categorical column are the reference's: the
// cases whose levels R took in another order are left out.
bool levels_as_in_r(const store::mlr_data& set, const std::vector<column>& columns) {
    // The levels are read through the store's own model building, so that what is compared is what
    // it makes of the cells, not what data_of put in.
    store::mlr_model m;
    store::mlr_model_of(set, m);
    if (!m.check.complete()) return false;
    // The order counts as well as the names: the first level is the reference, and another order
    // would give coefficients for other contrasts. Numeric columns have no levels and are passed
    // over.
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (!columns[k].levels.empty() && m.data.predictors[k].levels != columns[k].levels) return false;
    return true;
}

// The coefficients of the table (the reference rows left out) and of the estimate lines against
// R's, rounded: the label's start and the numbers of each line.
void expect_coefficients(const report::view_lines& table, const std::vector<std::string>& estimates,
                         const std::vector<coefficient>& want, bool logistic) {
    std::vector<std::string> rows;
    for (std::size_t k = 2; k < table.body.size() && !table.body[k].empty(); ++k)
        if (table.body[k].find(" reference") == std::string::npos) rows.push_back(table.body[k]);
    // A fatal failure leaves only this function, not the test that called it. It is fatal because
    // rows is indexed by the reference's count below.
    ASSERT_EQ(rows.size(), want.size());
    for (std::size_t j = 0; j < want.size(); ++j) {
        const coefficient& c = want[j];
        // The first coefficient is the intercept, whatever name the reference gives it; the others
        // go by their names as cut in the data set.
        const std::string term = j == 0 ? "Intercept" : term_of(c.term);
        SCOPED_TRACE(term);
        // Labels fill the first 25 columns of the table: a space, a name of 10, ": ", a level of
        // 10 and two spaces. Cutting there keeps words of the label out of the numbers.
        std::vector<std::string> w = words(rows[j].substr(25));
        EXPECT_EQ(rows[j].substr(0, term.size() + 1), " " + term);
        const std::string& line = estimates[j];
        // The label differs by model: " b, wt" in a linear one, " OR, wt (Wald)" in a logistic
        // one, where the intercept has a label of its own because it is not an odds ratio.
        std::string label = j == 0 ? (logistic ? " Intercept (log odds)" : " Intercept")
                                   : (logistic ? " OR, " : " b, ") + term + (logistic ? " (Wald)" : "");
        EXPECT_EQ(line.substr(0, label.size()), label) << line;
        if (c.status == stats::coefficient_status::estimated) {
            EXPECT_EQ(w, (std::vector<std::string>{n(c.estimate), n(c.se), report::statistic_number(c.statistic, 3),
                                                   p_cell(c.p)}));
            // The table stays on the log odds scale, but the estimate lines give odds ratios, so
            // the estimate and both limits are exponentiated: for hp in mtcars 0.03626 becomes
            // 1.037. The intercept is left as log odds in both.
            bool odds = logistic && j > 0;
            stats::interval v = odds ? stats::interval{std::exp(c.estimate), std::exp(c.lower), std::exp(c.upper)}
                                     : stats::interval{c.estimate, c.lower, c.upper};
            // The label of an estimate line has 38 columns and the numbers follow from column 39.
            // The word "to" between the limits is compared as a word of its own.
            EXPECT_EQ(words(line.substr(39)), (std::vector<std::string>{n(v.estimate), n(v.lower), "to", n(v.upper)}));
            continue;
        }
        // Whatever is neither estimated nor aliased is taken as separated. For an aliased term
        // only the start is compared, as the reason in brackets varies: "no rows" or "collinear".
        const char* said = c.status == stats::coefficient_status::aliased ? "dropped (" : "- (separation)";
        EXPECT_EQ(rows[j].substr(25, std::strlen(said)), said);
        // A term without an estimate gives its reason after the label and a semicolon, and has
        // dashes in place of the estimate and both limits.
        EXPECT_EQ(line.substr(label.size(), 2), "; ") << line;
        EXPECT_EQ(words(line.substr(39)), (std::vector<std::string>{"-", "-", "to", "-"})) << line;
    }
}

// A negative count of events means a linear model, whose line has no brackets: (32, 0, 13) gives "
// 32 rows used (13 events); 0 left out for a missing cell.", and -1 as the last argument drops the
// part in brackets.
std::string rows_line(int used, int missing, int events) {
    std::string line = " " + std::to_string(used) + " rows used";
    if (events >= 0) line += " (" + std::to_string(events) + " events)";
    return line + "; " + std::to_string(missing) + " left out for a missing cell.";
}

TEST(MlrReport, LinearModelsAsLm) {
    int compared = 0;
    for (const linear_case& c : linear_cases) {
        auto set = data_of(c.outcome, c.predictors, store::mlr_model_choice::by_outcome);
        // A case with its levels in another order is passed over here, before it is counted; the
        // count at the end of the test shows how many were really compared.
        if (!levels_as_in_r(*set, c.predictors)) continue;
        SCOPED_TRACE(c.name);
        ++compared;
        report::mlr_analysis a;
        report::mlr_analyse(*set, a);
        ASSERT_TRUE(a.fitted);
        report::view_lines table = report::mlr_coefficient_lines(a), view = report::mlr_estimate_lines(a);
        EXPECT_EQ(table.head[1], " Linear regression of y on " + std::to_string(c.predictors.size()) + " predictors");
        const std::vector<std::string>& body = view.body;
        // Five lines follow the coefficients: F, R squared, its adjusted form, the residual SD and
        // the rows used. The check is fatal because the lines are indexed by position below.
        ASSERT_EQ(body.size(), c.coefficients.size() + 5);
        expect_coefficients(table, body, c.coefficients, false);
        if (std::string(c.name) == "missing cells and a level without rows") {  // "none": only where y is missing
            // expect_coefficients checks only the start of a dropped term's text, so the whole
            // lines with their reason are looked for here, in both views.
            EXPECT_NE(std::find(table.body.begin(), table.body.end(), " grade: none             dropped (no rows)"),
                      table.body.end());
            EXPECT_NE(std::find(body.begin(), body.end(),
                                " b, grade: none; no rows                        -           - to          -"),
                      body.end());
        }
        std::size_t at = c.coefficients.size();
        std::string f = " Model F = " + report::statistic_number(c.f, 3) + " on " + report::df_number(c.df1) + " and " +
                        report::df_number(c.df2) + " df";
        EXPECT_EQ(body[at], report::test_line(f, c.f_p));
        EXPECT_EQ(body[at + 1], report::estimate_line("R squared", c.r_squared));
        EXPECT_EQ(body[at + 2], report::estimate_line("Adjusted R squared", c.adjusted_r_squared));
        EXPECT_EQ(body[at + 3], report::estimate_line("Residual SD", c.residual_sd));
        EXPECT_EQ(body[at + 4], rows_line(c.rows_used, c.rows_missing, -1));
        // Both views end with the same count of rows.
        EXPECT_EQ(table.body.back(), body[at + 4]);
    }
    // Without this count the test would pass even if levels_as_in_r turned down every case.
    EXPECT_EQ(compared, 4);
}

TEST(MlrReport, LogisticModelsAsGlm) {
    int compared = 0;
    for (const logistic_case& c : logistic_cases) {
        auto set = data_of(c.outcome, c.predictors, store::mlr_model_choice::logistic);
        if (!levels_as_in_r(*set, c.predictors)) continue;
        SCOPED_TRACE(c.name);
        ++compared;
        report::mlr_analysis a;
        report::mlr_analyse(*set, a);
        ASSERT_TRUE(a.fitted);
        report::view_lines table = report::mlr_coefficient_lines(a), view = report::mlr_estimate_lines(a);
        // The first 28 characters end at "on", so the number of predictors is not compared here.
        EXPECT_EQ(table.head[1].substr(0, 28), " Logistic regression of y on");
        const std::vector<std::string>& body = view.body;
        expect_coefficients(table, body, c.coefficients, true);
        std::size_t at = c.coefficients.size();
        ASSERT_GE(body.size(), at + 5);
        EXPECT_EQ(body[at], report::test_line(" Likelihood ratio chi-square = " + report::statistic_number(c.lr, 3) +
                                                  " on " + report::df_number(c.lr_df) + " df",
                                              c.lr_p));
        // With separation the Hosmer-Lemeshow line has no statistic, degrees of freedom or P to
        // compare, only dashes and the reason.
        if (c.separation) EXPECT_EQ(body[at + 1], " Hosmer-Lemeshow chi-square = -; separation        P = -");
        else
            EXPECT_EQ(body[at + 1],
                      report::test_line(" Hosmer-Lemeshow chi-square = " + report::statistic_number(c.hl, 3) + " on " +
                                            report::df_number(c.hl_df) + " df",
                                        c.hl_p));
        EXPECT_EQ(body[at + 2], report::estimate_line("AIC", c.aic));
        EXPECT_EQ(body[at + 3], report::estimate_line("Area under ROC curve", c.auc));
        EXPECT_EQ(body[at + 4], rows_line(c.rows_used, c.rows_missing, c.events));
        // After the five fixed lines come the notes, from none to two. Comparing the whole
        // remainder catches a note too many as well as one that is absent or out of order.
        std::vector<std::string> notes(body.begin() + static_cast<long>(at) + 5, body.end());
        std::vector<std::string> want;
        if (c.separation) want.push_back(" The fit separates the data: fitted probabilities go to 0 or 1.");
        if (c.events_per_parameter < 10)
            want.push_back(" Only " + report::statistic_number(c.events_per_parameter, 1) +
                           " events per parameter (fewer than 10): the estimates may be biased.");
        EXPECT_EQ(notes, want);
    }
    EXPECT_EQ(compared, 8);  // all but the one whose levels R took as a, b, c, d
}

}  // namespace

namespace {

// R's mtcars: mpg, wt, hp, cyl (as words, so that it is categorical, six the first) and am.
const char* const mtcars[] = {
    "21,2.62,110,six,1",      "21,2.875,110,six,1",    "22.8,2.32,93,four,1",    "21.4,3.215,110,six,0",
    "18.7,3.44,175,eight,0",  "18.1,3.46,105,six,0",   "14.3,3.57,245,eight,0",  "24.4,3.19,62,four,0",
    "22.8,3.15,95,four,0",    "19.2,3.44,123,six,0",   "17.8,3.44,123,six,0",    "16.4,4.07,180,eight,0",
    "17.3,3.73,180,eight,0",  "15.2,3.78,180,eight,0", "10.4,5.25,205,eight,0",  "10.4,5.424,215,eight,0",
    "14.7,5.345,230,eight,0", "32.4,2.2,66,four,1",    "30.4,1.615,52,four,1",   "33.9,1.835,65,four,1",
    "21.5,2.465,97,four,0",   "15.5,3.52,150,eight,0", "15.2,3.435,150,eight,0", "13.3,3.84,245,eight,0",
    "19.2,3.845,175,eight,0", "27.3,1.935,66,four,1",  "26,2.14,91,four,1",      "30.4,1.513,113,four,1",
    "15.8,3.17,264,eight,1",  "19.7,2.77,175,six,1",   "15,3.57,335,eight,1",    "21.4,2.78,109,four,1",
};

// Takes the way of an imported file: text to document, document to table, table to data set. Each
// step runs only if the one before succeeded. The check is not fatal, since Google Test allows
// fatal ones only in functions returning void.
std::unique_ptr<store::mlr_data> imported(const std::string& text) {
    auto set = std::make_unique<store::mlr_data>();
    store::csv_document document;
    store::csv_table table;
    store::csv_error error;
    std::vector<store::csv_error> notices;
    std::string title = "Motor Trend cars";
    // The title is handed over padded to 60 characters; the headings expected below show it
    // without the padding.
    title.resize(60, ' ');
    bool ok = store::csv_parse(text, document, error) && store::csv_table_of(document, table, error) &&
              store::mlr_kind.from_csv(set.get(), table, title.c_str(), error, notices);
    EXPECT_TRUE(ok) << error.line << ":" << error.column << ": " << error.what;
    return set;
}

std::string mtcars_csv(bool logistic) {
    std::string text = logistic ? "am,wt,hp\n" : "mpg,wt,hp,cyl,am\n";
    for (const char* row : mtcars) {
        std::vector<std::string> f;
        std::stringstream in(row);
        for (std::string x; std::getline(in, x, ',');) f.push_back(x);
        // The outcome has to be the first column, so the logistic text puts am (field 4) before wt
        // and hp. The linear text takes the rows as they stand.
        text += logistic ? f[4] + "," + f[1] + "," + f[2] + "\n" : std::string(row) + "\n";
    }
    return text;
}

// R: summary(lm(mpg ~ wt + hp + cyl + am)) and confint(), cyl a factor with levels six, four, eight
// (the case "mtcars, cyl in the order of its rows" of make_multiple_regression.R, also compared in
// LinearModelsAsLm above), rounded.
TEST(MlrReport, TheLinearModelOfMtcarsLineForLine) {
    auto set = imported(mtcars_csv(false));
    report::mlr_analysis a;
    report::mlr_analyse(*set, a);
    report::view_lines table = report::mlr_coefficient_lines(a);
    //                        0         1         2         3         4         5         6         7
    //                        01234567890123456789012345678901234567890123456789012345678901234567890123456789
    const std::vector<std::string> head = {"Motor Trend cars", " Linear regression of mpg on 4 predictors"};
    EXPECT_EQ(table.head, head);
    // The first row has six cylinders, which makes "six" the reference. That leaves five
    // coefficients besides the intercept, hence the 5 and 32 - 6 = 26 degrees of freedom of the F
    // line.
    EXPECT_EQ(table.body, (std::vector<std::string>{
                              "",
                              " Term                      Estimate         SE          t         P",
                              " Intercept                    30.68      3.108      9.869   <0.0001",
                              " wt                          -2.497     0.8856     -2.819    0.0091",
                              " hp                        -0.03211    0.01369     -2.345    0.0269",
                              " cyl: six                reference",
                              " cyl: four                    3.031      1.407      2.154    0.0407",
                              " cyl: eight                  0.8677      1.719      0.505    0.6180",
                              " am                           1.809      1.396      1.296    0.2065",
                              "",
                              " 32 rows used; 0 left out for a missing cell.",
                          }));
    report::view_lines view = report::mlr_estimate_lines(a);
    // This view has its column headings in the head, while the coefficient table has them in the
    // body.
    EXPECT_EQ(view.head[2], "                                         Estimate   95% confidence limits");
    // The limits use the t distribution with 26 degrees of freedom: for wt, -2.497 ± 2.056 ×
    // 0.8856 gives -4.317 and about -0.676.
    EXPECT_EQ(view.body, (std::vector<std::string>{
                             " Intercept                                  30.68       24.29 to      37.07",
                             " b, wt                                     -2.497      -4.317 to    -0.6765",
                             " b, hp                                   -0.03211    -0.06025 to  -0.003964",
                             " b, cyl: four                               3.031      0.1386 to      5.924",
                             " b, cyl: eight                             0.8677      -2.666 to      4.402",
                             " b, am                                      1.809      -1.061 to      4.679",
                             " Model F = 33.571 on 5 and 26 df                   P < 0.0001",
                             " R squared                                 0.8659",
                             " Adjusted R squared                        0.8401",
                             " Residual SD                                2.410",
                             " 32 rows used; 0 left out for a missing cell.",
                         }));
}

// R: summary(glm(am ~ wt + hp, family = binomial)), exp(confint.default()), the deviances, AIC,
// Hosmer-Lemeshow at the deciles and pROC's auc() (the case "mtcars: am ~ wt + hp" of
// make_multiple_regression.R), rounded; 13 events, 6.5 a parameter.
TEST(MlrReport, TheLogisticModelOfMtcarsLineForLine) {
    auto set = imported(mtcars_csv(true));
    report::mlr_analysis a;
    report::mlr_analyse(*set, a);
    report::view_lines table = report::mlr_coefficient_lines(a);
    // The imported text has no model line, so the heading also shows that an outcome of 0s and 1s
    // leads to the logistic model.
    EXPECT_EQ(table.head[1], " Logistic regression of am on 2 predictors");
    EXPECT_EQ(table.body, (std::vector<std::string>{
                              "",
                              " Term                      Log odds         SE          z         P",
                              " Intercept                    18.87      7.444      2.535    0.0113",
                              " wt                          -8.083      3.069     -2.634    0.0084",
                              " hp                         0.03626    0.01773      2.044    0.0409",
                              "",
                              " 32 rows used (13 events); 0 left out for a missing cell.",
                          }));
    // Wald limits are taken on the log odds scale and then exponentiated: for hp, 0.03626 ± 1.96 ×
    // 0.01773 gives 0.0015 and 0.0710, hence 1.001 (unrounded inputs) to 1.074. They are therefore
    // not symmetric about the odds ratio.
    EXPECT_EQ(report::mlr_estimate_lines(a).body,
              (std::vector<std::string>{
                  " Intercept (log odds)                       18.87       4.277 to      33.46",
                  " OR, wt (Wald)                          0.0003086   7.539e-07 to     0.1263",
                  " OR, hp (Wald)                              1.037       1.001 to      1.074",
                  " Likelihood ratio chi-square = 33.171 on 2 df      P < 0.0001",
                  " Hosmer-Lemeshow chi-square = 4.952 on 8 df        P = 0.7627",
                  " AIC                                        16.06",
                  " Area under ROC curve                      0.9838",
                  " 32 rows used (13 events); 0 left out for a missing cell.",
                  " Only 6.5 events per parameter (fewer than 10): the estimates may be biased.",
              }));
}

std::string printed(const store::mlr_data& set) {
    std::string text;
    // The sink writes through a function and a pointer, here to the local string, so all output is
    // appended there in order. The date is a fixed text, which lets the heading be compared
    // exactly.
    report::sink out{[](void* t, std::string_view s) { static_cast<std::string*>(t)->append(s); }, &text, true,
                     "Mon Jan  4 06:24:52 2027", nullptr};
    report::mlr_reports(out, set);
    return text;
}

TEST(MlrReport, BothViewsPrintedEachAfterItsHeading) {
    std::string text = printed(*imported(mtcars_csv(false)));
    const std::string heading =
        "\n\nMultiple/Logistic Regression\n\n" + std::string(50, ' ') +
        "Mon Jan  4 06:24:52 2027\nMotor Trend cars\n Linear regression of mpg on 4 predictors\n";
    // rfind from position 0 can only match at the very start, so this asks whether the text begins
    // with the heading and then the table.
    ASSERT_EQ(text.rfind(heading + "\n Term ", 0), 0u) << text;
    // The first heading starts at 0; searching from 1 finds its repetition, before the second
    // view.
    std::size_t second = text.find(heading, 1);
    ASSERT_NE(second, std::string::npos) << text;
    // 41 spaces and the first 6 letters of "Estimate" make the 47 characters: the second view goes
    // straight on with its column headings, without an empty line.
    EXPECT_EQ(text.substr(second + heading.size(), 47), std::string(41, ' ') + "Estima");
    EXPECT_EQ(text.substr(text.size() - 46), " 32 rows used; 0 left out for a missing cell.\n");
}

// Names of 10 characters and levels of 10: the table shows them whole, the estimate lines
// shorten them where they would not fit 38 columns; a term dropped or separated says why. The
// numbers are R's: lm(bw ~ age + smoking + I(2 * age)) and glm(low ~ age + smoking, binomial).
TEST(MlrReport, LongNamesDroppedAndSeparatedTerms) {
    std::string text = "Birthweigh,Mothers_ag,Smoking_st,Collinear_\n";
    const char* smoking[] = {"Never_smok", "Former_smo", "Current_sm"};
    for (int r = 0; r < 30; ++r) {
        // 7 and 23 have no common factor, so the 30 rows pass through every age from 18 to 40. Row
        // 1 has age 25, a weight of 2500 + 37 - 250 = 2287, and 50 in the last column, which is
        // twice the age and so collinear with it.
        int age = 18 + (r * 7) % 23;
        text += std::to_string(2500 + (r * 37) % 900 - 10 * age) + "," + std::to_string(age) + "," + smoking[r % 3] +
                "," + std::to_string(2 * age) + "\n";
    }
    auto set = imported(text);
    report::mlr_analysis a;
    report::mlr_analyse(*set, a);
    ASSERT_TRUE(a.fitted);
    report::view_lines table = report::mlr_coefficient_lines(a);
    // Skips the empty line, the headings and the intercept, leaving the five lines of the
    // predictors.
    EXPECT_EQ(std::vector<std::string>(table.body.begin() + 3, table.body.begin() + 8),
              (std::vector<std::string>{
                  " Mothers_ag                  -15.46      8.045     -1.921    0.0657",
                  " Smoking_st: Never_smok  reference",
                  " Smoking_st: Former_smo      -52.45      131.1     -0.400    0.6924",
                  " Smoking_st: Current_sm      -27.46      132.2     -0.208    0.8371",
                  " Collinear_              dropped (collinear)",
              }));
    std::vector<std::string> body = report::mlr_estimate_lines(a).body;
    EXPECT_EQ(body[2], " b, Smoking_st: Former_smo                 -52.45      -322.0 to      217.1");
    EXPECT_EQ(body[4], " b, Collinear_; collinear                       -           - to          -");
    // The dropped term takes no degree of freedom: age and two smoking levels make 3, and 30 rows
    // less 4 parameters leave 26.
    EXPECT_EQ(body[5], " Model F = 1.313 on 3 and 26 df                    P = 0.2913");

    // No event among the current smokers: separation on that term, whose line says so.
    std::string separated = "Low_weight,Mothers_ag,Smoking_st\n";
    for (int r = 0; r < 45; ++r) {
        int age = 18 + (r * 7) % 23;
        // Every third row, a current smoker, is never an event; of the other 30 rows two in five
        // are, which gives the 12 events expected below.
        bool event = r % 3 != 2 && (r * 13) % 5 < 2;
        separated += std::string(event ? "1," : "0,") + std::to_string(age) + "," + smoking[r % 3] + "\n";
    }
    auto s = imported(separated);
    // The same analysis object is filled again, so the lines below must show nothing of the linear
    // fit before.
    report::mlr_analyse(*s, a);
    ASSERT_TRUE(a.fitted);
    ASSERT_TRUE(a.logistic.separation);
    EXPECT_EQ(report::mlr_coefficient_lines(a).body[6], " Smoking_st: Current_sm  - (separation)");
    // With its level whole, the separated term's label would take 46 columns, so variable and
    // level are cut to 6 characters each, which makes exactly 38. The former smokers' label needs
    // 34 and stays whole. The 4.0 in the note is 12 events over 3 coefficients, the intercept not
    // counted.
    EXPECT_EQ(report::mlr_estimate_lines(a).body,
              (std::vector<std::string>{
                  " Intercept (log odds)                       2.694     -0.9263 to      6.313",
                  " OR, Mothers_ag (Wald)                     0.9006      0.8003 to      1.013",
                  " OR, Smoking_st: Former_smo (Wald)         0.7896      0.1635 to      3.813",
                  " OR, Smokin: Curren (Wald); separation          -           - to          -",
                  " Likelihood ratio chi-square = 15.197 on 3 df      P = 0.0017",
                  " Hosmer-Lemeshow chi-square = -; separation        P = -",
                  " AIC                                        45.00",
                  " Area under ROC curve                      0.8409",
                  " 45 rows used (12 events); 0 left out for a missing cell.",
                  " The fit separates the data: fitted probabilities go to 0 or 1.",
                  " Only 4.0 events per parameter (fewer than 10): the estimates may be biased.",
              }));
}

TEST(MlrReport, DataThatCannotBeAnalysedSayWhy) {
    struct fault_case {
        std::string csv;
        const char* reason;
    } const cases[] = {
        {"y,x\n1,1\n1,2\n1,3\n# model,logistic\n", " the outcome is the same in every row used."},
        {"y,x,w\n1,1,1\n2,2,NA\n3,3,3\n", " 2 rows without a missing cell for 3 parameters; at least 4 are needed."},
    };
    for (const fault_case& c : cases) {
        auto set = std::make_unique<store::mlr_data>();
        store::mlr_data_clear(*set);
        store::csv_document document;
        store::csv_table table;
        store::csv_error error;
        std::vector<store::csv_error> notices;
        std::string title(60, ' ');
        // Reading the text must succeed, or the cells would be empty and the reason reported would
        // be another one.
        ASSERT_TRUE(store::csv_parse(c.csv, document, error) && store::csv_table_of(document, table, error));
        store::mlr_kind.from_csv(set.get(), table, title.c_str(), error, notices);  // refused or not, the cells are in
        report::mlr_analysis a;
        report::mlr_analyse(*set, a);
        // Both views must give the reason in place of their numbers, so neither can be printed
        // without it.
        for (const report::view_lines& v : {report::mlr_coefficient_lines(a), report::mlr_estimate_lines(a)})
            EXPECT_EQ(v.body, (std::vector<std::string>{"", " These data cannot be analysed:", c.reason})) << c.csv;
    }
    auto empty = std::make_unique<store::mlr_data>();
    store::mlr_data_clear(*empty);
    report::mlr_analysis a;
    report::mlr_analyse(*empty, a);
    report::view_lines v = report::mlr_estimate_lines(a);
    // A cleared data set has neither an outcome name nor a model: the name is shown as a dash and
    // the heading says neither linear nor logistic.
    EXPECT_EQ(v.head[1], " Regression of - on 0 predictors");
    EXPECT_EQ(v.body[2], " an outcome and 1 to 10 predictors, each with its name, are needed.");
}

}  // namespace
