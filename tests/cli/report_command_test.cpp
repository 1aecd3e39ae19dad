// corvale report: every view of each kind as F4 prints it to PRINT.OUT, the estimates views among
// them, in UTF-8 with line feeds; a 200-point regression imported from CSV against R's lm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "decision/decision_results.h"
#include "meta/meta_results.h"
#include "meta/review_results.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "platform/memory_console.h"
#include "report/estimate_line.h"
#include "store/catalogue_table.h"
#include "store/csv.h"
#include "store/data_kinds.h"
#include "tests/cli/cli_data_sets.h"
#include "tests/cli/command_run.h"
#include "tests/cli/report_regression_values.h"
#include "tests/stats/multiple_regression_reference.h"
#include "tests/stats/survival_reference.h"

namespace {

using namespace platform;
using cli_test::corvale;

// Report bytes as the command writes them: code page 437 to UTF-8, CR LF to LF, and every date
// line (the clock differs from run to run) as "<date>".
// PRINT.OUT (UTF-8 with CR LF) as the command writes it: the same text with line feeds.
std::string as_written(const std::string& printed) {
    std::string text;
    for (std::size_t k = 0; k < printed.size(); ++k) {
        if (printed[k] == '\r' && k + 1 < printed.size() && printed[k + 1] == '\n') continue;
        text += printed[k];
    }
    return text;
}
std::string dates_out(const std::string& text) {
    return std::regex_replace(
        text, std::regex(" {50}[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\n"), "<date>\n");
}

struct report_case {
    const char* kind;
    void (*write)();
    ui::results_outcome (*results)(void* data, const store::catalogue_record& record);
    std::vector<int> keys;  // every view printed to PRINT.OUT in turn, then Esc
    const char* estimates;  // a line of the estimates views, or nullptr where there are none
};

void table() { cli_test::table_written(); }
void two_by_two() {
    cli_test::table_written();
    store::table_data t;
    store::catalogue_record record;
    store::catalogue_table listed;
    store::catalogue_table_load("TAB.DAT", listed);
    record = listed.records[0];
    store::table_data_read(t, record);
    t.rows = 2;  // the first two rows: 12 188 / 30 170
    store::table_data_write(t, record);
}
void one_proportion() { cli_test::proportions_written(1); }
void two_proportions() { cli_test::proportions_written(2); }
void three_proportions() { cli_test::proportions_written(3); }
void one_mean() { cli_test::means_written(1, false); }
void paired_means() { cli_test::means_written(2, true); }
void unpaired_means() { cli_test::means_written(2, false); }
void regression() { cli_test::regression_written(20); }
void decision_set() { cli_test::decision_written(); }
void meta_set() { cli_test::meta_written(); }
void standardized() { cli_test::mec_written(true); }
void hazard_ratios() { cli_test::meg_written(true); }
void differences() { cli_test::meg_written(false); }
void groups() { cli_test::groups_written(); }
void survival() { cli_test::sur_written(); }
void two_readers() { cli_test::agr_written(true); }
void before_after() { cli_test::agr_written(false); }
void cohort_strata() { cli_test::str_written(true); }
void case_control_strata() { cli_test::str_written(false); }
void multiple_regression() { cli_test::mlr_written(); }

// The keys that print every view in the order of the screen's view table: F4 and "n" (no more
// copies) on each view, then Esc.
const int f4 = key_f4, f5 = key_f5, f6 = key_f6, f7 = key_f7, f8 = key_f8;
std::vector<int> printing(std::vector<int> to_each_next_view) {
    std::vector<int> keys = {f4, 'n'};
    for (int key : to_each_next_view) keys.insert(keys.end(), {key, f4, 'n'});
    keys.push_back(key_esc);
    return keys;
}
const std::vector<int> percent_keys = printing({f5, f6, f7});             // counts, row %, column %, overall %
const std::vector<int> percent_estimates = printing({f5, f6, f7, f8});    // then the estimates
const std::vector<int> two_by_two_keys = printing({f5, f6, f7, f8, f6});  // effect measures, diagnostic test
const std::vector<int> one_key = printing({});
const std::vector<int> estimates_key = printing({f8});
const std::vector<int> regression_keys = printing({f8, f6});      // the report, the estimates, the plot
const std::vector<int> meta_keys = printing({key_f8, key_f9});    // the three reports, random effects, the funnel plot
const std::vector<int> review_keys = printing({f6, f7, key_f9});  // pooled results, studies, forest plot, funnel plot
const std::vector<int> survival_keys = printing({f8, f6});        // Kaplan-Meier tables, estimates, plot
const std::vector<int> cohort_keys = printing({f6, f8});          // odds ratios, risk ratios, pooled results

const report_case cases[] = {
    {"TAB", table, biostat::table_results, percent_keys, nullptr},
    {"TAB", two_by_two, biostat::table_results, two_by_two_keys, " Sensitivity (exact)"},
    {"PRO", one_proportion, biostat::proportion_results, estimates_key, " Proportion (Wilson score)"},
    {"PRO", two_proportions, biostat::proportion_results, percent_estimates, " Risk ratio (Katz log)"},
    {"PRO", three_proportions, biostat::proportion_results, percent_estimates, " Proportion, # three (Wilson)"},
    {"MEA", one_mean, biostat::mean_results, estimates_key, " Mean (t)"},
    {"MEA", paired_means, biostat::mean_results, estimates_key, " Mean difference (paired t)"},
    {"MEA", unpaired_means, biostat::mean_results, estimates_key, " Difference of means (Welch)"},
    {"REG", regression, biostat::regression_results, regression_keys, " Slope b (t, n - 2 df)"},
    {"DCS", decision_set, decision::decision_results, one_key, nullptr},
    {"MET", meta_set, meta::meta_results, meta_keys, " Random effects (REML)"},
    {"MEC", standardized, meta::mec_results, review_keys, " REML, Hartung-Knapp limits"},
    {"MEG", hazard_ratios, meta::meg_results, review_keys, " Prediction interval"},
    {"MEG", differences, meta::meg_results, review_keys, " Random effects (REML)"},
    {"GRP", groups, biostat::grp_results, estimates_key, " Difference, Low, 5mg - Placebo (Tukey)"},
    {"SUR", survival, biostat::sur_results, survival_keys, " Log-rank chi-square = "},
    {"AGR", two_readers, biostat::agr_results, one_key, " Kappa, quadratic weights"},
    {"AGR", before_after, biostat::agr_results, one_key, " Odds ratio, matched pairs (exact)"},
    {"STR", cohort_strata, biostat::str_results, cohort_keys, " Risk difference (Mantel-Haenszel)"},
    {"STR", case_control_strata, biostat::str_results, estimates_key, " Odds ratio (conditional exact)"},
    {"MLR", multiple_regression, biostat::mlr_results, estimates_key, " b, cyl, n: four"},
};

// What F4 appends to PRINT.OUT from every view of data set 1 of the kind.
std::string printed_from_the_screen(const report_case& c) {
    memory_console_start();
    const store::data_kind& kind = *store::data_kind_named(c.kind);
    store::catalogue_table listed;
    EXPECT_TRUE(store::catalogue_table_load(kind.catalogue_file, listed));
    auto sets = std::make_unique<store::data_sets>();
    void* data = kind.data_in(*sets);
    EXPECT_EQ(kind.read(data, listed.records[0]), 0);
    for (int key : c.keys) memory_keys({key});
    c.results(data, listed.records[0]);
    EXPECT_EQ(memory_keys_left(), 0) << "every key was read";
    return file_test::file_bytes("PRINT.OUT");
}

TEST(ReportCommand, EveryViewAsF4PrintsItInUtf8) {
    for (const report_case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + (c.estimates != nullptr ? c.estimates : ""));
        file_test::scratch_dir dir;
        memory_console_start();
        c.write();
        cli_test::run_result r = corvale(std::string("report ") + c.kind + " 1");
        ASSERT_EQ(r.status, 0) << r.err;
        // One line names the data set reported: its kind, its number and its title.
        EXPECT_EQ(r.err.rfind(std::string("corvale: ") + c.kind + " 1: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_EQ(r.out.find('\r'), std::string::npos);
        std::string printed = dates_out(as_written(printed_from_the_screen(c)));
        ASSERT_FALSE(printed.empty());
        std::string out = dates_out(r.out);
        if (std::string(c.kind) == "TAB") {
            // The table once, in counts, row and column percents, and its statistics once; then
            // the estimates as F4 prints them.
            auto count = [&](const std::string& what) {
                int n = 0;
                for (std::size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
                return n;
            };
            EXPECT_EQ(count("\nROW %"), 1) << out;
            EXPECT_EQ(count("\nCOLUMN %"), 1) << out;
            EXPECT_EQ(count("\nOVERALL %"), 0) << out;
            EXPECT_EQ(count(" Kruskal-Wallis h "), 1) << out;
            std::size_t estimates = out.find("\n" + report::estimate_heading() + "\n");
            if (estimates != std::string::npos) {
                std::string pages = out.substr(out.rfind("\n\nTable Analysis", estimates));
                EXPECT_EQ(printed.substr(printed.size() - pages.size()), pages);
            }
        } else {
            EXPECT_EQ(out, printed);
        }
        if (c.estimates == nullptr) {
            EXPECT_EQ(out.find(report::estimate_heading()), std::string::npos) << out;
            continue;
        }
        EXPECT_NE(out.find("\n" + report::estimate_heading() + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find("\n" + std::string(c.estimates)), std::string::npos) << out;
    }
}

TEST(ReportCommand, NamesBeyondAsciiComeOutAsUtf8) {
    file_test::scratch_dir dir;
    memory_console_start();
    cli_test::meta_written();
    std::string out = corvale("report MET 1").out;
    EXPECT_NE(out.find("Göteborg"), std::string::npos) << out;
    EXPECT_EQ(out.find("G\x94teborg"), std::string::npos) << "the code page 437 byte itself";
}

// The points of the R script beside this test, as the same decimal texts.
std::string regression_points() {
    std::string csv = "Dose,Response\n";
    for (int i = 0; i < 200; ++i) {
        int x = 1500 + (i * 37) % 400;
        int y = 8 * x - 6000 + (i * 53) % 1001 - 500;
        char line[64];
        std::snprintf(line, sizeof line, "%d.%d,%s%d.%02d\n", x / 10, x % 10, y < 0 ? "-" : "", std::abs(y) / 100,
                      std::abs(y) % 100);
        csv += line;
    }
    return csv;
}

// The numbers of the line that starts with label (after the label), each as its text.
std::vector<std::string> numbers_after(const std::string& out, const std::string& label) {
    std::size_t at = out.find("\n" + label);
    EXPECT_NE(at, std::string::npos) << label;
    if (at == std::string::npos) return {};
    std::string line = out.substr(at + 1 + label.size(), out.find('\n', at + 1) - at - 1 - label.size());
    std::vector<std::string> numbers;
    std::regex number("-?[0-9]+\\.?[0-9]*(e[-+][0-9]+)?");
    for (std::sregex_iterator k(line.begin(), line.end(), number), end; k != end; ++k) numbers.push_back(k->str());
    return numbers;
}

// The printed number equals R's value rounded to the printed digits.
void agrees(const std::string& printed, double r, const std::string& what) {
    std::size_t point = printed.find('.');
    int decimals = point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    EXPECT_LE(std::fabs(std::stod(printed) - r), 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9))
        << what << ": " << printed << " against R's " << r;
}

TEST(ReportCommand, TheImportedAmlDataAgreeWithRsSurvivalPackage) {
    const survival_reference::case_reference& aml = survival_reference::cases[0];
    ASSERT_STREQ(aml.name, "aml");
    file_test::scratch_dir dir;
    std::string csv = "Weeks,Relapse,Arm\n";
    for (int r = 0; r < aml.rows; ++r)
        csv += std::to_string(static_cast<int>(aml.data[r].time)) + "," + std::to_string(aml.data[r].event) + "," +
               (aml.data[r].group == 0 ? "Maintained" : "Control") + "\n";
    file_test::file_put("aml.csv", csv + "# survival at,12,24\n");
    ASSERT_EQ(corvale("import SUR aml.csv").status, 0);
    cli_test::run_result r = corvale("report SUR 1");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto& maintained = aml.group[0];
    const auto& control = aml.group[1];
    struct line_case {
        std::string label;
        std::vector<double> r;  // R's values in the order the line prints them
    } const lines[] = {
        {" Maintained ", {11, 7, 4, maintained.median, maintained.median_lower}},  // the upper limit is "-"
        {" Control    ", {12, 11, 1, control.median, control.median_lower, control.median_upper}},
        {" Median survival, Control", {control.median, control.median_lower, control.median_upper}},
        {" Survival at t = 12, Maintained",
         {maintained.at[1].survival, maintained.at[1].lower, maintained.at[1].upper}},
        {" Survival at t = 24, Control", {control.at[2].survival, control.at[2].lower, control.at[2].upper}},
        {" Log-rank chi-square = ", {aml.chi_square, aml.df, aml.p}},
        {" HR (Cox), Control vs Maintained", {control.hazard_ratio, control.lower, control.upper}},
        {" HR (O/E), Control vs Maintained", {aml.peto, aml.peto_lower, aml.peto_upper}},
        {"         23        7       1         0",
         {maintained.table[3].survival, maintained.table[3].se, maintained.table[3].lower, maintained.table[3].upper}},
    };
    for (const line_case& c : lines) {
        std::vector<std::string> printed = numbers_after(r.out, c.label);
        ASSERT_EQ(printed.size(), c.r.size()) << c.label << "\n" << r.out;
        for (std::size_t k = 0; k < printed.size(); ++k) agrees(printed[k], c.r[k], c.label);
    }
    // --csv: the estimate lines in full precision, the log-rank test with its statistic and df.
    cli_test::run_result rows_run = corvale("report SUR 1 --csv");
    ASSERT_EQ(rows_run.status, 0) << rows_run.err;
    const std::string section =
        "Kaplan-Meier Survival: Time Weeks, event Relapse (1 = event, 0 = censored), groups Arm";
    std::string log_rank;
    std::istringstream in(rows_run.out);
    int rows = -1;  // the header
    for (std::string row; std::getline(in, row); ++rows)
        if (row.find("Log-rank") != std::string::npos) log_rank = row;
    EXPECT_EQ(rows, 2 + 4 + 1 + 2) << rows_run.out;  // medians, survival at 2 times, log-rank, HR (Cox), HR (O/E)
    ASSERT_NE(log_rank.find("\"" + section + "\""), std::string::npos) << log_rank;
    std::vector<double> cells;  // the last three: statistic, df and P
    std::size_t end = log_rank.size();
    for (int k = 0; k < 3; ++k) {
        std::size_t comma = log_rank.rfind(',', end - 1);
        cells.insert(cells.begin(), std::stod(log_rank.substr(comma + 1, end - comma - 1)));
        end = comma;
    }
    EXPECT_NEAR(cells[0], aml.chi_square, 1e-12 * aml.chi_square);
    EXPECT_EQ(cells[1], aml.df);
    EXPECT_NEAR(cells[2], aml.p, 5e-6 * aml.p);  // chi_square_p's accuracy
}

// R's mtcars as write.csv writes it, row names and all, cyl as words.
const char* const mtcars_csv =
    "\"\",\"mpg\",\"wt\",\"hp\",\"cyl\",\"am\"\n"
    "\"Mazda RX4\",21,2.62,110,\"six\",1\n"
    "\"Mazda RX4 Wag\",21,2.875,110,\"six\",1\n"
    "\"Datsun 710\",22.8,2.32,93,\"four\",1\n"
    "\"Hornet 4 Drive\",21.4,3.215,110,\"six\",0\n"
    "\"Hornet Sportabout\",18.7,3.44,175,\"eight\",0\n"
    "\"Valiant\",18.1,3.46,105,\"six\",0\n"
    "\"Duster 360\",14.3,3.57,245,\"eight\",0\n"
    "\"Merc 240D\",24.4,3.19,62,\"four\",0\n"
    "\"Merc 230\",22.8,3.15,95,\"four\",0\n"
    "\"Merc 280\",19.2,3.44,123,\"six\",0\n"
    "\"Merc 280C\",17.8,3.44,123,\"six\",0\n"
    "\"Merc 450SE\",16.4,4.07,180,\"eight\",0\n"
    "\"Merc 450SL\",17.3,3.73,180,\"eight\",0\n"
    "\"Merc 450SLC\",15.2,3.78,180,\"eight\",0\n"
    "\"Cadillac Fleetwood\",10.4,5.25,205,\"eight\",0\n"
    "\"Lincoln Continental\",10.4,5.424,215,\"eight\",0\n"
    "\"Chrysler Imperial\",14.7,5.345,230,\"eight\",0\n"
    "\"Fiat 128\",32.4,2.2,66,\"four\",1\n"
    "\"Honda Civic\",30.4,1.615,52,\"four\",1\n"
    "\"Toyota Corolla\",33.9,1.835,65,\"four\",1\n"
    "\"Toyota Corona\",21.5,2.465,97,\"four\",0\n"
    "\"Dodge Challenger\",15.5,3.52,150,\"eight\",0\n"
    "\"AMC Javelin\",15.2,3.435,150,\"eight\",0\n"
    "\"Camaro Z28\",13.3,3.84,245,\"eight\",0\n"
    "\"Pontiac Firebird\",19.2,3.845,175,\"eight\",0\n"
    "\"Fiat X1-9\",27.3,1.935,66,\"four\",1\n"
    "\"Porsche 914-2\",26,2.14,91,\"four\",1\n"
    "\"Lotus Europa\",30.4,1.513,113,\"four\",1\n"
    "\"Ford Pantera L\",15.8,3.17,264,\"eight\",1\n"
    "\"Ferrari Dino\",19.7,2.77,175,\"six\",1\n"
    "\"Maserati Bora\",15,3.57,335,\"eight\",1\n"
    "\"Volvo 142E\",21.4,2.78,109,\"four\",1\n";

// Imported with its row names left out, reported with --csv: each coefficient with its t limits,
// the model's F and the measures of fit in full precision, against lm() in the reference script.
TEST(ReportCommand, MtcarsImportedFromRAgreeWithRsLmInFullPrecision) {
    const multiple_regression_reference::linear_case* mt = nullptr;
    for (const auto& c : multiple_regression_reference::linear_cases)
        if (std::string(c.name).rfind("mtcars, cyl in the order of its rows", 0) == 0) mt = &c;
    ASSERT_NE(mt, nullptr);
    file_test::scratch_dir dir;
    file_test::file_put("mtcars.csv", mtcars_csv);
    cli_test::run_result imported = corvale("import MLR mtcars.csv");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err,
              "corvale: mtcars.csv: the first column has no header: it is taken as row names and left out\n");
    cli_test::run_result r = corvale("report MLR 1 --csv");
    ASSERT_EQ(r.status, 0) << r.err;
    store::csv_document rows;
    store::csv_error error;
    ASSERT_TRUE(store::csv_parse(r.out, rows, error)) << error.what;
    ASSERT_EQ(rows.records.size(), 1 + 6 + 4u) << r.out;  // the header, the coefficients, F and three measures
    auto cell = [&](std::size_t row, std::size_t column) {
        const std::string& text = rows.records[row].fields[column].text;
        return text.empty() ? NAN : std::stod(text);
    };
    const char* labels[] = {"Intercept", "b, wt", "b, hp", "b, cyl: four", "b, cyl: eight", "b, am"};
    for (std::size_t k = 0; k < 6; ++k) {
        const auto& want = mt->coefficients[k];
        SCOPED_TRACE(labels[k]);
        EXPECT_EQ(rows.records[k + 1].fields[0].text,
                  "Multiple/Logistic Regression: Linear regression of mpg on 4 predictors");
        EXPECT_EQ(rows.records[k + 1].fields[1].text, labels[k]);
        double t_se = want.upper - want.estimate;  // the t limits carry the quantile's 1e-6
        EXPECT_NEAR(cell(k + 1, 2), want.estimate, 1e-9 * std::fabs(want.estimate));
        EXPECT_NEAR(cell(k + 1, 3), want.lower, 1e-9 * std::fabs(want.estimate) + 1e-6 * t_se);
        EXPECT_NEAR(cell(k + 1, 4), want.upper, 1e-9 * std::fabs(want.estimate) + 1e-6 * t_se);
    }
    EXPECT_EQ(rows.records[7].fields[1].text, "Model F = 33.571 on 5 and 26 df");
    EXPECT_NEAR(cell(7, 5), mt->f, 1e-9 * mt->f);
    EXPECT_NEAR(cell(7, 7), mt->f_p, 1e-5 * mt->f_p);  // the F tail's accuracy
    EXPECT_NEAR(cell(8, 2), mt->r_squared, 1e-9);
    EXPECT_NEAR(cell(9, 2), mt->adjusted_r_squared, 1e-9);
    EXPECT_NEAR(cell(10, 2), mt->residual_sd, 1e-9 * mt->residual_sd);
}

TEST(ReportCommand, TwoHundredImportedPointsAgreeWithRsLm) {
    namespace ref = report_reference;
    file_test::scratch_dir dir;
    file_test::file_put("dose.csv", regression_points());
    ASSERT_EQ(corvale("import REG dose.csv").status, 0);
    cli_test::run_result r = corvale("report REG 1");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(numbers_after(r.out, " Number of observations            n  =")[0], "200");
    struct line {
        const char* label;
        double value;
    } lines[] = {
        {" Intercept of regression line      a  =", ref::a},
        {" Standard error of intercept    SE{a} =", ref::se_a},
        {" Slope of regression line          b  =", ref::b},
        {" Standard error of slope        SE{b} =", ref::se_b},
        {" Standard error of estimate     SE{Y} =", ref::se_y},
        {" Correlation coefficient           r  =", ref::r},
        {" Test for slope [Ho: b=0]          P  =", ref::p},
        {" Proportion of variance explained  r² =", ref::r * ref::r},
    };
    for (const line& l : lines) {
        std::vector<std::string> n = numbers_after(r.out, l.label);
        ASSERT_EQ(n.size(), 1u) << l.label;
        agrees(n[0], l.value, l.label);
    }
    struct estimate {
        const char* label;
        double value;
        const double* limits;
    } estimates[] = {
        {" Intercept a (t, n - 2 df)", ref::a, ref::a_limits},
        {" Slope b (t, n - 2 df)", ref::b, ref::b_limits},
        {" Correlation r (Fisher z)", ref::r, ref::r_limits},
    };
    for (const estimate& e : estimates) {
        std::vector<std::string> n = numbers_after(r.out, e.label);
        ASSERT_EQ(n.size(), 3u) << e.label;
        agrees(n[0], e.value, e.label);
        agrees(n[1], e.limits[0], e.label);
        agrees(n[2], e.limits[1], e.label);
    }
}

}  // namespace

// --csv: every estimate and test line as a row with its numbers in full precision, the page it is
// on as its section; the same numbers as the text report prints, to its digits.
TEST(ReportCommand, CsvGivesEveryEstimateAndTestLineWithItsNumbers) {
    file_test::scratch_dir dir;
    memory_console_start();
    two_by_two();
    cli_test::run_result text = corvale("report TAB 1");
    cli_test::run_result r = corvale("report TAB 1 --csv");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "section,label,estimate,lower,upper,statistic,df,p");
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    // 8 effect lines (two risks, risk ratio and difference, number needed, three odds ratios) and
    // the 10 lines of the diagnostic test.
    ASSERT_EQ(rows.size(), 18u) << r.out;
    EXPECT_NE(rows[0].find("Table Analysis: Row 1 "), std::string::npos) << rows[0];
    EXPECT_NE(rows[10].find("Table Analysis: Test positive: row 1 "), std::string::npos) << rows[10];
    // The Woolf odds ratio: its cells, and the numbers the text prints for it, rounded.
    std::string woolf;
    for (const std::string& row : rows)
        if (row.find(",Odds ratio (Woolf log),") != std::string::npos) woolf = row;
    ASSERT_FALSE(woolf.empty()) << r.out;
    std::vector<std::string> cells;
    std::stringstream split(woolf.substr(woolf.find(",Odds ratio (Woolf log),") + 24));
    for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
    ASSERT_GE(cells.size(), 3u) << woolf;
    std::vector<std::string> printed = numbers_after(text.out, " Odds ratio (Woolf log)");
    ASSERT_EQ(printed.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_GT(cells[k].size(), 10u) << "full precision: " << cells[k];
        agrees(printed[k], std::stod(cells[k]), "Woolf odds ratio");
    }
}

