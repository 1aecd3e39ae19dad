// Whole reports, as `corvale report` and F4 write them (every view of the results in turn), of the
// largest data set each kind accepts: a 2 x 2 table of 10 / 99999 / 99999 / 99999 and of 99999 in
// every cell, a 5 x 5 table of 99999s, five proportions of 99999 / 99999, two groups of 200 means
// (independent and paired), 200 regression points, 15 two-by-two studies of 99999 patients, and
// 30 studies of means and of published estimates, five groups of 1,000 values, 2,000 patients with
// two tests, five groups of rates of 9,999,999 events. Each must take at most 50 ms.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "report/biostat_views.h"
#include "report/grp_report.h"
#include "report/meta_report.h"
#include "report/rate_report.h"
#include "report/report_sinks.h"
#include "report/review_view.h"
#include "report/roc_report.h"
#include "store/missing_values.h"

namespace {

// A name padded with blanks to the stored width (the names here are shorter).
void named(char* field, std::string name) {
    // The resize also cuts a name that is too long, so exactly name_width characters are copied
    // whatever the caller passes. copy writes no terminator, hence the explicit one after it:
    // field must have room for name_width + 1 characters.
    name.resize(store::name_width, ' ');
    name.copy(field, store::name_width);
    field[store::name_width] = '\0';
}

// Builds a size x size table whose top left cell is first and whose other used cells are rest. The
// counts are stored column by column with a fixed stride, so table_of(2, 10, 99999) puts 10 at
// index 0 and 99999 at 1, counts_per_column and counts_per_column + 1. Cells beyond size keep what
// table_data_clear gave them.
store::table_data table_of(int size, std::int32_t first, std::int32_t rest) {
    store::table_data t;
    store::table_data_clear(t);
    t.rows = t.columns = size;
    for (int r = 0; r < size; ++r) {
        named(t.row_names[r], "Row " + std::to_string(r + 1));
        for (int c = 0; c < size; ++c) t.counts[store::counts_per_column * c + r] = r == 0 && c == 0 ? first : rest;
    }
    for (int c = 0; c < size; ++c) named(t.column_names[c], "Col " + std::to_string(c + 1));
    return t;
}

}  // namespace

