// The incidence-rate screens on the memory console: the walk, the checks of the groups, the
// multiplier, the events and the person-time, the display; the results table and F8's estimates
// at their rows and columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/percent_views.h"
#include "biostat_screen.h"
#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "ui/key_bar.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// Runs the incidence-rate entry and results screens on queued keys and compares what they drew
// with fixed texts. The tests share one data set, rate, and clear or fill it first, so that
// nothing left by another test counts. Keys must be queued before a screen runs, because it takes
// them from that queue; the recorded screens are examined after it returns. The walk and the
// checks go through entry(), with these probes naming the active element of a recorded screen,
// while the drawing tests compare rows and columns through shows().
const std::vector<probe> rate_probes = {
    {"title", 3, 0, "Analysis title"}, {"groups", 7, 27, nullptr},           {"multiplier", 8, 27, nullptr},
    {"unit", 10, 0, "Time"},           {"group names", 7, 0, "Group names"}, {"grid", 15, 0, "Events and person-time"},
};

store::rate_data& rate = biostat_test::sets.rate;

// g counts from 0, while the screens and their messages count groups from 1: g = 1 is "group 2" in
// an error text. The groups field is not touched, so the caller sets it.
void group_set(int g, const char* name, double events, double time) {
    name_set(rate.group_names[g], name);
    rate.cells[store::rate_events_at(g)] = events;
    rate.cells[store::rate_time_at(g)] = time;
}

// The clear comes first because it would wipe what is set after it. It also supplies the
// multiplier 1000 and the unit "years" that later tests expect. The totals are 15 + 30 + 8 = 53
// events in 1200 + 1500 + 900 = 3600 years.
void three_groups() {
    store::rate_data_clear(rate);
    rate.groups = 3;
    group_set(0, "Smokers", 15, 1200);
    group_set(1, "Former", 30, 1500);
    group_set(2, "Never", 8, 900);
}

ui::entry_outcome entry() {
    ui::key_bar("<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data", "Incidence rates");
    return ui::entry_walk(biostat::rate_entry, &rate);
}

