// The survival analysis against R's survival package on the cases written by
// tests/stats/reference/make_survival.R: the data sets aml, lung and veteran and small constructed
// ones (ties, medians at 0.5 or never reached, one group, groups without events or with few).
// The Kaplan-Meier values, the log-rank sums and Peto's ratio are exact but for rounding
// (1e-12 relative); the P value is as good as chi_square_p (5e-6 relative); the Cox estimates
// stop by coxph's rule (a change of 1e-9 relative in the log likelihood) after the same Newton
// steps as coxph's, so they agree but for rounding too (1e-11 relative, for sums in another order).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "stats/survival.h"
#include "tests/stats/survival_reference.h"

namespace {

using stats::hazard_ratio_status;
using survival_reference::case_reference;

// Puts analyze_survival through two kinds of checks: its numbers against the stored reference
// cases, and properties that need no reference, such as a curve that follows its own table,
// indifference to row order and the naming of faulty input. analysis_of turns a case into a call,
// and expect_close compares the real numbers, matching NaN and infinity by kind because no
// distance to them can be measured. The tests share just the constant cases and compute their own
// analyses, so they may run in any order. Sizes are asserted before loops index by them, which
// keeps a wrong result from being read past its end.
void expect_close(double got, double want, double relative, const char* what) {
    // A comparison with NaN is false, so EXPECT_NEAR would fail even when both sides are NaN; this
    // branch has to come first.
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << what << ": " << got << " where R has NA";
    } else if (std::isinf(want)) {
        // Infinity minus infinity is NaN, so a tolerance is no use here; equality also checks the
        // sign.
        EXPECT_EQ(got, want) << what;
    } else {
        // The 1e-300 keeps the bound above zero when want or relative is 0, yet far below any
        // rounding error: with want 0, a got of 1e-17 still fails.
        EXPECT_NEAR(got, want, relative * std::fabs(want) + 1e-300) << what;
    }
}

// c.times is the length of c.reporting, so entry i of a group's at answers reporting time i.
stats::survival_analysis analysis_of(const case_reference& c) {
    return stats::analyze_survival(std::span(c.data, c.rows), c.groups, std::span(c.reporting, c.times));
}

TEST(Survival, KaplanMeierTablesMediansAndSurvivalAtTimesAgreeWithSurvfit) {
    for (const case_reference& c : survival_reference::cases) {
        SCOPED_TRACE(c.name);
        stats::survival_analysis a = analysis_of(c);
        // A refused input ends the whole test here, before any group is read.
        ASSERT_EQ(a.check.input, stats::survival_input::ok);
        for (int g = 0; g < c.groups; ++g) {
            SCOPED_TRACE(g);
            const auto& want = c.group[g];
            const stats::survival_group& got = a.group[g];
            EXPECT_EQ(got.km.n, want.n);
            EXPECT_EQ(got.km.events, want.events);
            EXPECT_EQ(got.km.censored, want.censored);
            // Four events are flagged as few and five are not; a group without events is flagged
            // too.
            EXPECT_EQ(got.few_events, want.events < 5);
            // The loop below runs to the reference's row count, so a shorter table has to stop the
            // test first.
            ASSERT_EQ(got.km.table.size(), static_cast<std::size_t>(want.table_rows));
            for (int i = 0; i < want.table_rows; ++i) {
                SCOPED_TRACE(i);
                const stats::km_row& r = got.km.table[i];
                const auto& w = want.table[i];
                // Times and counts must match exactly; the tolerance is for the computed columns
                // alone.
                EXPECT_EQ(r.time, w.time);
                EXPECT_EQ(r.at_risk, w.at_risk);
                EXPECT_EQ(r.events, w.events);
                EXPECT_EQ(r.censored, w.censored);
                expect_close(r.survival, w.survival, 1e-12, "survival");
                expect_close(r.se, w.se, 1e-12, "se");
                expect_close(r.lower, w.lower, 1e-12, "lower");
                expect_close(r.upper, w.upper, 1e-12, "upper");
            }
            // With a relative tolerance of 0 the median and its limits must be the very same
            // times, while one that is never reached goes through the NaN branch.
            expect_close(got.median.estimate, want.median, 0, "median");
            expect_close(got.median.lower, want.median_lower, 0, "median LCL");
            expect_close(got.median.upper, want.median_upper, 0, "median UCL");
            for (int i = 0; i < c.times; ++i) {
                SCOPED_TRACE(c.reporting[i]);
                const stats::survival_at& s = got.at[i];
                const auto& w = want.at[i];
                EXPECT_EQ(s.time, w.time);
                EXPECT_EQ(s.at_risk, w.at_risk);
                expect_close(s.survival, w.survival, 1e-12, "survival at t");
                expect_close(s.se, w.se, 1e-12, "se at t");
                expect_close(s.lower, w.lower, 1e-12, "lower at t");
                expect_close(s.upper, w.upper, 1e-12, "upper at t");
            }
        }
    }
}

