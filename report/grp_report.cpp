// The two views of several groups as text: the groups with their means and the four tests, and
// Tukey's differences.
#include "report/grp_report.h"

#include <cmath>
#include <string>

#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/line_text.h"
#include "report/named_label.h"
#include "report/result_rows.h"

namespace report {
namespace {

using stats::groups_status;

// The label columns of a test line: from column 0 up to the P at column 51.
constexpr std::size_t test_label_width = p_column - 1;

// A status of done has no reason and gives an empty text; with_reason and grp_mean_lines check for
// done before they ask for one.
std::string reason_of(groups_status s) {
    switch (s) {
    case groups_status::too_few_values: return "too few values";
    case groups_status::all_values_equal: return "all values are equal";
    case groups_status::no_variation_in_a_group: return "a group has no variation";
    case groups_status::no_variation_within_groups: return "no variation within groups";
    case groups_status::done: break;
    }
    return "";
}

// The label and "; reason" when both fit in width.
std::string with_reason(const std::string& label, groups_status s, std::size_t width) {
    if (s == groups_status::done) return label;
    // The reason goes in whole or not at all. " Welch ANOVA F = -; a group has no variation" takes
    // 44 characters and fits, while " Kruskal-Wallis chi-square = -; no variation within groups"
    // would take 58 and run into the P, so the label stands alone.
    std::string joined = label + "; " + reason_of(s);
    return joined.size() <= width ? joined : label;
}

// " <name> = <statistic> on <df> df", or " <name> = -; <reason>" where there is no statistic.
std::string test_label(const std::string& name, double statistic, const std::string& df, groups_status s) {
    // A NaN statistic, not the status, decides on the "-"; the status just supplies the reason.
    if (std::isnan(statistic)) return with_reason(" " + name + " = -", s, test_label_width);
    return " " + name + " = " + statistic_number(statistic, 3) + " on " + df + " df";
}

// The report's data keep F without a df: it has two, which the label shows.
std::string f_line(const std::string& name, const stats::groups_f_test& f, const std::string& df2) {
    // df2 arrives as text because the two ANOVAs format it differently. NaN stands in the df field
    // of the result, which has room for one df.
    return test_line(test_label(name, f.statistic, df_number(f.df1) + " and " + df2, f.status),
                     stats::test_result{f.statistic, std::nan(""), f.p});
}

// Unlike F this test has a single df, so its result is passed on whole, df included.
std::string chi_square_line(const std::string& name, const stats::groups_chi_square_test& c) {
    return test_line(test_label(name, c.test.statistic, df_number(c.test.df), c.status), c.test);
}

// Needs in.set, so grp_analyse must have run and its data must still exist.
std::string name_of(const grp_analysis& in, int g) { return stored_text(in.set->group_names[g]); }

// The groups' table: each name in full, n, mean and SD.
void groups_table(const sink& out, const grp_analysis& in) {
    constexpr std::size_t n_end = 20, mean_end = 34, sd_end = 48;
    std::string heading = " Group";
    put_right(heading, "n", n_end);
    put_right(heading, "Mean", mean_end);
    put_right(heading, "SD", sd_end);
    page_line(out, heading);
    // The index g names the same group in the summaries and in group_names, since grp_analyse
    // keeps a place for a group without values.
    for (std::size_t g = 0; g < in.results.summaries.size(); ++g) {
        const stats::group_summary& s = in.results.summaries[g];
        std::string line(1, ' ');
        line += name_of(in, static_cast<int>(g));
        // put_right writes over what the line already holds. A two-digit n starts at column 19, so
        // a name, which starts at column 1, has 18 columns before n would cover its end.
        put_right(line, std::to_string(static_cast<long>(s.n)), n_end);
        put_right(line, estimate_number(s.mean.estimate), mean_end);
        put_right(line, estimate_number(s.sd), sd_end);
        page_line(out, line);
    }
}

void page_top(const sink& out, const char* analysis, const grp_analysis& in) {
    heading(out, analysis);
    // The date line belongs to the printed page; the screen view goes straight from the heading to
    // the title.
    if (out.printing) date_line(out);
    page_line(out, note_line(stored_text(in.set->title)));
}

}  // namespace

void grp_analyse(const store::grp_data& data, grp_analysis& in) {
    // Just the pointer is kept, for the names and titles the views read later, so data must
    // outlive in.
    in.set = &data;
    // A group count outside the permitted range is taken as 0, which leaves values empty instead
    // of reading groups that the data cannot hold.
    int groups = data.groups >= store::grp_groups_least && data.groups <= store::grp_groups_most ? data.groups : 0;
    in.values.assign(static_cast<std::size_t>(groups), {});
    // One buffer of the largest size a group can have serves all groups in turn; the first n
    // entries are then copied into the group's own vector.
    std::vector<double> present(store::grp_values_most);
    for (int g = 0; g < groups; ++g) {
        int n = store::grp_values_of(data, g, present.data());
        in.values[static_cast<std::size_t>(g)].assign(present.begin(), present.begin() + n);
    }
    in.results = stats::analyse_groups(in.values);
}

estimate_text grp_mean_lines(const grp_analysis& in) {
    estimate_text t;
    const stats::groups_analysis& r = in.results;
    for (std::size_t g = 0; g < r.summaries.size(); ++g) {
        const stats::group_summary& s = r.summaries[g];
        std::string label = named_label("Mean, {} (t)", {name_of(in, static_cast<int>(g))});
        // On the line of one group's mean the reason concerns that group itself, so the shorter
        // "no variation" replaces the wording used for the tests.
        if (s.status == groups_status::no_variation_in_a_group) label = label_with_reason(label, "no variation");
        else if (s.status != groups_status::done) label = label_with_reason(label, reason_of(s.status));
        t.push_back(estimate_line(label, s.mean));
    }
    // The four tests follow the means in a fixed order, so five groups give nine lines.
    t.push_back(f_line("One-way ANOVA F", r.anova, df_number(r.anova.df2)));
    // Welch's denominator df is a fraction: always two decimals.
    t.push_back(f_line("Welch ANOVA F", r.welch, statistic_number(r.welch.df2, 2)));
    t.push_back(chi_square_line("Kruskal-Wallis chi-square", r.kruskal_wallis));
    t.push_back(chi_square_line("Bartlett chi-square", r.bartlett));
    return t;
}

estimate_text grp_tukey_lines(const grp_analysis& in) {
    estimate_text t;
    const stats::tukey_comparisons& tukey = in.results.tukey;
    // Without pairs the view still gets one line, which carries the reason.
    if (tukey.pairs.empty()) {
        t.push_back(note_line(" Tukey's differences: -; " + reason_of(tukey.status)));
        return t;
    }
    // Each pair gives two lines, the difference with its limits and then its P: five groups make
    // ten pairs and twenty lines.
    for (const stats::group_difference& d : tukey.pairs) {
        std::string later = name_of(in, d.later), earlier = name_of(in, d.earlier);
        t.push_back(estimate_line(named_label("Difference, {} - {} (Tukey)", {later, earlier}), d.difference));
        // The names are fitted to the space before the P. The label brings its own leading blank,
        // as test lines start with one.
        std::string label = named_label(" Tukey, {} vs {}", {later, earlier}, static_cast<int>(test_label_width));
        t.push_back(test_line(std::isnan(d.p) ? with_reason(label, tukey.status, test_label_width) : label, d.p));
    }
    return t;
}

void grp_means_view(const sink& out, const grp_analysis& in) {
    std::size_t total = 0;
    // Counts the values present, not the rows of the data. Groups of 5, 4 and 6 values under a
    // blank variable name give " Variable: Value; 3 groups, 15 values".
    for (const auto& v : in.values) total += v.size();
    std::string variable = stored_text(in.set->variable);
    std::string compared = " Variable: " + (variable.empty() ? "Value" : variable) + "; " +
                           std::to_string(in.values.size()) + " groups, " + std::to_string(total) + " values";
    estimate_text lines = grp_mean_lines(in);
    // compared starts with a blank, which here separates it from the colon and in the note line
    // below serves as the indent.
    record_section(std::string(grp_analysis_name) + ":" + compared);
    page_top(out, grp_analysis_name, in);
    page_line(out, note_line(compared));
    groups_table(out, in);
    page_line(out, "");
    page_line(out, estimate_heading());
    for (const std::string& line : lines) page_line(out, line);
}

void grp_tukey_view(const sink& out, const grp_analysis& in) {
    estimate_text lines = grp_tukey_lines(in);
    record_section(grp_tukey_name);
    page_top(out, grp_tukey_name, in);
    page_line(out, estimate_heading());
    for (const std::string& line : lines) page_line(out, line);
}

// The analysis is computed once and shared, so both views show results from the same values.
void grp_reports(const sink& out, const store::grp_data& data) {
    grp_analysis in;
    grp_analyse(data, in);
    grp_means_view(out, in);
    grp_tukey_view(out, in);
}

}  // namespace report
