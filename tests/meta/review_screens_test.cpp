// The first menu, the entry screens and the results views of the mean-difference and
// published-estimate data sets on the memory console, and the two new views of the two-by-two
// data set: geometry, the checks, paging, the keys of every view and printing the view in hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli/reference/pooling_values.h"
#include "meta/meta_module.h"
#include "meta/meta_results.h"
#include "meta/results_pages.h"
#include "meta/review_entry.h"
#include "meta/review_results.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "report/estimate_line.h"
#include "report/funnel_plot.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/meta_data_file.h"
#include "store/widths.h"
#include "tests/support/cp437_text.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "ui/field.h"

namespace {

using namespace platform;
using screen_test::shot_bytes;
using screen_test::shot_has;
using screen_test::shots;

// Kept at file scope so that the plain functions in the table of checks can reach them. The entry
// screens write into both, so each test that uses one fills it afresh first.
store::meg_data published;
store::mec_data means;

// Looks a case up by its name in the reference table. A name that is not there gives the first
// case, so the spelling must match the table exactly.
const pooling_reference::case_reference& reference_case(const char* name) {
    for (const auto& c : pooling_reference::cases)
        if (std::string(c.name) == name) return c;
    return pooling_reference::cases[0];
}

// The five hazard ratios of the reference script's "hazard_ratios" case.
void five_hazard_ratios() {
    const auto& ref = reference_case("hazard_ratios");
    store::meg_data& d = published;
    store::meg_data_clear(d);
    d.head.studies = 5;
    d.head.kind = 1;
    // The size 11 is ten characters and the terminator; "Hazard rat" fills the ten exactly.
    std::snprintf(d.head.outcome_name, 11, "%-10s", "Hazard rat");
    for (int i = 0; i < 5; ++i) {
        // Six characters of "Trial " and a number padded to four make the ten of a stored name.
        std::snprintf(d.head.study_names[i], 11, "Trial %-4d", i + 1);
        d.study[i] = {ref.study[i].data[0], ref.study[i].data[1], ref.study[i].data[2]};
    }
}

// Makes a set in which each study can be told from its neighbours: patients rise by one and the
// treated mean by 0.1, against a control mean of 11. The difference is -1 for S1, 0 for S11 and
// +0.9 for S20. Title, outcome and subgroup names stay as clearing leaves them.
void many_means(int studies) {
    store::mec_data& d = means;
    store::mec_data_clear(d);
    d.head.studies = studies;
    for (int i = 0; i < studies; ++i) {
        std::string name = "S" + std::to_string(i + 1);
        // Names are stored padded with blanks to their full width, and the copy below takes the
        // terminator too.
        name.resize(store::name_width, ' ');
        std::memcpy(d.head.study_names[i], name.c_str(), name.size() + 1);
        d.study[i] = {20 + i, 10.0 + 0.1 * i, 3.0, 22 + i, 11.0, 3.5};
    }
}

// Row 0 without its trailing blanks, to be compared whole with a key bar. On a blank row the
// search finds nothing, and adding 1 to npos wraps to 0, which gives an empty string.
std::string key_bar_of(const std::string& shot) {
    std::string row = screen_test::shot_row(shot, 0);
    return row.substr(0, row.find_last_not_of(' ') + 1);
}

// Leading blanks are kept, which is why many expected rows begin with a space.
std::string row_text(const std::string& shot, int row) {
    std::string r = screen_test::shot_row(shot, row);
    return r.substr(0, r.find_last_not_of(' ') + 1);
}

// Just the number is set, since it names the data file: number 0 of the means is MEC0.DAT.
store::catalogue_record record_number(std::int16_t n) {
    store::catalogue_record r;
    r.number = n;
    return r;
}

TEST(MetaMenu, ThreeKindsEachOnItsOwnCatalogue) {
    file_test::scratch_dir dir;
    screen_test::start();
    // Means and SDs: Create; title, 2 studies, not standardized, the names; then two studies, the
    // second in a subgroup.
    memory_keys({key_down, key_enter, key_enter});
    // Each \r ends a field: the title, the number of studies, the answer n, then three names left
    // as they are.
    memory_type("Lipids\r2\rn\r\r\r\r");
    // Name, then patients, mean and SD of the treated group, the same for the controls, and an
    // empty subgroup.
    memory_type("A\r10\r5.5\r1.2\r12\r6\r1.1\r\r");
    memory_type("B\r20\r5.1\r1.0\r21\r5.9\r1.3\rAdults\r");
    memory_keys({key_esc, key_esc, key_esc});
    meta::meta_module();
    // A shot holds the screen as it stood when a key was read, so shots[0] is the menu before the
    // first key and shots[1] the menu after Down.
    EXPECT_EQ(key_bar_of(shots[0]), "<Esc>=Previous menu  <F1>=Help");
    EXPECT_NE(screen_test::shot_row(shots[0], 1).find("Meta-analysis"), std::string::npos);
    for (const char* item :
         {"Two-by-two tables", "Means and standard deviations", "Estimates with confidence limits", "Quit"})
        EXPECT_TRUE(shot_has(shots[0], item)) << item;
    EXPECT_EQ(row_text(shots[0], 24), "Events and patients in each group of each study");
    EXPECT_EQ(row_text(shots[1], 24), "Patients, mean and SD in each group of each study");
    EXPECT_NE(screen_test::shot_row(shots[2], 1).find("Means and standard deviations"), std::string::npos);
    // The patients added over both studies, 10 + 20 treated and 12 + 21 controls, show that the
    // typed numbers reached the results.
    int pooled = screen_test::first_shot_with("Patients: 30 treated, 33 controls");
    ASSERT_GE(pooled, 0);
    // Work on means creates the catalogue MEC.DAT and must not create MET.DAT beside it.
    EXPECT_TRUE(std::filesystem::exists("MEC.DAT"));
    EXPECT_FALSE(std::filesystem::exists("MET.DAT"));
    store::mec_data back;
    // Cleared before reading, so the values checked below come from the file and not from the
    // typed data.
    store::mec_data_clear(back);
    ASSERT_EQ(store::mec_data_read(back, record_number(0)), 0);
    EXPECT_EQ(back.head.studies, 2);
    EXPECT_EQ(back.head.kind, 0);
    EXPECT_EQ(back.study[1].patients_control, 21);
    EXPECT_EQ(back.study[1].sd_control, 1.3);
    EXPECT_STREQ(back.head.subgroup_names[1], "Adults    ");
    // Two studies without a subgroup take 1571 bytes; one subgroup name is enough to change the
    // size of the whole file.
    EXPECT_EQ(std::filesystem::file_size("MEC0.DAT"), 6245u) << "a subgroup: the second layout";
    // Esc from the data-set menu comes back to the first menu on the same item.
    EXPECT_EQ(row_text(shots.back(), 24), "Patients, mean and SD in each group of each study");
}

TEST(MetaMenu, EstimatesKindAndHelp) {
    std::filesystem::path old_dir = std::filesystem::current_path();
    // The module runs with the help folder as current directory. The old one is put back before
    // the first check, because a failed ASSERT leaves the test at once and later tests would then
    // start in the wrong folder.
    std::filesystem::current_path(std::filesystem::path(CORVALE_SOURCE_DIR) / "help");
    screen_test::start();
    // F1 opens the help and the space closes it; two Downs and Enter choose the third kind, Esc
    // comes back to that item, and one more Down reaches Quit.
    memory_keys({key_f1, ' ', key_down, key_down, key_enter, key_esc, key_down, key_enter});
    meta::meta_module();
    std::filesystem::current_path(old_dir);
    EXPECT_TRUE(shot_has(shots[1], "MENUS"));
    // Found by its text rather than by a fixed index, so the number of screens the help takes does
    // not matter here.
    int estimates = screen_test::first_shot_with("Create a new data set for this analysis");
    ASSERT_GE(estimates, 0);
    EXPECT_NE(
        screen_test::shot_row(shots[static_cast<std::size_t>(estimates)], 1).find("Estimates with confidence limits"),
        std::string::npos);
    // Quit leaves the module: no key is left over.
    EXPECT_EQ(memory_keys_left(), 0);
}

TEST(ReviewEntry, GeometryOfBothScreens) {
    screen_test::start();
    many_means(3);
    ui::entry_show(meta::mec_entry, &means);
    EXPECT_EQ(screen_bytes(7, 2, 19), "Number of studies: ");
    // Numbers stand at the right of their field with underscores before them. Rows and columns in
    // these calls count from 0.
    EXPECT_EQ(screen_bytes(7, 22, 3), "__3");
    EXPECT_EQ(screen_bytes(9, 2, 21), "Standardized (Y/N): N");
    EXPECT_EQ(screen_bytes(8, 36, 8), "Outcome:");
    // Frame columns 1 to 79 (1-based); the row number, the name, the six cells and the subgroup.
    EXPECT_EQ(char_at(12, 0), glyph::box_top_left);
    EXPECT_EQ(char_at(12, 78), glyph::box_top_right);
    EXPECT_EQ(char_at(22, 78), glyph::box_bottom_right);
    EXPECT_EQ(screen_bytes(13, 19, 5), "Trt n");
    EXPECT_EQ(screen_bytes(13, 25, 8), "Trt mean");
    EXPECT_EQ(screen_bytes(13, 58, 8), " Ctl SD ");
    EXPECT_EQ(screen_bytes(13, 67, 10), " Subgroup ");
    EXPECT_EQ(screen_bytes(14, 2, 3), "  1");
    EXPECT_EQ(screen_bytes(14, 7, 10), "S1        ");
    EXPECT_EQ(screen_bytes(14, 19, 5), "___20");
    // The mean 10.0 shows as 10, without a decimal point, in a cell eight wide.
    EXPECT_EQ(screen_bytes(14, 25, 8), "______10");
    EXPECT_EQ(screen_bytes(14, 34, 8), "_______3");
    // The second study is on row 15, and its control group has 22 + 1 = 23 patients.
    EXPECT_EQ(screen_bytes(15, 43, 5), "___23");
    EXPECT_EQ(screen_bytes(14, 58, 8), "_____3.5");
    EXPECT_EQ(screen_bytes(14, 67, 10), std::string(10, ' '));

    // A fresh console, so that nothing of the wider first frame, which ends at column 78, is left
    // to be read beside the second, which ends at column 70.
    screen_test::start();
    five_hazard_ratios();
    ui::entry_show(meta::meg_entry, &published);
    EXPECT_EQ(screen_bytes(9, 2, 15), "Ratios (Y/N): Y");
    EXPECT_EQ(screen_bytes(8, 36, 8), "Measure:");
    EXPECT_EQ(screen_bytes(8, 53, 10), "Hazard rat");
    EXPECT_EQ(char_at(12, 70), glyph::box_top_right);
    EXPECT_EQ(screen_bytes(13, 21, 10), " Estimate ");
    EXPECT_EQ(screen_bytes(13, 34, 9), "Lower 95%");
    EXPECT_EQ(screen_bytes(13, 57, 10), " Subgroup ");
    EXPECT_EQ(screen_bytes(14, 22, 9), "_____0.82");
    // Row 18 is the fifth study, 14 + 4, and the column is that of the upper limits.
    EXPECT_EQ(screen_bytes(18, 46, 9), "_____0.98");
}

TEST(ReviewEntry, StudiesUpToAHundredAndTheTableScrollsToTheLast) {
    screen_test::start();
    many_means(100);
    ui::entry_show(meta::mec_entry, &means);
    // Title, then 101 refused, 100 accepted; the answer, three names, then Down through the table.
    memory_keys({key_enter, 'x', '1', '0', '1', key_enter, 'x', '1', '0', '0', key_enter, key_enter, key_enter,
                 key_enter, key_enter});
    // From S1, 99 steps down end on S100.
    for (int k = 0; k < 99; ++k) memory_keys({key_down});
    memory_keys({key_esc});
    EXPECT_EQ(ui::entry_walk(meta::mec_entry, &means), ui::entry_outcome::left);
    int box = screen_test::first_shot_with("The number of studies must be");
    ASSERT_GE(box, 0);
    // Looked for on the same shot, so both lines are known to stand in one message box.
    EXPECT_TRUE(shot_has(shots[static_cast<std::size_t>(box)], "   between 1 and 100. Retry."));
    EXPECT_EQ(means.head.studies, 100);
    EXPECT_EQ(screen_bytes(21, 2, 3), "100");
    EXPECT_EQ(screen_bytes(21, 7, 4), "S100");
    // The table shows eight studies, on rows 14 to 21. With study 100 on the last row, the first
    // holds 100 - 7 = 93.
    EXPECT_EQ(screen_bytes(14, 2, 3), " 93");
}

TEST(ReviewEntry, TheAnswerIsYOrN) {
    screen_test::start();
    many_means(2);
    ui::entry_show(meta::mec_entry, &means);
    // Two Enters pass the title and the number of studies. The q is refused, the space closes the
    // message, and y is then taken at the same field.
    memory_keys({key_enter, key_enter, 'q', key_enter, ' ', 'y', key_enter, key_esc, 'y'});
    EXPECT_EQ(ui::entry_walk(meta::mec_entry, &means), ui::entry_outcome::left);
    EXPECT_EQ(screen_test::shots_showing("Please answer Y (yes) or N (no)."), 1);
    // Y is stored as kind 1; the set began with N, which is kind 0.
    EXPECT_EQ(means.head.kind, 1);
    EXPECT_EQ(screen_bytes(9, 22, 1), "Y");
}

TEST(ReviewEntry, ChecksNameTheStudy) {
    // The function spoils one value in a set that is otherwise good. It is a plain function
    // pointer, so the lambdas can capture nothing and work on the sets at file scope. The two
    // texts are lines of the message expected.
    struct check {
        const char* what;
        bool mec;
        void (*spoil)();
        const char* first;
        const char* second;
    };
    const check cases[] = {
        {"a missing SD", true, [] { means.study[1].sd_control = store::missing_real(); },
         "The data entered so far are incomplete.", "   The analysis cannot be performed."},
        {"one patient", true, [] { means.study[1].patients_treated = 1; },
         "Study 2 (S2):", "Each group needs at least 2 patients."},
        {"an SD of 0", true, [] { means.study[0].sd_treated = 0; }, "Study 1 (S1):", "Each SD must be above 0."},
        {"an estimate above its upper limit", false, [] { published.study[2].estimate = 1.2; },
         "Study 3 (Trial 3):", "Lower <= estimate <= upper is needed."},
        {"a ratio of 0", false, [] { published.study[0].lower = 0; },
         "Study 1 (Trial 1):", "A ratio and its limits must be above 0."},
        {"limits of no width", false,
         [] {
             // Lower <= estimate <= upper holds for three equal numbers, so the check on order
             // lets them through. Limits of no width would give a standard error of 0, and hence
             // the check of its own.
             published.study[4] = {0.9, 0.9, 0.9};
         },
         "Study 5 (Trial 5):", "The two limits must differ."},
    };
    for (const check& c : cases) {
        SCOPED_TRACE(c.what);
        screen_test::start();
        many_means(2);
        five_hazard_ratios();
        // Must come after both sets are filled, or the spoiled value would be overwritten.
        c.spoil();
        // F2 asks for the analysis, x closes the message and Esc leaves. The outcome is therefore
        // left and not analyse: a refused set stays on the entry screen.
        memory_keys({key_f2, 'x', key_esc});
        const ui::entry_screen& screen = c.mec ? meta::mec_entry : meta::meg_entry;
        void* data = c.mec ? static_cast<void*>(&means) : static_cast<void*>(&published);
        EXPECT_EQ(ui::entry_walk(screen, data), ui::entry_outcome::left);
        // The second line tells the checks apart, so it finds the box; the first, which names the
        // study in all but the incomplete case, must then be on the same shot.
        int box = screen_test::first_shot_with(c.second);
        ASSERT_GE(box, 0);
        EXPECT_TRUE(shot_has(shots[static_cast<std::size_t>(box)], c.first));
    }
    // Differences may be negative.
    screen_test::start();
    five_hazard_ratios();
    // With kind 0 the values are differences, so the rule that they be above 0 falls away and F2
    // goes straight to the analysis.
    published.head.kind = 0;
    published.study[0] = {-0.5, -1.2, 0.2};
    memory_keys({key_f2});
    EXPECT_EQ(ui::entry_walk(meta::meg_entry, &published), ui::entry_outcome::analyse);
}

TEST(ReviewResults, FunctionKeysSwitchAsTheKeyBarsSay) {
    screen_test::start();
    five_hazard_ratios();
    // F8 is in no bar of these screens; F9 and F7 are on row 24 where the bar has no room.
    memory_keys({key_f6, key_f7, key_f9, key_f5, key_f9, key_f7, key_f6, key_f9, key_f6, key_f5, key_f2});
    EXPECT_EQ(meta::meg_results(&published, record_number(0)), ui::results_outcome::edit);
    const char* const bars[] = {meta::pooled_keys, meta::studies_keys, meta::forest_keys, meta::random_keys,
                                meta::pooled_keys, meta::random_keys,  meta::forest_keys, meta::studies_keys,
                                meta::random_keys, meta::studies_keys, meta::pooled_keys};
    // An ASSERT, because the loop below indexes the shots and must not run past a shorter list.
    ASSERT_EQ(shots.size(), 11u);
    for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(key_bar_of(shots[k]), bars[k]) << k;
    // The pooled results run to three pages: row 24 says so.
    EXPECT_EQ(row_text(shots[0], 24), meta::paging_line(meta::review_paged_bottom, "Page 1 of 3"));
    // Five studies fit on one page, so the row has no paging text.
    EXPECT_EQ(row_text(shots[1], 24), "<F9>=Funnel plot");
    EXPECT_EQ(row_text(shots[3], 24), "<F7>=Forest plot");
}

TEST(ReviewResults, PooledViewAgreesWithMetafor) {
    screen_test::start();
    five_hazard_ratios();
    memory_keys({key_esc});
    meta::meg_results(&published, record_number(0));
    const auto& ref = reference_case("hazard_ratios");
    const std::string& s = shots[0];
    // The reference values are logs and come in as lower, estimate, upper, while the interval
    // takes the estimate first. Each is exponentiated, as the view shows ratios.
    auto ratio = [](double lo, double e, double up) {
        return stats::interval{std::exp(e), std::exp(lo), std::exp(up)};
    };
    EXPECT_EQ(row_text(s, 4), " Hazard rat: ratios, pooled on the log scale");
    EXPECT_EQ(row_text(s, 8), report::estimate_heading());
    // Each pooled estimate followed by its test (its numbers checked in tests/meta/meta_lines_test.cpp).
    EXPECT_EQ(row_text(s, 9), report::estimate_line("Fixed effect (inverse variance)",
                                                    ratio(ref.fixed_lower, ref.fixed_estimate, ref.fixed_upper)));
    // A result of 0 from find means that the row starts with the text, not merely that it contains
    // it.
    for (int row : {10, 14, 16}) EXPECT_EQ(row_text(s, row).find(" Test of overall effect z = "), 0u) << row;
    EXPECT_EQ(row_text(s, 18).find(" Test of overall effect t = "), 0u);
    // Hartung-Knapp uses t on k - 1 degrees of freedom, 5 - 1 = 4.
    EXPECT_NE(row_text(s, 18).find(" on 4 df "), std::string::npos);
    EXPECT_EQ(row_text(s, 11), report::test_line(" Heterogeneity  Q = 5.107 on 4 df", ref.q_p));
    EXPECT_EQ(row_text(s, 12), report::estimate_line(screen_test::cp437("I² (%)"), ref.i_squared));
    EXPECT_EQ(row_text(s, 13), report::estimate_line("Random effects (DerSimonian-Laird)",
                                                     ratio(ref.dl_lower, ref.dl_estimate, ref.dl_upper)));
    EXPECT_EQ(row_text(s, 15),
              report::estimate_line("Random effects (REML)", ratio(ref.reml_lower, ref.reml_estimate, ref.reml_upper)));
    // Hartung-Knapp changes the limits and not the estimate, so the REML estimate is expected
    // again.
    EXPECT_EQ(row_text(s, 17), report::estimate_line("REML, Hartung-Knapp limits",
                                                     ratio(ref.knha_lower, ref.reml_estimate, ref.knha_upper)));
    std::string prediction =
        report::estimate_line("Prediction interval", ratio(ref.prediction_lower, 0, ref.prediction_upper));
    // A prediction interval has no estimate of its own. The line is built with a placeholder,
    // exp(0) = 1, and the ten characters of the estimate's column, from column 39, are then
    // blanked.
    prediction.replace(39, 10, 10, ' ');
    EXPECT_EQ(row_text(s, 19), prediction);
    // metafor's scoring stops at 2e-13 here; ours reaches the boundary, 0.
    ASSERT_LT(ref.reml_tau2, 1e-10);
    EXPECT_EQ(row_text(s, 20), report::estimate_line(screen_test::cp437("tau² (REML), Q-profile limits"),
                                                     stats::interval{0, ref.tau2_lower, ref.tau2_upper}));
    EXPECT_EQ(row_text(s, 21), report::test_line(" Egger's test  t = -2.509 on 3 df", ref.egger_p));
    EXPECT_EQ(row_text(s, 22), "   (fewer than 10 studies: little power)");
}

TEST(ReviewResults, PooledResultsStudiesAndForestPlotPageWithPgDnAndPgUp) {
    screen_test::start();
    many_means(20);
    // PgDn on the pooled results goes to their second page; on the studies it goes to studies 16
    // to 20, and once more does nothing; the forest plot starts on its first page, PgDn goes to
    // the second and PgUp back.
    memory_keys({key_pgdn, key_f6, key_pgdn, key_pgdn, key_f7, key_pgdn, key_pgup, key_esc});
    EXPECT_EQ(meta::mec_results(&means, record_number(0)), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 8u);
    EXPECT_TRUE(shot_has(shots[0], " Fixed effect (inverse variance)"));
    // A later page of the pooled results: the title (none here), the heading of the lines under
    // it, then trim-and-fill and leave-one-out.
    EXPECT_EQ(row_text(shots[1], 2), "");
    EXPECT_EQ(row_text(shots[1], 3), report::estimate_heading());
    EXPECT_EQ(row_text(shots[1], 4).find(" Trim and fill, studies filled = 6"), 0u);
    EXPECT_EQ(row_text(shots[1], 8).find(" Omitting         Studies"), 0u);
    // With one of the 20 studies omitted, 19 remain.
    EXPECT_EQ(row_text(shots[1], 9).find(" S1                    19"), 0u);
    EXPECT_EQ(row_text(shots[1], 24), "<F9>=Funnel plot  <PgDn>=Next page  <PgUp>=Previous page   Page 2 of 6");
    const std::string& first_page = shots[2];
    EXPECT_EQ(shot_bytes(first_page, 5, 1, 3), "S1 ");
    // A page of this view holds 15 studies, on rows 5 to 19, with the pooled lines below them.
    EXPECT_EQ(shot_bytes(first_page, 19, 1, 3), "S15");
    EXPECT_EQ(shot_bytes(first_page, 21, 1, 5), "Fixed");
    EXPECT_EQ(shot_bytes(first_page, 22, 1, 4), "REML");
    EXPECT_EQ(row_text(first_page, 24),
              "<F9>=Funnel plot  <PgDn>=Next page  <PgUp>=Previous page   Studies 1-15 of 20");
    const std::string& second_page = shots[3];
    EXPECT_EQ(shot_bytes(second_page, 5, 1, 3), "S16");
    EXPECT_EQ(shot_bytes(second_page, 9, 1, 3), "S20");
    // On a short page the rule moves up to stand right under the last study, here on row 10.
    EXPECT_EQ(shot_bytes(second_page, 10, 1, 3),
              std::string(1, glyph::box_horizontal) + std::string(2, glyph::box_horizontal));
    EXPECT_EQ(row_text(second_page, 24),
              "<F9>=Funnel plot  <PgDn>=Next page  <PgUp>=Previous page   Studies 16-20 of 20");
    // Whole screens are compared, so a PgDn on the last page may change nothing at all.
    EXPECT_EQ(shots[4], shots[3]);
    EXPECT_EQ(shot_bytes(shots[5], 4, 1, 3), "S1 ");
    // The forest plot has 16 studies to a page, one more than the studies view, so its second page
    // starts at S17 and the pooled line follows S20 on row 8.
    EXPECT_EQ(shot_bytes(shots[5], 19, 1, 3), "S16");
    EXPECT_EQ(shot_bytes(shots[6], 4, 1, 3), "S17");
    EXPECT_EQ(shot_bytes(shots[6], 8, 1, 4), "REML");
    EXPECT_EQ(shots[7], shots[5]);
    // The weight column (REML) and the linear scale of differences, its line of no effect at 58.
    EXPECT_EQ(shot_bytes(shots[5], 3, 31, 6), "Wt (%)");
    EXPECT_EQ(shot_bytes(shots[5], 21, 57, 3), " 0 ");
    // S1's difference is 10 - 11 = -1 with a standard error of about 1, so its limits run from
    // about -3 to just under 1 and pass over 0.
    EXPECT_EQ(screen_test::shot_char(shots[5], 4, 58), glyph::box_vertical);  // crossed by S1's interval
}

TEST(ReviewResults, FunnelPlotOfTheHazardRatios) {
    screen_test::start();
    five_hazard_ratios();
    memory_keys({key_f9, key_esc});
    meta::meg_results(&published, record_number(0));
    const std::string& s = shots[1];
    // SE 0 at the top (row 3), the largest SE shown (0.2) at row 19, the axis at row 20.
    EXPECT_EQ(shot_bytes(s, 3, 0, 10), screen_test::cp437("       0 ┤"));
    EXPECT_EQ(shot_bytes(s, 19, 0, 10), screen_test::cp437("     0.2 ┤"));
    EXPECT_EQ(screen_test::shot_char(s, 20, 9), glyph::box_bottom_left);
    // The fixed-effect line: one column from row 3 to 19; the pseudo limits an equal distance
    // either side of it on every row below the top.
    int centre = -1;
    // Row 3 is searched because the pseudo limits have no width at a standard error of 0. Columns
    // start at 10 to pass over the axis in column 9.
    for (int c = 10; c < 80; ++c)
        if (screen_test::shot_char(s, 3, c) == glyph::box_vertical) centre = c;
    ASSERT_GT(centre, 10);
    // Starts one row below the top, where the limits first part from the line.
    for (int row = 4; row <= 19; ++row) {
        SCOPED_TRACE(row);
        std::string line = screen_test::shot_row(s, row);
        std::size_t left = line.find('/'), right = line.find('\\');
        ASSERT_NE(left, std::string::npos);
        ASSERT_NE(right, std::string::npos);
        // The distances to the left and to the right may differ by one column, as each limit is
        // rounded to a whole column.
        EXPECT_LE(std::abs(static_cast<int>(right) - centre - (centre - static_cast<int>(left))), 1);
    }
    int studies = 0;
    // Rows 3 to 19 are the plot itself, so the "o study" of the caption is not counted. A count of
    // five also shows that no two studies share a cell.
    for (int row = 3; row <= 19; ++row)
        for (int c = 10; c < 80; ++c) studies += screen_test::shot_char(s, row, c) == 'o';
    EXPECT_EQ(studies, 5);
    // Trial 5, SE 0.055 (row 3 + 16 x 0.055 / 0.2 = 7), lies right of the line (0.88 > 0.844).
    std::string trial5 = screen_test::shot_row(s, 7);
    // If the row had no study, npos would become -1 here and the check would fail, as it should.
    EXPECT_GT(static_cast<int>(trial5.find('o')), centre);
    EXPECT_TRUE(shot_has(s, " Hazard rat (log scale)   o study"));
    EXPECT_NE(row_text(s, 21).find("0.8"), std::string::npos);
}

TEST(ReviewResults, OneStudyHasNoRandomEffectsWeight) {
    screen_test::start();
    store::meg_data& d = published;
    store::meg_data_clear(d);
    d.head.studies = 1;
    d.head.kind = 0;
    std::snprintf(d.head.study_names[0], 11, "%-10s", "S1");
    // One difference of 2 with limits 1 and 3: enough for a fixed effect, but with no spread
    // between studies to estimate.
    d.study[0] = {2, 1, 3};
    memory_keys({key_f6, key_f7, key_esc});
    meta::meg_results(&published, record_number(0));
    ASSERT_EQ(shots.size(), 3u);
    // With one study the REML model is not estimated: its weight column stays blank, on the
    // studies view and in the forest plot; the fixed-effect weight is the whole.
    const std::string& studies = shots[1];
    EXPECT_EQ(shot_bytes(studies, 5, 1, 2), "S1");
    EXPECT_EQ(shot_bytes(studies, 5, 55, 6), " 100.0");
    // The nine columns right after the fixed-effect weight are those of the REML weight.
    EXPECT_EQ(shot_bytes(studies, 5, 61, 9), std::string(9, ' '));
    EXPECT_TRUE(shot_has(studies, " REML          not estimable"));
    const std::string& forest = shots[2];
    EXPECT_EQ(shot_bytes(forest, 4, 1, 2), "S1");
    EXPECT_EQ(shot_bytes(forest, 4, 31, 6), std::string(6, ' '));
}

TEST(ReviewResults, F4PrintsTheViewInHand) {
    file_test::scratch_dir dir;
    screen_test::start();
    many_means(20);
    const char* path = std::getenv("PATH");
    // Copied into a string, because the pointer from getenv may no longer hold the old value once
    // setenv has run.
    std::string old_path = path != nullptr ? path : "";
    ::setenv("PATH", "/nothing", 1);
    memory_keys({key_f7, key_f4, 'n', key_esc});
    meta::mec_results(&means, record_number(4));
    ::setenv("PATH", old_path.c_str(), 1);
    std::string printed = file_test::file_bytes("PRINT.OUT");
    // The whole forest plot after its heading, one piece, and nothing of the other views.
    EXPECT_EQ(printed.find("\r\n\r\nMeta-analysis\r\n\r\n"), 0u);
    // Searching from position 4 passes over the heading found at 0. The 20 studies take two pages
    // on the screen, and a second heading would mean that they were printed as two pieces.
    EXPECT_EQ(printed.find("\r\n\r\nMeta-analysis\r\n\r\n", 4), std::string::npos);
    EXPECT_EQ(printed.find("Fixed effect"), std::string::npos);
    // The blanks around the names matter: " S1 " does not match S10 to S19.
    std::size_t s20 = printed.find(" S20 "), pooled = printed.find(" REML ");
    ASSERT_NE(s20, std::string::npos);
    ASSERT_NE(pooled, std::string::npos);
    EXPECT_LT(printed.find(" S1 "), s20);
    // The first line end after S20 closes its row, and two characters further the next row begins,
    // which must be the pooled one.
    EXPECT_EQ(printed.find("\r\n", s20) + 2, pooled) << "the pooled line right under the last study";
    EXPECT_NE(printed.find("favours"), std::string::npos);
}

// The two-by-two data set's new views: row 24 of the three of today, F8 and F9 from each.
TEST(MetaResultsMore, F8AndF9FromEveryViewAndBack) {
    screen_test::start();
    const auto& ref = reference_case("or_two_studies");
    store::meta_data d;
    store::meta_data_clear(d);
    d.studies = 2;
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k) d.counts[i][k] = static_cast<std::int32_t>(ref.study[i].data[k]);
    // F8 is pressed from the pooled results, the forest plot and the funnel plot, F9 from the
    // studies and the random-effects view, and F5 goes back to the pooled results before Esc.
    memory_keys({key_f8, key_f6, key_f9, key_f7, key_f8, key_f9, key_f8, key_f5, key_esc});
    EXPECT_EQ(meta::meta_results(&d, record_number(0)), ui::results_outcome::menu);
    const char* const bars[] = {meta::pooled_keys, meta::random_keys, meta::studies_keys,
                                meta::random_keys, meta::forest_keys, meta::random_keys,
                                meta::random_keys, meta::random_keys, meta::pooled_keys};
    ASSERT_EQ(shots.size(), 9u);
    // The random-effects view and the funnel plot have the same key bar, so this loop cannot tell
    // them apart; the checks of row 24 below do.
    for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(key_bar_of(shots[k]), bars[k]) << k;
    for (std::size_t k : {0u, 2u, 4u}) EXPECT_EQ(row_text(shots[k], 24), meta::more_views) << k;
    // Trim-and-fill, leave-one-out and the cumulative fits run on to a second page.
    EXPECT_EQ(row_text(shots[1], 24), meta::paging_line(meta::random_bottom, "Page 1 of 2"));
    EXPECT_EQ(row_text(shots[3], 24), meta::funnel_bottom);
    const std::string& random = shots[1];
    auto ratio = [](double lo, double e, double up) {
        return stats::interval{std::exp(e), std::exp(lo), std::exp(up)};
    };
    EXPECT_EQ(row_text(random, 9),
              report::estimate_line("Random effects (REML)", ratio(ref.reml_lower, ref.reml_estimate, ref.reml_upper)));
    EXPECT_EQ(row_text(random, 11), report::estimate_line("REML, Hartung-Knapp limits",
                                                          ratio(ref.knha_lower, ref.reml_estimate, ref.knha_upper)));
    EXPECT_EQ(row_text(random, 15), report::estimate_line("Risk ratio (Mantel-Haenszel)",
                                                          ratio(ref.mh_rr_lower, ref.mh_rr_log, ref.mh_rr_upper)));
    for (int row : {10, 12, 16}) EXPECT_EQ(row_text(random, row).find(" Test of overall effect "), 0u) << row;
    // Two studies: the words from the estimate's column, where a number would stand.
    EXPECT_EQ(row_text(random, 17), " Egger's test" + std::string(26, ' ') + "not computed: fewer than 3 studies");
    EXPECT_EQ(row_text(random, 19), " Trim and fill" + std::string(25, ' ') + "not computed: fewer than 3 studies");
    EXPECT_TRUE(shot_has(shots[3], " Odds ratio (log scale)   o study"));
}

}  // namespace