int main() {
    // The reports go to the null device, so the figures cover computing and formatting the text
    // but no disk. Failure to open it exits with 2, which keeps it apart from the 1 of a missed
    // target.
    std::FILE* nowhere = std::fopen("/dev/null", "wb");
    if (nowhere == nullptr) return 2;
    report::report_target target;
    const report::sink out = report::file_sink(target, nowhere);
    struct figure {
        const char* what;
        std::function<void()> run;
    };
    // The figures are collected first and run only in the loop at the end. Their lambdas hold
    // references or pointers to the data sets, so each set must stay alive and in place until that
    // loop is done.
    std::vector<figure> figures;

    auto small = std::make_unique<store::table_data>(table_of(2, 10, 99999));
    auto full = std::make_unique<store::table_data>(table_of(2, 99999, 99999));
    auto five = std::make_unique<store::table_data>(table_of(5, 99999, 99999));
    figures.push_back({"TAB 2 x 2 of 10 / 99999 / 99999 / 99999", [&] { report::table_reports(out, *small); }});
    figures.push_back({"TAB 2 x 2 of 99999 in every cell", [&] { report::table_reports(out, *full); }});
    figures.push_back({"TAB 5 x 5 of 99999 in every cell", [&] { report::table_reports(out, *five); }});

    auto proportions = std::make_unique<store::proportion_data>();
    store::proportion_data_clear(*proportions);
    proportions->groups = 5;
    for (int g = 0; g < 5; ++g) {
        named(proportions->group_names[g], "Group " + std::to_string(g + 1));
        // Each group takes one column, the events first and the group's total below them. The
        // first group is 99999 of 99999, a proportion of exactly 1, and the fifth is 99995 of
        // 99999, so the groups are not identical.
        proportions->counts[store::counts_per_column * g] = 99999 - g;
        proportions->counts[store::counts_per_column * g + 1] = 99999;
    }
    figures.push_back({"PRO 5 groups of 99999 / 99999", [&] { report::proportion_reports(out, *proportions); }});
    // The copy keeps the names and counts of groups 3 to 5 in its arrays; only the group count is
    // lowered to 2.
    auto two = std::make_unique<store::proportion_data>(*proportions);
    two->groups = 2;
    figures.push_back({"PRO 2 groups of 99999 / 99999", [&] { report::proportion_reports(out, *two); }});

    std::vector<std::unique_ptr<store::mean_data>> mean_sets;
    for (int paired = 0; paired < 2; ++paired) {
        // The reference means is good only until the next emplace_back, which may move the
        // unique_ptrs to new storage. The data sets themselves stay where they are on the heap,
        // which is why the lambda below captures the plain pointer m by value and not means.
        auto& means = mean_sets.emplace_back(std::make_unique<store::mean_data>());
        store::mean_data_clear(*means);
        means->groups = 2;
        means->paired = paired;
        for (int r = 0; r < store::points_per_column; ++r) {
            // fmod spreads the values without a random generator, so each run times the same data.
            // Row 4 gives 29.24 mod 23 = 6.24, stored as 106.24. The first column stays in 100 to
            // 123 and the second in 104 to 123, so the two groups overlap.
            means->values[r] = 100 + std::fmod(r * 7.31, 23.0);
            means->values[store::points_per_column + r] = 104 + std::fmod(r * 3.17, 19.0);
        }
        means->count1 = means->count2 = store::points_per_column;
        const store::mean_data* m = means.get();
        figures.push_back(
            {paired ? "MEA 200 pairs" : "MEA 2 groups of 200", [&out, m] { report::mean_reports(out, *m); }});
    }

    auto points = std::make_unique<store::regression_data>();
    store::regression_data_clear(*points);
    for (int r = 0; r < store::points_per_column; ++r) {
        points->points[r] = r * 0.5;
        points->points[store::points_per_column + r] = 3 + 0.8 * r * 0.5 + std::fmod(r * 1.7, 5.0);
    }
    points->count = store::points_per_column;
    figures.push_back({"REG 200 points", [&] { report::regression_reports(out, *points); }});

    auto meta = std::make_unique<store::meta_data>();
    meta->studies = store::meta_studies;
    for (int i = 0; i < meta->studies; ++i) {
        named(meta->study_names[i], "Study " + std::to_string(i + 1));
        named(meta->subgroup_names[i], i % 3 == 0 ? "Older" : "Younger");
        // The treated events start lower but grow faster than the control events: 500 against 700
        // at i = 0, 1055 against 1045 at i = 15. The studies therefore disagree on the direction
        // of the effect from there on.
        meta->counts[i][store::events_treated] = 500 + 37 * i;
        meta->counts[i][store::patients_treated] = 99999;
        meta->counts[i][store::events_control] = 700 + 23 * i;
        meta->counts[i][store::patients_control] = 99999;
    }
    figures.push_back({"MET 100 studies of 99999 patients a group", [&] { report::meta_reports(out, *meta); }});

    auto mec = std::make_unique<store::mec_data>();
    auto meg = std::make_unique<store::meg_data>();
    mec->head.studies = meg->head.studies = store::meta_studies;
    meg->head.kind = 1;
    for (int i = 0; i < store::meta_studies; ++i) {
        named(mec->head.study_names[i], "Trial " + std::to_string(i + 1));
        named(meg->head.study_names[i], "Trial " + std::to_string(i + 1));
        named(mec->head.subgroup_names[i], i % 2 == 0 ? "Short" : "Long");
        named(meg->head.subgroup_names[i], i % 2 == 0 ? "Short" : "Long");
        // The first mean rises by 0.1 a study and the second falls by 0.02, so their difference
        // runs from -1 at i = 0 through zero between i = 8 and i = 9.
        mec->study[i] = {40 + i, 12.0 + 0.1 * i, 3.0 + 0.05 * i, 42 + i, 13.0 - 0.02 * i, 3.2};
        double hr = 0.7 + 0.01 * i;
        // Limits at 0.8 times and 1 / 0.8 times the estimate lie at equal distances from it on the
        // log scale. At i = 0 this stores 0.7 with 0.56 and 0.875.
        meg->study[i] = {hr, hr * 0.8, hr / 0.8};
    }
    figures.push_back({"MEC 100 studies in two subgroups", [&] { report::mec_reports(out, *mec); }});
    figures.push_back({"MEG 100 studies in two subgroups", [&] { report::meg_reports(out, *meg); }});

    auto groups = std::make_unique<store::grp_data>();
    store::grp_data_clear(*groups);
    groups->groups = store::grp_groups_most;
    for (int g = 0; g < store::grp_groups_most; ++g) {
        named(groups->group_names[g], "Group " + std::to_string(g + 1));
        // Adding g before the remainder shifts the sequence for each group, so the groups share
        // the range 100 to 123 without holding the same values row by row.
        for (int r = 0; r < store::grp_values_most; ++r)
            store::grp_value(*groups, g, r) = 100 + std::fmod(r * 7.31 + g, 23.0);
    }
    figures.push_back({"GRP 5 groups of 1000", [&] { report::grp_reports(out, *groups); }});

    auto roc = std::make_unique<store::roc_data>();
    store::roc_data_clear(*roc);
    roc->tests = 2;
    for (int r = 0; r < store::roc_patients_most; ++r) {
        // Column 0 holds the status, 1 for each third patient, and columns 1 and 2 hold the tests.
        // The ill get 4 or 3 added to values that spread over 23 or 19, so ill and well overlap on
        // both tests.
        roc->cells[store::roc_cell_at(0, r)] = r % 3 == 0 ? 1 : 0;
        roc->cells[store::roc_cell_at(1, r)] = std::fmod(r * 7.31, 23.0) + 4 * (r % 3 == 0);
        roc->cells[store::roc_cell_at(2, r)] = std::fmod(r * 3.17, 19.0) + 3 * (r % 3 == 0);
    }
    figures.push_back({"ROC 2000 patients, two tests", [&] { report::roc_reports(out, *roc); }});

    auto rates = std::make_unique<store::rate_data>();
    store::rate_data_clear(*rates);
    rates->groups = store::rate_groups_most;
    for (int g = 0; g < store::rate_groups_most; ++g) {
        named(rates->group_names[g], "Group " + std::to_string(g + 1));
        // The events fall by 1000 a group, from 9999999 to 9995999 at g = 4, while the time stays
        // the same, so the rates are close to 0.001 and differ slightly.
        rates->cells[store::rate_events_at(g)] = 9999999 - 1000 * g;
        rates->cells[store::rate_time_at(g)] = 9999999999.0;
    }
    figures.push_back({"RAT 5 groups of 9999999 events", [&] { report::rate_reports(out, *rates); }});

    bool over = false;
    for (const figure& f : figures) {
        double ms = bench::milliseconds_per_call(f.run);
        bool missed = ms > 50.0;
        // A missed target is remembered but does not end the loop, so the remaining figures are
        // still printed before the exit code tells of it.
        over = over || missed;
        std::printf("%-46s %9.3f ms  (target 50 ms)%s\n", f.what, ms, missed ? "  OVER" : "");
    }
    // The stream may be closed only here, since the reports run in the loop above write to it.
    std::fclose(nowhere);
    return over ? 1 : 0;
}