TEST(Survival, LogRankAndHazardRatiosAgreeWithSurvdiffAndCoxph) {
    for (const case_reference& c : survival_reference::cases) {
        SCOPED_TRACE(c.name);
        stats::survival_analysis a = analysis_of(c);
        // One flag of the reference serves both assertions: the Cox fit is expected in exactly the
        // cases that have a log-rank test.
        ASSERT_EQ(a.log_rank.computed, c.log_rank);
        ASSERT_EQ(a.cox.computed, c.log_rank);
        if (!c.log_rank) {
            // Without a test the results must be NaN rather than a leftover 0, which could be read
            // as a real statistic. The rest of the loop is then skipped, as there is nothing to
            // compare.
            EXPECT_TRUE(std::isnan(a.log_rank.test.statistic));
            EXPECT_TRUE(std::isnan(a.log_rank.peto_hazard_ratio.estimate));
            continue;
        }
        expect_close(a.log_rank.test.statistic, c.chi_square, 1e-12, "chi-square");
        EXPECT_EQ(a.log_rank.test.df, c.df);
        expect_close(a.log_rank.test.p, c.p, 5e-6, "P");
        expect_close(a.log_rank.peto_hazard_ratio.estimate, c.peto, 1e-12, "Peto HR");
        expect_close(a.log_rank.peto_hazard_ratio.lower, c.peto_lower, 1e-12, "Peto lower");
        expect_close(a.log_rank.peto_hazard_ratio.upper, c.peto_upper, 1e-12, "Peto upper");
        EXPECT_TRUE(a.cox.converged);
        expect_close(a.cox.log_likelihood_null, c.log_likelihood_null, 1e-12, "null log likelihood");
        expect_close(a.cox.log_likelihood, c.log_likelihood, 1e-12, "log likelihood");
        for (int g = 0; g < c.groups; ++g) {
            SCOPED_TRACE(g);
            const auto& want = c.group[g];
            // Observed events are whole numbers, so no tolerance is given.
            expect_close(a.log_rank.observed[g], want.observed, 0, "O");
            expect_close(a.log_rank.expected[g], want.expected, 1e-12, "E");
            // The bound is scaled by the group's own variance on the diagonal. Scaled by the entry
            // itself it would shrink to nothing wherever a covariance is zero.
            for (int h = 0; h < c.groups; ++h)
                EXPECT_NEAR(a.log_rank.variance[g][h], c.variance[g][h], 1e-12 * c.variance[g][g]) << h;
            const stats::cox_group& cox = a.cox.group[g];
            // The status says whether an estimate exists. The three comparisons below need no
            // branch on it, since expect_close accepts NaN or infinity just where the reference
            // has it.
            EXPECT_EQ(cox.status, want.cox);
            expect_close(cox.hazard_ratio.estimate, want.hazard_ratio, 1e-11, "HR");
            expect_close(cox.hazard_ratio.lower, want.lower, 1e-11, "HR lower");
            expect_close(cox.hazard_ratio.upper, want.upper, 1e-11, "HR upper");
        }
    }
}