// --csv of several groups: each mean, the four tests with their statistics (a chi-square's df, no
// df for F, which has two) and Tukey's pairs, under the section of their page.
TEST(ReportCommand, CsvOfSeveralGroupsHasEveryLineUnderItsPage) {
    file_test::scratch_dir dir;
    memory_console_start();
    cli_test::groups_written();
    cli_test::run_result r = corvale("report GRP 1 --csv");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    ASSERT_EQ(rows.size(), 1u + 4 + 4 + 2 * 6) << r.out;  // the header, 4 means, 4 tests, 6 pairs
    const std::string means = "\"Groups: ANOVA: Variable: SBP; 4 groups, 14 values\",";
    EXPECT_EQ(rows[1].rfind(means + "\"Mean, Placebo (t)\",123.25,106.344626866", 0), 0u) << rows[1];
    EXPECT_EQ(rows[5].rfind(means + "One-way ANOVA F = 0.409 on 3 and 10 df,,,,0.409364194", 0), 0u) << rows[5];
    EXPECT_NE(rows[5].find(",,0.749791659"), std::string::npos) << "no df, then P: " << rows[5];
    EXPECT_EQ(rows[7].rfind(means + "Kruskal-Wallis chi-square = 1.973 on 3 df,,,,1.973333333", 0), 0u) << rows[7];
    EXPECT_NE(rows[7].find(",3,0.577959994"), std::string::npos) << "its df, then P: " << rows[7];
    EXPECT_EQ(rows[9].rfind("Groups: Tukey's honestly significant differences,\"Difference, Low, 5mg - Placebo "
                            "(Tukey)\",17999929.8166",
                            0),
              0u)
        << rows[9];
    EXPECT_NE(rows[10].find(",\"Tukey, Low, 5mg vs Placebo\",,,,,,0.831432553"), std::string::npos) << rows[10];
}

