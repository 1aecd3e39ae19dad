// The survival report's lines against R's survival package: every case written by
// tests/stats/reference/make_survival.R (aml, lung, veteran and the constructed ones) entered as a
// data set, each printed number R's value rounded by the report's number rules, in its place;
// the layout of the aml report line for line; the warnings; and data that cannot be analysed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "report/estimate_line.h"
#include "report/report_sink.h"
#include "report/sur_report.h"
#include "store/missing_values.h"
#include "store/sur_data.h"
#include "tests/stats/survival_reference.h"

namespace {

using survival_reference::case_reference;

// Writes a name in the fixed form of the data set's fields: 10 characters, padded with blanks,
// then a terminator, so the field must have room for 11 bytes. A shorter text keeps its trailing
// blanks and a longer one is cut at 10 without notice. Two group names that differ only after the
// tenth character would therefore become the same group.
void set_name(char* field, const std::string& text) {
    std::memset(field, ' ', 10);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), 10));
    field[10] = '\0';
}

// Gives the same name to the data and to the expected lines: data_of enters it in each row, and
// the tests build their expected text from it. The index g counts from 0 but the names from 1, so
// g = 0 is "Group 1". The names for aml fit the 10 characters of a field, which is why the second
// is already cut to "Nonmaintai".
std::string group_name(const case_reference& c, int g) {
    if (std::strcmp(c.name, "aml") == 0) return g == 0 ? "Maintained" : "Nonmaintai";
    return "Group " + std::to_string(g + 1);
}

// Enters a reference case as a user's data set would hold it. The set is cleared first, because
// only the title, the names, the case's reporting times and its rows are written here. Whatever
// lies beyond them, such as the reporting times the case does not use, stays as sur_data_clear
// left it.
std::unique_ptr<store::sur_data> data_of(const case_reference& c) {
    auto set = std::make_unique<store::sur_data>();
    store::sur_data_clear(*set);
    // The copy brings no terminator with it, so what follows the title in its field is what the
    // clearing put there.
    std::memcpy(set->title, c.name, std::strlen(c.name));
    set_name(set->time_name, "Weeks");
    set_name(set->event_name, "Relapse");
    set_name(set->group_name, "Arm");
    for (int k = 0; k < c.times; ++k) set->times[k] = c.reporting[k];
    for (int r = 0; r < c.rows; ++r) {
        set->time[r] = c.data[r].time;
        set->event[r] = static_cast<std::int8_t>(c.data[r].event);
        set_name(set->group[r], group_name(c, c.data[r].group));
    }
    return set;
}