// The step curve and the censorings a figure draws: from (0, 1) a corner at each event time at
// the table's survival, one more at the last time when it is a censoring after the last event,
// and each censoring time once with its count and the curve's level there.
TEST(Survival, CurveAndCensoringMarksFollowTheTable) {
    for (const case_reference& c : survival_reference::cases) {
        SCOPED_TRACE(c.name);
        stats::survival_analysis a = analysis_of(c);
        for (int g = 0; g < c.groups; ++g) {
            SCOPED_TRACE(g);
            const stats::kaplan_meier& km = a.group[g].km;
            // The last time of the group, event or censoring, is taken from the raw rows, so the
            // curve's end is checked independently of the table.
            double last = 0;
            for (int i = 0; i < c.rows; ++i)
                if (c.data[i].group == g) last = std::max(last, c.data[i].time);
            // A group without events has an empty table; 0 then stands for the curve's start, and
            // any later censoring counts as a tail.
            double last_event = km.table.empty() ? 0 : km.table.back().time;
            // The comparison is strict: a censoring tied with the last event adds no corner.
            // Events at 3 and 5 with a last censoring at 8 give 2 + 1 + 1 = 4 points; with the
            // last censoring at 5 they give 3.
            std::size_t tail = last > last_event ? 1 : 0;
            ASSERT_EQ(km.curve.size(), km.table.size() + 1 + tail);
            EXPECT_EQ(km.curve[0].time, 0);
            EXPECT_EQ(km.curve[0].survival, 1);
            // The curve is one ahead of the table because point 0 is the start at (0, 1).
            for (std::size_t i = 0; i < km.table.size(); ++i) {
                EXPECT_EQ(km.curve[i + 1].time, km.table[i].time);
                EXPECT_EQ(km.curve[i + 1].survival, km.table[i].survival);
            }
            if (tail) {
                EXPECT_EQ(km.curve.back().time, last);
                // Censoring does not lower the curve, so the tail repeats the level before it. A
                // tail means at least two points, so size() - 2 is a valid index.
                EXPECT_EQ(km.curve.back().survival, km.curve[km.curve.size() - 2].survival);
            }
            int marked = 0;
            for (std::size_t i = 0; i < km.marks.size(); ++i) {
                const stats::censor_mark& m = km.marks[i];
                if (i > 0) {
                    // Strictly increasing times show both that the marks are sorted and that tied
                    // censorings share one mark.
                    EXPECT_LT(km.marks[i - 1].time, m.time);
                }
                // Counted again from the rows; each comparison adds 1 for a censored row of this
                // group at exactly the mark's time.
                int censored_here = 0;
                for (int r = 0; r < c.rows; ++r)
                    censored_here += c.data[r].group == g && c.data[r].time == m.time && c.data[r].event == 0;
                EXPECT_EQ(m.count, censored_here) << m.time;
                marked += m.count;
                // Finds the first point later than the mark, so the one before it holds the level
                // in force. With points at 0, 3 and 5, a mark at 3 finds 5 and steps back to 3,
                // the level after that event's drop. Stepping back is valid because the curve
                // starts at 0 and negative times are refused.
                auto level = std::upper_bound(km.curve.begin(), km.curve.end(), m.time,
                                              [](double t, const stats::curve_point& p) { return t < p.time; });
                EXPECT_EQ(m.survival, (level - 1)->survival) << m.time;
            }
            // The loop above checks only marks that exist; the total shows that no censoring was
            // left without one.
            EXPECT_EQ(marked, c.group[g].censored);
        }
    }
}

// The same rows in another order (ties among them too) give the same numbers.
TEST(Survival, TheOrderOfTheRowsDoesNotMatter) {
    for (const case_reference& c : survival_reference::cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the reference rows are constant and have to stay in order for the other
        // tests.
        std::vector<stats::survival_row> reversed(c.data, c.data + c.rows);
        std::reverse(reversed.begin(), reversed.end());
        stats::survival_analysis a = analysis_of(c);
        stats::survival_analysis b = stats::analyze_survival(reversed, c.groups, std::span(c.reporting, c.times));
        for (int g = 0; g < c.groups; ++g) {
            ASSERT_EQ(a.group[g].km.table.size(), b.group[g].km.table.size());
            for (std::size_t i = 0; i < a.group[g].km.table.size(); ++i) {
                EXPECT_EQ(a.group[g].km.table[i].censored, b.group[g].km.table[i].censored);
                // Exact equality: the order of tied rows may not change even the last bit of the
                // survival.
                EXPECT_EQ(a.group[g].km.table[i].survival, b.group[g].km.table[i].survival);
            }
            // The Cox and log-rank results get a small tolerance, since reversed rows may be
            // summed in another order. The unreversed result takes the place of the reference, so
            // NaN must appear in both or neither.
            expect_close(b.cox.group[g].hazard_ratio.estimate, a.cox.group[g].hazard_ratio.estimate, 1e-12, "HR");
        }
        expect_close(b.log_rank.test.statistic, a.log_rank.test.statistic, 1e-12, "chi-square");
    }
}

