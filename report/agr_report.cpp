// The agreement report: the table of paired ratings in counts, then the estimate lines. A value
// that does not exist prints as "-" with its reason, in the label where it fits and otherwise in
// the place of the limits (estimates) or after the P (tests).
#include "report/agr_report.h"

#include <cmath>

#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/result_rows.h"
#include "report/table_report.h"

namespace report {
namespace {

constexpr const char* analysis = "Agreement, paired tables";
constexpr const char* no_discordant = "no discordant pairs";

std::string chi_square_label(const char* name, const stats::test_result& t) {
    return std::string(" ") + name + " = " + statistic_number(t.statistic, 3) + " on " + df_number(t.df) + " df";
}

// A test line, or when there is no test its label with "= -" and the reason after the P.
std::string chi_square_line(const char* name, const stats::test_result& t, bool exists, const char* reason) {
    if (exists) return test_line(chi_square_label(name, t), t);
    return missing_test_line(std::string(" ") + name + " = -", reason);
}

std::string kappa_line(const char* label, const stats::kappa_estimate& k) {
    if (!std::isnan(k.value)) return estimate_line(label, k.limits);
    return missing_line(label, "one category only");
}

void mcnemar_lines(estimate_text& t, const stats::mcnemar_result& m) {
    bool tested = m.status != stats::mcnemar_status::no_discordant;
    t.push_back(chi_square_line("McNemar chi-square", m.chi_square, tested, no_discordant));
    t.push_back(chi_square_line("McNemar chi-square (corrected)", m.corrected, tested, no_discordant));
    t.push_back(test_line(" McNemar exact (binomial)", m.exact_p));
    t.push_back(test_line(" McNemar mid-P", m.mid_p));
    const char* odds_ratio = "Odds ratio, matched pairs (exact)";
    t.push_back(tested ? estimate_line(odds_ratio, m.odds_ratio) : missing_line(odds_ratio, no_discordant));
    t.push_back(estimate_line("Difference in proportions (Newcombe)", m.difference));
    if (m.status == stats::mcnemar_status::few_discordant)
        t.push_back(note_line(" Fewer than 10 discordant pairs: read the exact P rather than the chi-square."));
}

void symmetry_lines(estimate_text& t, const stats::symmetry_test& b) {
    t.push_back(chi_square_line("Bowker symmetry chi-square", b.test, b.exists, no_discordant));
    if (!b.exists || b.pairs_left_out == 0) return;
    // Built by appends, here and below: GCC 12 at -O2 takes a literal plus a string for an overlap
    // of the two (its bug 105329) and warns.
    std::string line = " ";
    line.append(std::to_string(b.pairs_left_out)).append(b.pairs_left_out == 1 ? " pair" : " pairs");
    line.append(" of cells off the diagonal left out of Bowker's test: both counts 0.");
    t.push_back(note_line(line));
}

// "Reader A (first rating)", or "the first rating" when the rating has no name.
std::string rating(const char* name, const char* which) {
    std::string text = stored_text(name), words;
    if (text.empty()) return words.append("the ").append(which).append(" rating");
    return words.append(text).append(" (").append(which).append(" rating)");
}

std::string compared_of(const store::agr_data& data) {
    std::string line = " Rows: ";
    line.append(rating(data.row_variable, "first"))
        .append("; columns: ")
        .append(rating(data.column_variable, "second"));
    return note_line(line);
}

}  // namespace

stats::paired_table agr_table_of(const store::agr_data& data) {
    stats::paired_table t{data.categories, {}};
    for (int r = 0; r < data.categories && r < stats::max_categories; ++r)
        for (int c = 0; c < data.categories && c < stats::max_categories; ++c)
            t.count[r][c] = store::agr_count(data, r, c);
    return t;
}

estimate_text agreement_lines(const stats::agreement_measures& m) {
    if (m.status == stats::agreement_status::bad_counts || m.status == stats::agreement_status::bad_size)
        return {note_line(" A count is negative or missing: no estimates.")};
    if (m.status == stats::agreement_status::empty) return {note_line(" The table holds no pairs: no estimates.")};
    estimate_text t;
    t.push_back(estimate_line("Observed agreement", m.observed));
    t.push_back(kappa_line("Kappa (Cohen)", m.kappa));
    if (m.two_by_two) mcnemar_lines(t, m.mcnemar);
    if (m.weighted) {
        t.push_back(kappa_line("Kappa, linear weights", m.linear));
        t.push_back(kappa_line("Kappa, quadratic weights", m.quadratic));
        symmetry_lines(t, m.bowker);
    }
    return t;
}

void agr_view(const sink& out, const store::agr_data& data) {
    // The lines are made first: the section named after them is theirs (report --csv).
    estimate_text lines = agreement_lines(stats::agreement_measures_of(agr_table_of(data)));
    record_section(std::string(analysis) + ":" + compared_of(data));
    heading(out, analysis);
    if (out.printing) date_line(out);
    page_line(out, note_line(stored_text(data.title)));
    page_line(out, compared_of(data));
    int k = data.categories;
    if (k < store::agr_categories_least || k > store::agr_categories_most) return;
    stats::count_matrix counts = {};
    const char* names[store::agr_categories_most];
    for (int r = 0; r < k; ++r) {
        names[r] = data.category_names[r];
        for (int c = 0; c < k; ++c) counts[r + 1][c + 1] = static_cast<float>(store::agr_count(data, r, c));
    }
    put(out, "\n");
    counts_table(out, counts, k, k, names, names);
    put(out, "\n");
    page_line(out, estimate_heading());
    for (const std::string& line : lines) page_line(out, line);
}

void agr_reports(const sink& out, const store::agr_data& data) { agr_view(out, data); }

}  // namespace report