// The words of a line, split at blanks.
std::vector<std::string> words(const std::string& line) {
    // Reading with >> skips runs of blanks, so lines compared through words() must agree in their
    // values and order but not in their column positions. The positions are held by the aml test,
    // which compares whole lines.
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Expected numbers pass through the report's own rounding, so the comparison with R tests the
// values and their places. The rounding itself is pinned by the literal numbers in the aml test.
std::string n(double v) { return report::estimate_number(v); }

// Walks through the report body with one index, at, that moves past each line as it is accounted
// for. A line too many or too few shifts what follows and shows up as a mismatch or in the final
// size check.
TEST(SurvivalReport, EveryNumberIsRsRoundedInItsPlace) {
    for (const case_reference& c : survival_reference::cases) {
        SCOPED_TRACE(c.name);
        auto set = data_of(c);
        report::sur_analysis a;
        report::sur_analyse(*set, a);
        // An ASSERT leaves the whole test, so a case that fails here also keeps the later cases
        // from running. The indexing below would have nothing valid to read.
        ASSERT_TRUE(a.check.complete());
        ASSERT_EQ(a.groups, c.groups);  // the groups of the cases come in the order of their first rows

        // The groups table, then each group's Kaplan-Meier table.
        std::vector<std::string> body = report::sur_table_lines(a).body;
        // Three lines stand before the first group's row, and each group has one row, so this size
        // makes body[at] valid throughout the first loop.
        ASSERT_GE(body.size(), static_cast<std::size_t>(3 + c.groups));
        EXPECT_EQ(body[1], " Kaplan-Meier survival");
        std::size_t at = 3;
        for (int g = 0; g < c.groups; ++g, ++at) {
            const auto& w = c.group[g];
            // The name is split like the printed row: "Group 1" gives the two words "Group" and
            // "1", and a comparison with the unsplit name would fail.
            std::vector<std::string> want = words(group_name(c, g));
            for (const std::string& s : {std::to_string(w.n), std::to_string(w.events), std::to_string(w.censored),
                                         n(w.median), n(w.median_lower), std::string("to"), n(w.median_upper)})
                want.push_back(s);
            EXPECT_EQ(words(body[at]), want) << body[at];
        }
        for (int g = 0; g < c.groups; ++g) {
            const auto& w = c.group[g];
            ASSERT_LT(at + 1, body.size());
            // At this point body[at] is the blank line before the table and body[at + 1] its
            // title. The step of 2 below passes both.
            EXPECT_EQ(body[at + 1], " Kaplan-Meier table, " + group_name(c, g));
            at += 2;
            // A group without events has one sentence in place of the headings and rows, so the
            // index moves by one line and the next group's table follows.
            if (w.table_rows == 0) {
                EXPECT_EQ(body[at++], " No events: the survival stays at 1.");
                continue;
            }
            at += 2;  // the two heading lines
            for (int i = 0; i < w.table_rows; ++i, ++at) {
                const auto& r = w.table[i];
                ASSERT_LT(at, body.size());
                // The counts are cast to int so that they are spelled as whole numbers, the way
                // the table prints them.
                std::vector<std::string> want = {store::sur_time_text(r.time),
                                                 std::to_string(static_cast<int>(r.at_risk)),
                                                 std::to_string(static_cast<int>(r.events)),
                                                 std::to_string(static_cast<int>(r.censored)),
                                                 n(r.survival),
                                                 n(r.se),
                                                 n(r.lower),
                                                 n(r.upper)};
                EXPECT_EQ(words(body[at]), want) << body[at];
            }
        }
        // Nothing may follow the last table.
        EXPECT_EQ(at, body.size());

        // The estimate lines in their order.
        body = report::sur_estimate_lines(a).body;
        // The expected lines are collected in the order of the view: medians, survival at the
        // reporting times, then the comparisons between groups. Whatever the body holds after them
        // is taken as warnings.
        std::vector<std::string> want;
        for (int g = 0; g < c.groups; ++g) {
            const auto& w = c.group[g];
            want.push_back(report::estimate_line("Median survival, " + group_name(c, g),
                                                 {w.median, w.median_lower, w.median_upper}));
        }
        // Time is the outer loop, so the groups stand next to each other at one time before the
        // next time begins.
        for (int k = 0; k < c.times; ++k)
            for (int g = 0; g < c.groups; ++g) {
                const auto& t = c.group[g].at[k];
                want.push_back(report::estimate_line(
                    "Survival at t = " + store::sur_time_text(c.reporting[k]) + ", " + group_name(c, g),
                    {t.survival, t.lower, t.upper}));
            }
        // A single group has nothing to be compared with, so these lines are expected from two
        // groups on. Group 0 is the reference of each ratio, which is why the Cox loop starts at
        // 1.
        if (c.groups >= 2) {
            want.push_back(report::test_line(" Log-rank chi-square = " + report::statistic_number(c.chi_square, 3) +
                                                 " on " + report::df_number(c.df) + " df",
                                             c.p));
            for (int g = 1; g < c.groups; ++g) {
                const auto& w = c.group[g];
                want.push_back(report::estimate_line("HR (Cox), " + group_name(c, g) + " vs " + group_name(c, 0),
                                                     {w.hazard_ratio, w.lower, w.upper}));
            }
            // The O/E ratio is expected for exactly two groups, while the Cox ratios are given for
            // each further group.
            if (c.groups == 2)
                want.push_back(report::estimate_line("HR (O/E), " + group_name(c, 1) + " vs " + group_name(c, 0),
                                                     {c.peto, c.peto_lower, c.peto_upper}));
        }
        // Needed before the loop and before notes is cut from the body: with fewer lines the
        // iterator below would start beyond the end.
        ASSERT_GE(body.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(body[k], want[k]);

        // Then the warnings: a group with fewer than 5 events, or none; a ratio without a value.
        std::vector<std::string> notes(body.begin() + static_cast<long>(want.size()), body.end());
        // Counts the warnings without looking at their texts, which the last test of the file
        // compares. A group with no events also has fewer than 5 and adds one, not two. A later
        // group whose ratio was not estimated adds a further one, so a group can add two.
        std::size_t expected_notes = 0;
        for (int g = 0; g < c.groups; ++g) {
            expected_notes += c.group[g].events < 5;
            if (g > 0 && c.group[g].cox != survival_reference::status::estimated) ++expected_notes;
        }
        EXPECT_EQ(notes.size(), expected_notes);
    }
}

// Prints a view into text, as the command line's sink would (lines ended by "\n").
std::string printed(const report::view_lines& view) {
    std::string text;
    // The lambda captures nothing: the string travels as an untyped pointer and is cast back on
    // each call. The date is a constant, so the text does not depend on the day of the run.
    report::sink out{[](void* t, std::string_view s) { static_cast<std::string*>(t)->append(s); }, &text, false,
                     "Mon Jan  4 06:24:52 2027", nullptr};
    report::sur_view_report(out, view);
    return text;
}

TEST(SurvivalReport, TheAmlReportLineForLine) {
    const case_reference& aml = survival_reference::cases[0];
    // The case is picked by its position, so this stops the test with a clear message if the order
    // of the cases changes.
    ASSERT_STREQ(aml.name, "aml");
    auto set = data_of(aml);
    // The reporting times of the case are altered after data_of: one is made missing and the first
    // becomes 12.5, a time between events. Survival keeps the level of the last event before it,
    // so the line expected at 12.5 repeats the values of the row at 9 weeks: 0.9091, with limits
    // 0.5081 and 0.9867.
    set->times[4] = store::missing_real();
    set->times[0] = 12.5;
    report::sur_analysis a;
    report::sur_analyse(*set, a);
    //                        0         1         2         3         4         5         6         7
    //                        01234567890123456789012345678901234567890123456789012345678901234567890123456789
    const std::string head =
        "aml\n"
        " Time Weeks, event Relapse (1 = event, 0 = censored), groups Arm\n"
        "\n"
        " Kaplan-Meier survival\n"
        " Group          n  Events  Censored        Median   95% confidence limits\n"
        " Maintained    11       7         4         31.00       13.00 to          -\n"
        " Nonmaintai    12      11         1         23.00       5.000 to      33.00\n"
        "\n"
        " Kaplan-Meier table, Maintained\n"
        "                                                         95% confidence limits\n"
        "       Time  At risk  Events  Censored  Survival        SE     Lower     Upper\n"
        "          9       11       1         0    0.9091   0.08668    0.5081    0.9867\n";
    // Compares the beginning of the view up to the first row of the first table, blanks included.
    EXPECT_EQ(printed(report::sur_table_lines(a)).substr(0, head.size()), head);
    std::string estimates = printed(report::sur_estimate_lines(a));
    EXPECT_NE(estimates.find("\n                                         Estimate   95% confidence limits\n"
                             " Median survival, Maintained                31.00       13.00 to          -\n"),
              std::string::npos)
        << estimates;
    // The line ends on both sides make the search match a whole line, so a shifted column or an
    // extra character fails.
    EXPECT_NE(estimates.find("\n Survival at t = 12.5, Maintained          0.9091      0.5081 to     0.9867\n"),
              std::string::npos)
        << estimates;
    EXPECT_NE(estimates.find("\n Log-rank chi-square = 3.396 on 1 df               P = 0.0653\n"
                             " HR (Cox), Nonmaintai vs Maintained         2.498      0.9159 to      6.813\n"
                             " HR (O/E), Nonmaintai vs Maintained         2.511      0.9432 to      6.684\n"),
              std::string::npos)
        << estimates;
    std::vector<std::string> plot = report::sur_plot_lines(a).body;
    ASSERT_EQ(plot.size(), 20u);
    EXPECT_EQ(plot[19], "      * Maintained  o Nonmaintai  + censored");
    EXPECT_EQ(plot[18].substr(plot[18].size() - 3), "175");  // 161 weeks the longest
}

TEST(SurvivalReport, TheKaplanMeierViewInPagesOfTheScreen) {
    const case_reference& lung = survival_reference::cases[1];
    ASSERT_STREQ(lung.name, "lung_sex");
    auto set = data_of(lung);
    report::sur_analysis a;
    report::sur_analyse(*set, a);
    std::vector<std::string> body = report::sur_table_lines(a).body;
    // The page height of 19 is the limit checked for each page below.
    std::vector<std::vector<std::string>> pages = report::sur_table_pages(a, 19);
    ASSERT_GT(pages.size(), 5u);
    // Every line of the view once, in order, on pages of at most 19 lines; a table that goes on
    // is headed again by its title and its two heading lines, and no later page begins blank.
    std::vector<std::string> shown;
    // Undoes the paging: what a page break added is dropped and what it took away is put back, so
    // the result can be compared with the unpaged body.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string>& page = pages[p];
        EXPECT_LE(page.size(), 19u) << p;
        std::size_t from = 0;
        if (p > 0) {
            ASSERT_FALSE(page.empty());
            EXPECT_NE(page[0], "") << p;
            if (page[0].find(", continued") != std::string::npos) {
                EXPECT_TRUE(page[0] == " Kaplan-Meier table, Group 1, continued" ||
                            page[0] == " Kaplan-Meier table, Group 2, continued")
                    << page[0];
                EXPECT_EQ(page[2], body[8]);  // the column headings
                from = 3;
            } else {
                shown.push_back("");  // the blank line before a table that starts the page
            }
        }
        shown.insert(shown.end(), page.begin() + static_cast<long>(from), page.end());
    }
    // One comparison shows that no line was lost, doubled or moved by the paging.
    EXPECT_EQ(shown, body);
}

TEST(SurvivalReport, WarningsAndDataThatCannotBeAnalysed) {
    auto set = std::make_unique<store::sur_data>();
    store::sur_data_clear(*set);
    // A reference without events: its curve stays at 1 and the ratio to it is infinite.
    const char* groups[] = {"Reference", "Treatment"};
    const double times[] = {3, 5, 6, 2, 4, 7, 8, 9};
    const int events[] = {0, 0, 0, 1, 1, 1, 0, 1};
    // Rows 0 to 2 form the reference, with no events, and rows 3 to 7 the treatment, with events
    // 1, 1, 1, 0, 1. Its 4 events are just below the 5 at which the warning stops.
    for (int r = 0; r < 8; ++r) {
        set->time[r] = times[r];
        set->event[r] = static_cast<std::int8_t>(events[r]);
        set_name(set->group[r], groups[r < 3 ? 0 : 1]);
    }
    // Far beyond the last time, 9, so the reference's line shows its survival still at 1, without
    // limits.
    set->times[0] = 99999.5;
    report::sur_analysis a;
    report::sur_analyse(*set, a);
    std::vector<std::string> body = report::sur_estimate_lines(a).body;
    ASSERT_GE(body.size(), 9u);
    EXPECT_EQ(body[2], report::estimate_line("Survival at t = 99999.5, Reference", {1, NAN, NAN}));
    EXPECT_EQ(body[5], " HR (Cox), Treatment vs Reference        infinity           - to          -");
    std::vector<std::string> notes(body.begin() + 7, body.end());
    const std::vector<std::string> want = {
        " No events in Reference: its survival stays at 1.",
        " Only 4 events in Treatment: its estimates are imprecise.",
        " Reference has no events where Treatment has: HR (Cox) infinity, no limits.",
    };
    EXPECT_EQ(notes, want);

    // A row left incomplete: every view says why there is no analysis.
    set->event[6] = store::missing_code;
    // The same result object is used again, so values of the earlier complete analysis would show
    // up below if they were not replaced.
    report::sur_analyse(*set, a);
    for (const report::view_lines& v :
         {report::sur_table_lines(a), report::sur_estimate_lines(a), report::sur_plot_lines(a)}) {
        // The whole body is compared, so no part of a table may follow the message. Rows are
        // numbered from 1 there: index 6 is row 7.
        EXPECT_EQ(v.body, std::vector<std::string>(
                              {"", " These data cannot be analysed: row 7: a time, an event and a group are needed."}));
    }
    store::sur_data_clear(*set);
    report::sur_analyse(*set, a);
    EXPECT_EQ(report::sur_table_lines(a).body[1], " These data cannot be analysed: there are no rows.");
}

}  // namespace
