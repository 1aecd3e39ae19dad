// Data sets written as the entry screens leave them, through the shell's and the modules' own
// writers, in the current directory: the starting point of the tests of export and import.
#pragma once
#include <cstring>
#include <memory>
#include <vector>

#include "store/agr_data.h"
#include "store/catalogue.h"
#include "store/decision_file.h"
#include "store/grp_data.h"
#include "store/mean_data.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/meta_data_file.h"
#include "store/mlr_data.h"
#include "store/proportion_data.h"
#include "store/regression_data.h"
#include "store/str_data.h"
#include "store/sur_data.h"
#include "store/table_data.h"
#include "store/widths.h"
#include "tests/decision/decision_fixture.h"

namespace cli_test {

// Text into a field of width characters, padded with blanks, as the text fields store it.
inline void put(char* field, const char* text, int width = 10) {
    std::memset(field, ' ', static_cast<std::size_t>(width));
    std::memcpy(field, text, std::strlen(text));
    field[width] = '\0';
}

// A catalogue record for the title, added to the catalogue; the data file is the caller's.
inline store::catalogue_record added(const char* catalogue, const char* title) {
    store::catalogue_record record;
    put(record.title, title, store::title_width);
    store::catalogue_add(catalogue, &record);
    return record;
}

inline void table_written() {
    store::table_data t;
    store::table_data_clear(t);
    put(t.title, "Smoking", store::title_width);
    t.rows = 3;
    t.columns = 2;
    put(t.row_variable, "Smoker");
    put(t.column_variable, "Cancer");
    const char* rows[] = {"Never", "Past, 5y", "Now \"Q\""};
    for (int r = 0; r < 3; ++r) put(t.row_names[r], rows[r]);
    put(t.column_names[0], "Yes");
    put(t.column_names[1], "No \xE1");  // a code page 437 letter beyond ASCII
    const int counts[3][2] = {{12, 188}, {30, 170}, {0, 99999}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) t.counts[10 * c + r] = counts[r][c];
    store::catalogue_record record = added("TAB.DAT", "Smoking");
    store::table_data_write(t, record);
}

inline void proportions_written(int groups) {
    store::proportion_data p;
    store::proportion_data_clear(p);
    put(p.title, "Cure", store::title_width);
    p.groups = groups;
    if (groups == 1) p.hypothetical_proportion = 0.35;
    put(p.event_name, "Cured");
    put(p.group_variable, "Drug");
    const char* names[] = {"Aspirin", " Placebo", "# three"};
    for (int g = 0; g < groups; ++g) {
        put(p.group_names[g], names[g]);
        p.counts[10 * g] = 7 + g;
        p.counts[10 * g + 1] = 13 * g;
    }
    store::catalogue_record record = added("PRO.DAT", "Cure");
    store::proportion_data_write(p, record);
}

// groups 1 (a hypothetical mean), or 2 paired or not; group 2 longer when not paired.
inline void means_written(int groups, bool paired) {
    store::mean_data m;
    store::mean_data_clear(m);
    put(m.title, "Weights", store::title_width);
    m.groups = groups;
    if (groups == 1) m.hypothetical_mean = 70.1;
    put(m.group_names[0], "Before");
    if (groups == 2) put(m.group_names[1], "After");
    if (groups == 2) put(m.paired_answer, paired ? "Yes" : "no");
    m.paired = paired ? 1 : 0;
    int count1 = 4, count2 = groups == 2 ? (paired ? 4 : 7) : 0;
    for (int r = 0; r < count1; ++r) m.values[r] = 60.0 + r / 3.0;
    for (int r = 0; r < count2; ++r) m.values[200 + r] = -1.5e-7 * (r + 1);
    m.count1 = static_cast<std::int16_t>(count1);
    m.count2 = static_cast<std::int16_t>(count2);
    store::catalogue_record record = added("MEA.DAT", "Weights");
    store::mean_data_write(m, record);
}

inline void regression_written(int points) {
    store::regression_data g;
    store::regression_data_clear(g);
    put(g.title, "Height", store::title_width);
    put(g.x_name, "Height");
    put(g.y_name, "Weight");
    for (int r = 0; r < points; ++r) {
        g.points[r] = 150 + 0.1 * r;
        g.points[200 + r] = 0.7 * g.points[r] - 40 + (r % 7) * 0.01;
    }
    g.count = static_cast<std::int16_t>(points);
    store::catalogue_record record = added("REG.DAT", "Height");
    store::regression_data_write(g, record);
}

// The worked example of the decision tests, under its title "Worked example".
inline void decision_written() {
    decision_test::worked_example();
    store::catalogue_record record = added("DCS.DAT", "Worked example");
    store::decision_data_write(decision_test::set, record);
}

inline void meta_written() {
    store::meta_data d;
    store::meta_data_clear(d);
    put(d.title, "Beta blockers", store::title_width);
    d.studies = 3;
    put(d.outcome_name, "Death");
    put(d.treatment_name, "Beta");
    put(d.control_name, "Placebo");
    const char* names[] = {"Norway", "BHAT 1982", "G\x94teborg"};  // o with diaeresis in code page 437
    const std::int32_t counts[3][4] = {{98, 945, 152, 939}, {138, 1916, 188, 1921}, {40, 698, 62, 697}};
    for (int s = 0; s < 3; ++s) {
        put(d.study_names[s], names[s]);
        for (int c = 0; c < 4; ++c) d.counts[s][c] = counts[s][c];
    }
    store::catalogue_record record = added("MET.DAT", "Beta blockers");
    store::meta_data_write(d, record);
}

// Three studies of means and SDs (standardized or not), one name beyond ASCII.
inline void mec_written(bool standardized) {
    store::mec_data d;
    store::mec_data_clear(d);
    const char* title = standardized ? "Acupuncture SMD" : "Acupuncture";
    put(d.title, title, store::title_width);
    d.head.studies = 3;
    d.head.kind = standardized ? 1 : 0;
    put(d.head.outcome_name, "Pain score");
    put(d.head.treatment_name, "Acupunct.");
    put(d.head.control_name, "Sham");
    const char* names[] = {"Vickers", "Haake, GER", "M\x81ller"};  // u with diaeresis in code page 437
    const store::mean_sd_record studies[] = {
        {201, 23.4, 11.2, 198, 27.1, 12.0}, {387, 41.25, 20.5, 380, 45.0, 21.75}, {2, -0.1, 1e-3, 40, 0.3, 0.25}};
    for (int s = 0; s < 3; ++s) {
        put(d.head.study_names[s], names[s]);
        d.study[s] = studies[s];
    }
    store::catalogue_record record = added("MEC.DAT", title);
    store::mec_data_write(d, record);
}

// Five published hazard ratios with their limits, or three differences.
inline void meg_written(bool ratios) {
    store::meg_data d;
    store::meg_data_clear(d);
    const char* title = ratios ? "Statins" : "Differences";
    put(d.title, title, store::title_width);
    d.head.kind = ratios ? 1 : 0;
    put(d.head.outcome_name, ratios ? "Hazard rat" : "Mean diff.");
    put(d.head.treatment_name, "Statin");
    put(d.head.control_name, "Placebo");
    const char* names[] = {"4S", "WOSCOPS", "CARE", "LIPID", "\"AF\", TEX"};
    const store::published_record hazards[] = {
        {0.70, 0.58, 0.85}, {0.69, 0.51, 0.92}, {0.76, 0.64, 0.91}, {0.78, 0.69, 0.87}, {0.63, 0.50, 0.79}};
    const store::published_record differences[] = {{-1.5, -3.25, 0.25}, {0.1, -0.5, 0.7}, {-2, -2, -0.001}};
    d.head.studies = ratios ? 5 : 3;
    for (int s = 0; s < d.head.studies; ++s) {
        put(d.head.study_names[s], names[s]);
        d.study[s] = ratios ? hazards[s] : differences[s];
    }
    store::catalogue_record record = added("MEG.DAT", title);
    store::meg_data_write(d, record);
}

// Twenty studies of 2 x 2 counts in two subgroups, the last in none: the second layout of the file.
inline void meta_subgroups_written() {
    store::meta_data d;
    store::meta_data_clear(d);
    put(d.title, "Subgroups", store::title_width);
    d.studies = 20;
    put(d.treatment_name, "Drug");
    put(d.control_name, "Placebo");
    for (int s = 0; s < 20; ++s) {
        put(d.study_names[s], ("S" + std::to_string(s + 1)).c_str());
        put(d.subgroup_names[s], s == 19 ? "" : s % 2 == 0 ? "Young" : "Old");
        const std::int32_t counts[4] = {5 + s, 100, 10 + s % 7, 100};
        for (int c = 0; c < 4; ++c) d.counts[s][c] = counts[c];
    }
    store::catalogue_record record = added("MET.DAT", "Subgroups");
    store::meta_data_write(d, record);
}

// Three published odds ratios, two of them in a subgroup.
inline void meg_subgroups_written() {
    store::meg_data d;
    store::meg_data_clear(d);
    put(d.title, "Subgroups", store::title_width);
    d.head.kind = 1;
    d.head.studies = 3;
    const char* names[] = {"A", "B", "C"};
    const char* subgroups[] = {"Men", "", "Men"};
    const store::published_record ratios[] = {{0.7, 0.5, 0.98}, {0.9, 0.6, 1.35}, {0.8, 0.7, 0.91}};
    for (int s = 0; s < 3; ++s) {
        put(d.head.study_names[s], names[s]);
        put(d.head.subgroup_names[s], subgroups[s]);
        d.study[s] = ratios[s];
    }
    store::catalogue_record record = added("MEG.DAT", "Subgroups");
    store::meg_data_write(d, record);
}

// Four groups of 3, 5, 2 and 4 values (one a third, one beyond ASCII in its name), variable SBP.
inline void groups_written() {
    auto d = std::make_unique<store::grp_data>();
    store::grp_data_clear(*d);
    put(d->title, "Blood pressure", store::title_width);
    d->groups = 4;
    put(d->variable, "SBP");
    const char* names[] = {"Placebo", "Low, 5mg", "High \x81", "Top"};  // u with diaeresis in code page 437
    const std::vector<std::vector<double>> values = {
        {120.5, 131, 118.25}, {125, 1.0 / 3, 140, 99999999, -9999999}, {110, 112.5}, {0.0001, 150, 151, 149}};
    for (int g = 0; g < 4; ++g) {
        put(d->group_names[g], names[g]);
        for (std::size_t r = 0; r < values[g].size(); ++r) store::grp_value(*d, g, static_cast<int>(r)) = values[g][r];
    }
    store::catalogue_record record = added("GRP.DAT", "Blood pressure");
    store::grp_data_write(*d, record);
}

// The aml data of R's survival package (weeks to relapse, maintained chemotherapy or not), one
// time with two decimals, a group name with a comma, rows left empty between them, and two
// reporting times.
inline void sur_written() {
    auto d = std::make_unique<store::sur_data>();
    store::sur_data_clear(*d);
    put(d->title, "AML", store::title_width);
    put(d->time_name, "Weeks");
    put(d->event_name, "Relapse");
    put(d->group_name, "Arm");
    const double weeks[] = {9, 13, 13, 18, 23, 28, 31, 34, 45, 48, 161, 5, 5, 8, 8, 12, 16, 23, 27, 30, 33, 43, 45.25};
    const int relapse[] = {1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
    for (int k = 0; k < 23; ++k) {
        int r = k < 11 ? k : k + 5;
        d->time[r] = weeks[k];
        d->event[r] = static_cast<std::int8_t>(relapse[k]);
        put(d->group[r], k < 11 ? "Maintained" : "None, \x81");
    }
    d->times[0] = 12;
    d->times[1] = 24;
    store::catalogue_record record = added("SUR.DAT", "AML");
    store::sur_data_write(*d, record);
}

// Two readers of 3 x 3 (a name beyond ASCII among the categories), or a 2 x 2 table before and
// after.
inline void agr_written(bool three) {
    store::agr_data d;
    store::agr_data_clear(d);
    const char* title = three ? "Two readers" : "Before and after";
    put(d.title, title, store::title_width);
    d.categories = three ? 3 : 2;
    put(d.row_variable, three ? "Reader A" : "Before");
    put(d.column_variable, three ? "Reader B" : "After");
    const char* names[] = {"Normal", "B\x82nin", "Cancer"};  // "Bénin"
    const char* yes_no[] = {"Yes", "No"};
    const int counts3[3][3] = {{22, 5, 2}, {7, 14, 4}, {1, 3, 19}}, counts2[2][2] = {{794, 150}, {86, 570}};
    for (int r = 0; r < d.categories; ++r) {
        put(d.category_names[r], three ? names[r] : yes_no[r]);
        for (int c = 0; c < d.categories; ++c) store::agr_count(d, r, c) = three ? counts3[r][c] : counts2[r][c];
    }
    store::catalogue_record record = added("AGR.DAT", title);
    store::agr_data_write(d, record);
}

// Three strata of a cohort or a case-control study.
inline void str_written(bool cohort) {
    store::str_data d;
    store::str_data_clear(d);
    put(d.title, "Smoking by age", store::title_width);
    d.strata = 3;
    d.design = cohort ? store::str_cohort : store::str_case_control;
    put(d.exposure_name, "Smoker");
    put(d.outcome_name, "Cancer");
    const char* names[] = {"Under 40", "40 to 59", "60, more"};
    const int counts[3][4] = {{41, 13, 216, 147}, {66, 31, 373, 259}, {25, 10, 120, 90}};
    for (int s = 0; s < 3; ++s) {
        put(d.stratum_names[s], names[s]);
        for (int c = 0; c < 4; ++c) store::str_count(d, s, c) = counts[s][c];
    }
    store::catalogue_record record = added("STR.DAT", "Smoking by age");
    store::str_data_write(d, record);
}

// Ten cars of R's mtcars as the entry screen leaves them: mpg on wt and cyl (as words, one with a
// code page 437 letter; a name with a comma), rows left empty between them, a weight missing,
// the model chosen by the outcome.
inline void mlr_written() {
    auto d = std::make_unique<store::mlr_data>();
    store::mlr_data_clear(*d);
    put(d->title, "Cars", store::title_width);
    put(d->names[0], "mpg");
    put(d->names[1], "wt");
    put(d->names[2], "cyl, n");
    const char* rows[10][3] = {{"21", "2.62", "six \x81"},    {"21", "2.875", "six \x81"}, {"22.8", "2.32", "four"},
                               {"21.4", "3.215", "six \x81"}, {"18.7", "3.44", "eight"},   {"18.1", "3.46", "six \x81"},
                               {"14.3", "3.57", "eight"},     {"24.4", "3.19", "four"},    {"22.8", "3.15", "four"},
                               {"19.2", "", "six \x81"}};
    for (int k = 0; k < 10; ++k) {
        int r = k < 5 ? k : k + 3;
        for (int c = 0; c < 3; ++c) put(d->cells[c][r], rows[k][c]);
    }
    store::catalogue_record record = added("MLR.DAT", "Cars");
    store::mlr_data_write(*d, record);
}

}  // namespace cli_test