::testing::AssertionResult shows(const std::string& shot, int row, int col, const std::string& text) {
    // Rows and columns count from 0. The length compared is that of text, so trailing blanks in an
    // expected text are checked too and show that the padding was drawn.
    std::string there = shot_bytes(shot, row, col, static_cast<int>(text.size()));
    if (there == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " column " << col << ": \"" << there << "\"\n"
                                         << shot_text(shot);
}

TEST(RateEntry, TheWalkFromTheTitleToTheTable) {
    start();
    store::rate_data_clear(rate);
    // A step holds the keys to press and the element that must then be active; the first has no
    // keys and checks where the screen opens. Typing 2 groups makes "group names:1" the last name,
    // so Enter there goes on to the grid.
    const std::vector<step> steps = {
        {{}, "title"},
        {{key_enter}, "groups"},
        {{'2', key_enter}, "multiplier"},
        {{key_enter}, "unit"},
        {{key_enter}, "group names:0"},
        {{key_down}, "group names:1"},
        {{key_enter}, "grid:1"},             // the events of group 1
        {{key_enter, key_enter}, "grid:2"},  // then of group 2, then the person-time of group 1
        {{key_up, key_up}, "group names:1"},
        {{key_up, key_up, key_up}, "multiplier"},
    };
    walk_keys(steps);
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    walk_check(steps, rate_probes);
}

TEST(RateEntry, ChecksOfGroupsMultiplierEventsAndPersonTime) {
    const std::vector<std::string> incomplete = {"ERROR", "The data entered so far are incomplete.",
                                                 "   The analysis cannot be performed."};
    auto fresh = [] { store::rate_data_clear(rate); };
    // The fields are the name, the preparation, the keys, the message lines, the element active
    // afterwards and the outcome. An empty list stands for no message, and an empty element goes
    // with the case that proceeds to the analysis.
    const std::vector<check_case> cases = {
        {"six groups",
         fresh,
         {key_enter, '6', key_enter},
         {"ERROR", "The number of groups must be", "   between 1 and 5. Retry."},
         "groups",
         ui::entry_outcome::left},
        {"per 500",
         three_groups,
         {key_enter, key_enter, '5', '0', '0', key_enter},
         {"ERROR", "The rates must be per 1, 100, 1000,", "    10000 or 100000. Retry."},
         "multiplier",
         ui::entry_outcome::left},
        {"per 100000 is taken",
         three_groups,
         {key_enter, key_enter, '1', '0', '0', '0', '0', '0', key_enter},
         {},
         "unit",
         ui::entry_outcome::left},
        {"half an event in group 2",
         [] {
             three_groups();
             // Cells are doubles, so a fraction can be stored, and it is F2 that finds it. Index 1
             // is group 2 in the message.
             rate.cells[store::rate_events_at(1)] = 2.5;
         },
         {key_f2},
         {"ERROR", "The events of group 2 must be a whole", "    number from 0 to 9999999."},
         "title",
         ui::entry_outcome::left},
        {"ten million events",
         [] {
             three_groups();
             // One more than the largest count accepted, 9999999.
             rate.cells[store::rate_events_at(2)] = 10000000;
         },
         {key_f2},
         {"ERROR", "The events of group 3 must be a whole"},
         "title",
         ui::entry_outcome::left},
        {"no person-time in group 1",
         [] {
             three_groups();
             // Zero is a value that was entered, so it gets its own message and not the one for
             // incomplete data.
             rate.cells[store::rate_time_at(0)] = 0;
         },
         {key_f2},
         {"ERROR", "The person-time of group 1", "    must be above 0."},
         "title",
         ui::entry_outcome::left},
        {"a person-time missing",
         [] {
             three_groups();
             // A missing cell, unlike a zero, is reported as incomplete data, without naming the
             // group.
             rate.cells[store::rate_time_at(2)] = store::missing_real();
         },
         {key_f2},
         incomplete,
         "title",
         ui::entry_outcome::left},
        {"F2 on a new data set", fresh, {key_f2}, incomplete, "title", ui::entry_outcome::left},
        {"complete", three_groups, {key_f2}, {}, "", ui::entry_outcome::analyse},
    };
    check_cases(cases, rate_probes, entry);
}

TEST(RateEntry, ShowDrawsTheMultiplierTheUnitAndTheTable) {
    start();
    three_groups();
    ui::entry_show(biostat::rate_entry, &rate);
    std::string s = screen_now();
    EXPECT_TRUE(shows(s, 1, 32, "Incidence rates"));
    EXPECT_TRUE(shows(s, 7, 2, "Number of groups:        3"));
    // The field is six wide, just enough for the largest multiplier, 100000; unused places show as
    // underscores.
    EXPECT_TRUE(shows(s, 8, 2, "Rates per:               __1000"));
    EXPECT_TRUE(shows(s, 11, 4, "Unit of time: years     "));
    EXPECT_TRUE(shows(s, 10, 43, "Group 3: Never     "));
    // Each cell is ten wide with its number at the right: "15" follows eight underscores.
    EXPECT_TRUE(shows(s, 17, 4, "Events      ________15  ________30  _________8"));
    EXPECT_TRUE(shows(s, 18, 4, "Person-time ______1200  ______1500  _______900"));
}

TEST(RateResults, TheGroupsThenTheEstimatesAndBack) {
    start();
    three_groups();
    std::string title = "Smoking cohort";
    // The title is a fixed-width field filled with blanks, so the text is padded to the full width
    // before it is copied without a terminating zero.
    title.resize(store::title_width, ' ');
    title.copy(rate.title, store::title_width);
    // F8 goes to the estimates, F8 again returns to the groups, and Esc leaves. A screen is
    // recorded as each key is read, hence three shots.
    memory_keys({key_f8, key_f8, key_esc});
    EXPECT_EQ(biostat::rate_results(&rate, record_of(2)), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 3u);
    const std::string& groups = shots[0];
    EXPECT_TRUE(shows(groups, 0, 0, biostat::plain_key_bar));
    EXPECT_TRUE(shows(groups, 2, 0, "Smoking cohort "));
    EXPECT_TRUE(shows(groups, 3, 0, " Incidence rates per 1000 years "));
    EXPECT_TRUE(shows(groups, 5, 0, " Group          Events   Person-time         Rate per 1000 years "));
    // 15 / 1200 x 1000 = 12.50; the total three rows below is 53 / 3600 x 1000 = 14.72.
    EXPECT_TRUE(shows(groups, 6, 0, " Smokers            15          1200                       12.50 "));
    EXPECT_TRUE(shows(groups, 9, 0, " TOTAL              53          3600                       14.72 "));
    EXPECT_TRUE(shows(groups, 24, 0, biostat::estimates_offer));
    const std::string& estimates = shots[1];
    EXPECT_TRUE(shows(estimates, 0, 0, biostat::estimates_key_bar));
    EXPECT_TRUE(shows(estimates, 3, 0, " Rates and differences per 1000 years; against Smokers "));
    EXPECT_TRUE(shows(estimates, 5, 0, " Rate per 1000 years, Smokers (exact)       12.50       6.996 to      20.62"));
    // The first group is the reference: 30 / 1500 = 20 per 1000, divided by 12.50, is 1.600.
    EXPECT_TRUE(shows(estimates, 8, 0, " Rate ratio, Former vs Smokers (exact)      1.600      0.8343 to      3.200"));
    // Expected events share the 53 out by person-time: 17.67, 22.08 and 13.25. The squared
    // differences over these add up to 0.403 + 2.838 + 2.080 = 5.321, on 3 - 1 = 2 degrees of
    // freedom.
    EXPECT_TRUE(shows(estimates, 14, 0, " Chi-square for equal rates = 5.321 on 2 df        P = 0.0699 "));
    EXPECT_TRUE(shows(shots[2], 0, 0, biostat::plain_key_bar));
}

}  // namespace