namespace {

// The numbers of a line of a report, in order.
std::vector<double> numbers_in(const std::string& line) {
    std::vector<double> numbers;
    for (const char* p = line.c_str(); *p != '\0';) {
        char* end = nullptr;
        double x = (*p == '-' || (*p >= '0' && *p <= '9')) ? std::strtod(p, &end) : 0;
        if (end != nullptr && end != p) {
            numbers.push_back(x);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

// The lines of the pooled view of a report, from the fixed effect to the line before a blank one.
std::vector<std::string> pooled_lines(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t at = report.find(" Fixed effect");
    while (at != std::string::npos && at < report.size() && report[at] != '\n') {
        std::size_t end = report.find('\n', at);
        lines.push_back(report.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Means of 1e300 pool to a Q beyond double precision on any scale: the report says that the
// values are out of range, never that there is one study; means of 1e150 pool on scaled values
// as the same studies in units 1e150 smaller do.
TEST(ReportCommand, PoolingOfHugeValuesSaysTheyAreOutOfRangeOrPoolsThemScaled) {
    file_test::scratch_dir dir;
    const std::string header =
        "study,patients treated,mean treated,SD treated,patients control,mean control,SD control\n";
    file_test::file_put("huge.csv", header + "A,20,1e300,1,22,0,1\nB,20,2e300,1,22,0,1\nC,30,1.5e300,2,30,0,2\n");
    file_test::file_put("large.csv", header +
                                         "A,20,1e150,1e149,22,0,1e149\nB,20,2e150,2e149,22,0,1e149\nC,30,1.5e150,"
                                         "2e149,30,0,2e149\n");
    file_test::file_put("plain.csv", header + "A,20,1,0.1,22,0,0.1\nB,20,2,0.2,22,0,0.1\nC,30,1.5,0.2,30,0,0.2\n");
    for (const char* file : {"huge.csv", "large.csv", "plain.csv"})
        ASSERT_EQ(corvale(std::string("import MEC ") + file).status, 0) << file;

    std::vector<std::string> huge = pooled_lines(corvale("report MEC 1").out);
    ASSERT_EQ(huge.size(), 8u);
    for (const std::string& line : huge)
        EXPECT_NE(line.find("not computed: the values are out of range"), std::string::npos) << line;

    std::vector<std::string> large = pooled_lines(corvale("report MEC 2").out);
    std::vector<std::string> plain = pooled_lines(corvale("report MEC 3").out);
    ASSERT_EQ(large.size(), plain.size());
    ASSERT_GT(plain.size(), 8u);
    for (std::size_t k = 0; k < plain.size(); ++k) {
        std::string label = plain[k].substr(0, 38);
        EXPECT_EQ(large[k].substr(0, 38), label);
        bool scaled = label.find("Heterogeneity") == std::string::npos && label.find("I\u00b2") == std::string::npos &&
                      label.find("Egger") == std::string::npos && label.find("(fewer") == std::string::npos &&
                      label.find("Test of overall effect") == std::string::npos;
        if (!scaled) {
            EXPECT_EQ(large[k], plain[k]) << "Q, I\u00b2, the tests and Egger's test do not change with the scale";
            continue;
        }
        std::vector<double> big = numbers_in(large[k].substr(38)), small = numbers_in(plain[k].substr(38));
        ASSERT_EQ(big.size(), small.size()) << large[k] << "\n" << plain[k];
        double unit = label.find("tau") != std::string::npos ? 1e300 : 1e150;
        for (std::size_t i = 0; i < big.size(); ++i)
            EXPECT_NEAR(big[i] / unit, small[i], 5e-4 * std::fabs(small[i])) << large[k] << "\n" << plain[k];
    }
}

}  // namespace