// A group with no rows: no estimates of its own, left out of the log-rank test as survdiff
// leaves out a group with nothing expected, and no hazard ratio; the other groups' numbers are
// those of the data without it.
TEST(Survival, AnEmptyGroupLeavesTheOthersAsTheyWere) {
    const case_reference& lung = survival_reference::cases[1];
    // The case is picked by position; if the cases are rearranged, this stops the test instead of
    // letting it run on other data.
    ASSERT_STREQ(lung.name, "lung_sex");
    std::vector<stats::survival_row> rows(lung.data, lung.data + lung.rows);
    // The second group's rows move from 1 to 2, so its results in a.group[2] are compared with
    // two's group 1 below.
    for (stats::survival_row& r : rows) r.group = r.group == 0 ? 0 : 2;  // group 1 empty
    const double times[] = {0, 365};
    stats::survival_analysis a = stats::analyze_survival(rows, 3, times);
    stats::survival_analysis two = analysis_of(lung);
    ASSERT_EQ(a.check.input, stats::survival_input::ok);
    EXPECT_EQ(a.group[1].km.n, 0);
    EXPECT_TRUE(a.group[1].km.table.empty());
    EXPECT_TRUE(a.group[1].few_events);
    EXPECT_TRUE(std::isnan(a.group[1].median.estimate));
    EXPECT_EQ(a.group[1].at[1].at_risk, 0);
    EXPECT_TRUE(std::isnan(a.group[1].at[1].survival));
    ASSERT_TRUE(a.log_rank.computed);
    // Only groups that take part count: three less the empty one leaves two, hence 1 degree of
    // freedom.
    EXPECT_EQ(a.log_rank.test.df, 1);
    EXPECT_DOUBLE_EQ(a.log_rank.test.statistic, two.log_rank.test.statistic);
    EXPECT_EQ(a.log_rank.expected[1], 0);
    EXPECT_TRUE(std::isnan(a.log_rank.peto_hazard_ratio.estimate));  // three groups
    EXPECT_EQ(a.cox.group[1].status, hazard_ratio_status::no_subjects);
    EXPECT_TRUE(std::isnan(a.cox.group[1].hazard_ratio.estimate));
    EXPECT_EQ(a.cox.group[2].status, hazard_ratio_status::estimated);
    EXPECT_NEAR(a.cox.group[2].hazard_ratio.estimate, two.cox.group[1].hazard_ratio.estimate, 1e-12);
    EXPECT_NEAR(a.cox.group[2].hazard_ratio.upper, two.cox.group[1].hazard_ratio.upper, 1e-12);
}

TEST(Survival, FaultyInputIsNamedWithItsRow) {
    const stats::survival_row good[] = {{1, 1, 0}, {2, 0, 1}, {3, 1, 1}};
    const double no_times[1] = {};
    // Six times, one more than is accepted: the first case passes with five of them and a later
    // one is refused for using all six.
    const double times[] = {1, 2, 3, 4, 5, 6};
    const double nan = std::nan("");
    struct {
        stats::survival_row change;  // put in place of the second row
        int groups;
        std::size_t times;
        // Replaces the first reporting time; it is seen only when times is above 0.
        double first_time;
        stats::survival_input fault;
        // The faulty row, or the faulty reporting time, counted from 0; -1 when the input is good
        // or the fault is a count and not a single entry.
        int index;
    } cases[] = {
        {{2, 0, 1}, 2, 5, 1, stats::survival_input::ok, -1},
        {{-1, 0, 1}, 2, 0, 1, stats::survival_input::bad_time, 1},
        {{nan, 0, 1}, 2, 0, 1, stats::survival_input::bad_time, 1},
        {{INFINITY, 0, 1}, 2, 0, 1, stats::survival_input::bad_time, 1},
        {{2, 2, 1}, 2, 0, 1, stats::survival_input::bad_event, 1},
        {{2, 0, 2}, 2, 0, 1, stats::survival_input::bad_group, 1},
        {{2, 0, -1}, 2, 0, 1, stats::survival_input::bad_group, 1},
        {{2, 0, 1}, 0, 0, 1, stats::survival_input::bad_group_count, -1},
        {{2, 0, 1}, 6, 0, 1, stats::survival_input::bad_group_count, -1},
        {{2, 0, 1}, 2, 6, 1, stats::survival_input::bad_time_count, -1},
        {{2, 0, 1}, 2, 1, -0.5, stats::survival_input::bad_reporting_time, 0},
        {{2, 0, 1}, 2, 1, nan, stats::survival_input::bad_reporting_time, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        // The changed row sits in the middle, so an index of 1 cannot be mistaken for a default of
        // 0 or for the last row.
        stats::survival_row rows[] = {good[0], c.change, good[2]};
        double asked[6];
        std::copy(times, times + 6, asked);
        asked[0] = c.first_time;
        stats::survival_analysis a = stats::analyze_survival(rows, c.groups, std::span(asked, c.times));
        EXPECT_EQ(a.check.input, c.fault);
        EXPECT_EQ(a.check.index, c.index);
        // A refused input reports 0 groups, so a caller looping over the groups visits none.
        EXPECT_EQ(a.groups, c.fault == stats::survival_input::ok ? c.groups : 0);
    }
    // A valid group count and no reporting times leave the missing rows as the only fault.
    stats::survival_analysis none = stats::analyze_survival({}, 1, std::span(no_times, 0));
    EXPECT_EQ(none.check.input, stats::survival_input::no_rows);
}

}  // namespace
