// The sample-size forms on the memory console: the fields in their order and places, the
// message of each range check and the field edited after it, the result lines of F2, the power
// asked for with an empty Power field, F4 to PRINT.OUT, and the values kept between visits.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "biostat/sample_size_screens.h"
#include "biostat_screen.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "tests/support/cp437_text.h"
#include "tests/support/scratch_dir.h"
#include "ui/field.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;
using file_test::file_bytes;
using store::calculator;

// 0-based screen places: field k on row 3 + k, labels from column 1, the fields from column
// 44 (two proportions, whose longest label ends on column 42), the result lines from row 15.
constexpr int first_row = 3;
constexpr int result_row = 15;
constexpr int two_proportions_col = 44;

std::vector<probe> probes_of(calculator c, int col) {
    static const char* const names[] = {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"};
    std::vector<probe> probes;
    for (int k = 0; k < store::form_of(c).count; ++k) probes.push_back({names[k], first_row + k, col, nullptr});
    return probes;
}

// A form's entries with the defaults and values in the fields that have none.
biostat::calculator_entries valid_entries(calculator c) {
    biostat::calculator_entries e = {};
    const store::calculator_form& form = store::form_of(c);
    for (int k = 0; k < form.count; ++k) {
        std::string initial = form.fields[k].initial;
        bool letter = initial == "Y" || initial == "N";
        e.number[k] = initial.empty() ? store::missing_real() : letter ? 0.0 : std::stod(initial);
        e.whole[k] = store::missing_integer;
        e.letter[k] = initial.empty() ? ' ' : initial[0];
    }
    auto set = [&](int k, double v) { e.number[k] = v; };
    switch (c) {
    case calculator::two_proportions:
        set(3, 0.3);
        set(4, 0.5);
        break;
    case calculator::two_means:
    case calculator::one_mean:
        set(3, 5);
        set(4, 10);
        break;
    case calculator::case_control:
        set(3, 0.2);
        set(4, 2);
        break;
    case calculator::time_to_event:
        set(3, 0.7);
        set(5, 0.6);
        break;
    case calculator::precision:
        set(0, 0.3);
        set(1, 0.05);
        break;
    }
    e.started = true;
    return e;
}

// A result line as it stands on the screen from column 0: the label from column 1, the value
// from column 39 (the 40th character).
std::string line(const std::string& label, const std::string& value) {
    std::string text = " " + label;
    // Pads to 39 characters so that the value starts at column 39: " Power" is 6 characters, gets
    // 33 blanks, and then "0.533" follows. A label over 38 characters would be cut.
    text.resize(39, ' ');
    return text + value;
}
std::string result_line(const std::string& shot, int row) {
    std::string text = shot_row(shot, row);
    // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the result is an
    // empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// googletest builds a new fixture for each test, so the scratch directory exists before start()
// runs and outlives the test body, which names its files without a path. Tests that run several
// forms call start() again, so that shots counts from 0 for each run.
class SampleSizeForm : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    file_test::scratch_dir dir;
};

// The clock of the date lines at one time while it lives.
struct clock_fixed {
    clock_fixed() { clock_set(571327509); }  // Mon Feb  8 14:05:09 1988 UTC
    // Being in the destructor, this also runs when a failed ASSERT leaves the test early, so later
    // tests don't inherit the fixed time.
    ~clock_fixed() { clock_real(); }
};

TEST_F(SampleSizeForm, FieldsInTheirPlacesWithTheirDefaults) {
    biostat::calculator_entries e = {};
    memory_keys({key_esc});
    biostat::sample_size_form(calculator::two_proportions, e);
    const std::string& shot = shots[0];
    EXPECT_EQ(shot_bytes(shot, 0, 0, 58), "<Esc>=Previous menu  <F1>=Help  <F2>=Calculate  <F4>=Print");
    EXPECT_EQ(shot_bytes(shot, 1, 31, 17), screen_test::cp437("─Two proportions─")) << shot_text(shot);
    const char* labels[] = {"Significance level",
                            "Power",
                            "Patients in group 1",
                            "Proportion with the event, group 1",
                            "Proportion with the event, group 2",
                            "Patients in group 2 per patient in group 1",
                            "Continuity correction (Y/N)",
                            "Non-inferiority margin",
                            "One-sided test (Y/N)",
                            "Dropout (proportion lost)"};
    for (int k = 0; k < 10; ++k) {
        std::string label = labels[k];
        EXPECT_EQ(shot_bytes(shot, first_row + k, 0, static_cast<int>(label.size()) + 2), " " + label + " ");
    }
    EXPECT_EQ(shot_bytes(shot, 3, two_proportions_col, 10), "______0.05");
    EXPECT_EQ(shot_bytes(shot, 4, two_proportions_col, 10), "_______0.8");
    EXPECT_EQ(shot_bytes(shot, 5, two_proportions_col, 10), "__________");
    EXPECT_EQ(shot_bytes(shot, 6, two_proportions_col, 10), "__________");
    EXPECT_EQ(shot_bytes(shot, 8, two_proportions_col, 10), "_________1");
    EXPECT_EQ(shot_bytes(shot, 9, two_proportions_col, 2), "Y ");
    EXPECT_EQ(shot_bytes(shot, 10, two_proportions_col, 10), "__________");  // no margin
    EXPECT_EQ(shot_bytes(shot, 11, two_proportions_col, 2), "N ");           // two-sided
    EXPECT_EQ(shot_bytes(shot, 12, two_proportions_col, 10), "_________0");  // no dropout
    EXPECT_EQ(shot_attr(shot, 3, two_proportions_col), ui::attr_inverse);    // the first field is edited

    // A form whose labels leave room has its fields on column 40 (0-based 39).
    start();
    memory_keys({key_esc});
    biostat::calculator_entries cc = {};
    biostat::sample_size_form(calculator::case_control, cc);
    EXPECT_EQ(shot_bytes(shots[0], 6, 1, 30), "Proportion of controls exposed");
    EXPECT_EQ(shot_bytes(shots[0], 3, 39, 10), "______0.05");
    EXPECT_EQ(shot_bytes(shots[0], 9, 39, 1), "Y");
    EXPECT_EQ(shot_bytes(shots[0], 5, 0, 7), " Cases ");  // its patients are the cases

    // One mean counts its patients, or pairs, in total.
    start();
    memory_keys({key_esc});
    biostat::calculator_entries one = {};
    biostat::sample_size_form(calculator::one_mean, one);
    EXPECT_EQ(shot_bytes(shots[0], 5, 0, 21), " Patients (or pairs) ");
}

TEST_F(SampleSizeForm, FieldsInOrderWithThePatientsOnlyWhenThePowerIsEmpty) {
    biostat::calculator_entries e = {};
    const std::vector<step> steps = {
        {{key_enter}, "f1"},      {{key_down}, "f3"},  // the power is given: the patients are skipped
        {{key_enter}, "f4"},      {{key_enter}, "f5"}, {{key_enter}, "f6"},      {{key_up}, "f5"},
        {{key_up, key_up}, "f3"}, {{key_up}, "f1"},    {{' ', key_enter}, "f2"},  // power emptied: the patients are asked
        {{key_up}, "f1"},         {{key_up}, "f0"},    {{key_up}, "f0"},          // no field above the first
    };
    walk_keys(steps);
    memory_keys({key_esc});
    biostat::sample_size_form(calculator::two_proportions, e);
    walk_check(steps, probes_of(calculator::two_proportions, two_proportions_col));
    EXPECT_TRUE(store::is_missing(e.number[store::power_field]));
}

// The walk passes the patients field while the power is given, row 24 saying why until the next
// key; Del on the power empties it, and the walk stops at the patients again.
TEST_F(SampleSizeForm, ThePatientsSkippedSayWhyAndDelEmptiesThePower) {
    biostat::calculator_entries e = {};
    memory_keys({key_enter, key_down, key_enter, key_up, key_up, key_del, key_down, key_esc});
    biostat::sample_size_form(calculator::two_proportions, e);
    const std::vector<probe> probes = probes_of(calculator::two_proportions, two_proportions_col);
    std::string said = " Computed for the power given: empty the Power field (Del) to type a number.";
    said.resize(80, ' ');
    ASSERT_EQ(shots.size(), 8u);
    EXPECT_EQ(active(shots[1], probes), "f1");
    EXPECT_EQ(shot_row(shots[1], 24), std::string(80, ' '));
    EXPECT_EQ(active(shots[2], probes), "f3");  // Down from the power: past the patients
    EXPECT_EQ(shot_row(shots[2], 24), said);
    EXPECT_EQ(active(shots[3], probes), "f4");  // the next key took the line away
    EXPECT_EQ(shot_row(shots[3], 24), std::string(80, ' '));
    EXPECT_EQ(active(shots[4], probes), "f3");
    EXPECT_EQ(active(shots[5], probes), "f1");  // Up past the patients says it too
    EXPECT_EQ(shot_row(shots[5], 24), said);
    EXPECT_EQ(shot_bytes(shots[6], 4, two_proportions_col, 10), "__________");  // Del: the power empty
    EXPECT_EQ(active(shots[7], probes), "f2");                                  // the patients asked for
    EXPECT_TRUE(store::is_missing(e.number[store::power_field]));
}

// Backspace before anything is typed, and Del, empty a number field of the form.
TEST_F(SampleSizeForm, DelAndBackspaceEmptyAField) {
    biostat::calculator_entries e = valid_entries(calculator::two_means);
    memory_keys({key_backspace, key_enter, key_del, key_enter, key_enter, key_backspace, key_esc});
    biostat::sample_size_form(calculator::two_means, e);
    EXPECT_TRUE(store::is_missing(e.number[store::alpha_field]));
    EXPECT_TRUE(store::is_missing(e.number[store::power_field]));
    EXPECT_TRUE(store::is_missing(e.number[3]));
    EXPECT_EQ(shot_bytes(shots.back(), 3, two_proportions_col, 10), "__________");
    EXPECT_EQ(shot_bytes(shots.back(), 6, two_proportions_col, 10), "__________");
}

TEST_F(SampleSizeForm, EachRangeCheckNamesItsFieldWhichIsEditedAgain) {
    // A value each field refuses: below a closed low end, on an open end, on the excluded value.
    auto refused = [](const store::calculator_field& f) {
        if (f.excludes) return f.excluded;
        if (f.low_open) return f.low;
        return f.low > 0 ? 0.0 : f.low - 1;
    };
    for (int ci = 0; ci < biostat::calculator_count; ++ci) {
        calculator c = static_cast<calculator>(ci);
        const store::calculator_form& form = store::form_of(c);
        for (int k = 0; k < form.count; ++k) {
            SCOPED_TRACE(std::string(form.name) + ": " + form.fields[k].label);
            start();
            biostat::calculator_entries e = valid_entries(c);
            const store::calculator_field& f = form.fields[k];
            if (c != calculator::precision && k == store::patients_field) {
                e.number[store::power_field] = store::missing_real();
                e.whole[k] = 1;
            } else if (f.kind == store::field_kind::yes_no) {
                e.letter[k] = 'X';
            } else {
                e.number[k] = refused(f);
            }
            memory_keys({key_f2, key_enter, key_esc});
            biostat::sample_size_form(c, e);
            ASSERT_EQ(shots.size(), 3u);
            EXPECT_TRUE(shot_has(shots[1], "ERROR"));
            EXPECT_TRUE(shot_has(shots[1], f.message[0])) << shot_text(shots[1]);
            EXPECT_TRUE(shot_has(shots[1], f.message[1])) << shot_text(shots[1]);
            int col = c == calculator::case_control                             ? 39
                      : c == calculator::one_mean || c == calculator::precision ? 41
                                                                                : 44;
            EXPECT_EQ(active(shots[2], probes_of(c, col)), "f" + std::to_string(k)) << shot_text(shots[2]);
            EXPECT_FALSE(shot_has(shots[2], "Patients needed"));
        }
    }
}

TEST_F(SampleSizeForm, MessagesOfAnEmptyFieldAndOfEqualProportions) {
    struct message_case {
        const char* what;
        void (*spoil)(biostat::calculator_entries&);
        const char* line1;
        const char* line2;
        const char* then;
    };
    const message_case cases[] = {
        {"proportion left empty", [](biostat::calculator_entries& e) { e.number[3] = store::missing_real(); },
         "Proportion with the event, group 1 must be", "between 0 and 1, both excluded. Retry.", "f3"},
        {"equal proportions", [](biostat::calculator_entries& e) { e.number[4] = 0.3; },
         "Proportion with the event, group 2 must", "differ from group 1. Retry.", "f4"},
        {"power empty, patients too", [](biostat::calculator_entries& e) { e.number[1] = store::missing_real(); },
         "Patients in group 1 must be a whole number", "between 2 and 1000000000. Retry.", "f2"},
        {"correction left empty", [](biostat::calculator_entries& e) { e.letter[6] = ' '; },
         "Continuity correction (Y/N) must be", "Y or N. Retry.", "f6"},
    };
    for (const message_case& m : cases) {
        SCOPED_TRACE(m.what);
        start();
        biostat::calculator_entries e = valid_entries(calculator::two_proportions);
        m.spoil(e);
        memory_keys({key_enter, key_f2, key_enter, key_esc});  // F2 from the second field
        biostat::sample_size_form(calculator::two_proportions, e);
        ASSERT_EQ(shots.size(), 4u);
        EXPECT_TRUE(shot_has(shots[2], m.line1)) << shot_text(shots[2]);
        EXPECT_TRUE(shot_has(shots[2], m.line2));
        EXPECT_EQ(active(shots[3], probes_of(calculator::two_proportions, two_proportions_col)), m.then);
    }
}

// R: power.prop.test(p1 = 0.3, p2 = 0.5, power = 0.8) gives n = 92.99884, with Fleiss's
// continuity correction 102.7555; power.prop.test(n = 50, ...) gives 0.5330844 and n = 93 gives
// 0.8000049 (tests/stats/reference holds the engine's full comparison).
TEST_F(SampleSizeForm, CalculateWritesTheResultLinesAndThePatientsComputed) {
    biostat::calculator_entries e = valid_entries(calculator::two_proportions);
    memory_keys({key_enter, key_f2, key_esc});
    biostat::sample_size_form(calculator::two_proportions, e);
    ASSERT_EQ(shots.size(), 3u);
    const std::string& shot = shots[2];
    EXPECT_EQ(result_line(shot, result_row), line("Patients needed, group 1", "103")) << shot_text(shot);
    EXPECT_EQ(result_line(shot, result_row + 1), line("Patients needed, group 2", "103"));
    EXPECT_EQ(result_line(shot, result_row + 2), line("Patients needed, total", "206"));
    EXPECT_EQ(shot_bytes(shot, result_row + 3, 0, 80), std::string(80, ' '));
    EXPECT_EQ(shot_bytes(shot, 5, two_proportions_col, 10), "_______103");                       // shown as computed
    EXPECT_EQ(active(shot, probes_of(calculator::two_proportions, two_proportions_col)), "f1");  // still on Power
    EXPECT_EQ(e.whole[store::patients_field], 103);

    // Time to event adds the events (Schoenfeld: 246.79 events for a hazard ratio of 0.7, 411.31
    // patients when 60% have one).
    start();
    biostat::calculator_entries t = valid_entries(calculator::time_to_event);
    memory_keys({key_f2, key_esc});
    biostat::sample_size_form(calculator::time_to_event, t);
    EXPECT_EQ(result_line(shots[1], result_row + 2), line("Patients needed, total", "412")) << shot_text(shots[1]);
    EXPECT_EQ(result_line(shots[1], result_row + 3), line("Events needed", "247"));
}

// A dropout typed in its field: each group enrolled for it (R: ceiling(103 / 0.9) = 115), the
// total before it on the last line, the patients field showing the patients to enrol.
TEST_F(SampleSizeForm, TheDropoutEnlargesThePatientsAndTheLastLineGivesThemBeforeIt) {
    biostat::calculator_entries e = valid_entries(calculator::two_proportions);
    for (int k = 0; k < 8; ++k) memory_keys({key_down});
    memory_type("0.1");
    memory_keys({key_f2, key_esc});
    biostat::sample_size_form(calculator::two_proportions, e);
    const std::string& shot = shots.back();
    EXPECT_EQ(active(shot, probes_of(calculator::two_proportions, two_proportions_col)), "f9") << shot_text(shot);
    EXPECT_EQ(result_line(shot, result_row), line("Patients needed, group 1", "115"));
    EXPECT_EQ(result_line(shot, result_row + 1), line("Patients needed, group 2", "115"));
    EXPECT_EQ(result_line(shot, result_row + 2), line("Patients needed, total", "230"));
    EXPECT_EQ(result_line(shot, result_row + 3), line("Before dropout, total", "206"));
    EXPECT_EQ(shot_bytes(shot, 5, two_proportions_col, 10), "_______115");
    EXPECT_EQ(e.number[9], 0.1);
}

// A margin with the continuity correction: the message, and the walk back at the correction; with
// N the margin's size (the simple normal formula, 252 a group for 0.8 against 0.8 and a margin of
// -0.1 at one-sided 0.025, R in tests/stats/sample_size_extras_reference.h).
TEST_F(SampleSizeForm, AMarginTakesNoContinuityCorrection) {
    biostat::calculator_entries e = valid_entries(calculator::two_proportions);
    e.number[store::alpha_field] = 0.025;
    e.number[3] = 0.8;
    e.number[4] = 0.8;
    e.number[7] = -0.1;
    e.letter[8] = 'Y';
    memory_keys({key_f2, key_enter, 'N', key_f2, key_esc});
    biostat::sample_size_form(calculator::two_proportions, e);
    ASSERT_EQ(shots.size(), 5u);
    EXPECT_TRUE(shot_has(shots[1], "Continuity correction must be N with a")) << shot_text(shots[1]);
    EXPECT_TRUE(shot_has(shots[1], "non-inferiority margin. Retry."));
    EXPECT_EQ(active(shots[2], probes_of(calculator::two_proportions, two_proportions_col)), "f6");
    EXPECT_EQ(result_line(shots[4], result_row), line("Patients needed, group 1", "252")) << shot_text(shots[4]);
    EXPECT_EQ(result_line(shots[4], result_row + 2), line("Patients needed, total", "504"));
}

TEST_F(SampleSizeForm, EmptyPowerGivesThePowerOfThePatientsTyped) {
    biostat::calculator_entries e = valid_entries(calculator::two_proportions);
    e.letter[6] = 'N';
    memory_keys({key_enter, ' ', key_enter});  // Power emptied, on to the patients
    memory_type("50");
    memory_keys({key_f2});
    memory_type("93");  // and the n that R gives for a power of 0.8
    memory_keys({key_enter, key_up, key_f2, key_esc});
    biostat::sample_size_form(calculator::two_proportions, e);
    int first = shot_with({line("Power", "0.533")});
    ASSERT_GE(first, 0) << shot_text(shots.back());
    EXPECT_EQ(shot_bytes(shots[static_cast<std::size_t>(first)], result_row + 1, 0, 80), std::string(80, ' '));
    EXPECT_EQ(result_line(shots.back(), result_row), line("Power", "0.800")) << shot_text(shots.back());
    EXPECT_EQ(e.whole[store::patients_field], 93);  // the patients typed stay
}

TEST_F(SampleSizeForm, ChangingAValueTakesTheResultsAway) {
    biostat::calculator_entries e = valid_entries(calculator::two_proportions);
    // From field 0 two Enters reach field 3, because the patients are skipped while the power is
    // given.
    memory_keys({key_f2, key_enter, key_enter});  // results, then on to the first proportion
    memory_type("0.2\r");
    memory_keys({key_esc});
    biostat::sample_size_form(calculator::two_proportions, e);
    EXPECT_TRUE(shot_has(shots[1], "Patients needed, group 1"));
    EXPECT_FALSE(shot_has(shots.back(), "Patients needed")) << shot_text(shots.back());
    // The 103 shown after F2 belonged to the old proportion, so it must go together with the
    // result lines.
    EXPECT_EQ(shot_bytes(shots.back(), 5, two_proportions_col, 10), "__________");
    EXPECT_EQ(e.number[3], 0.2);
}

TEST_F(SampleSizeForm, PrintAppendsTheValuesAndTheResultsToPrintOut) {
    clock_fixed clock;
    biostat::calculator_entries e = valid_entries(calculator::two_proportions);
    memory_keys({key_f4, 'n', key_esc});
    biostat::sample_size_form(calculator::two_proportions, e);
    EXPECT_GE(shot_with({"PRINTER OR FILE"}), 0);
    const std::string expected = std::string("\r\n\r\nSample Size and Power\r\n\r\n") + std::string(50, ' ') +
                                 "Mon Feb  8 14:05:09 1988\r\n"
                                 "\r\n Two proportions\r\n\r\n"
                                 " Significance level                         0.05\r\n"
                                 " Power                                      0.8\r\n"
                                 " Patients in group 1                        103\r\n"
                                 " Proportion with the event, group 1         0.3\r\n"
                                 " Proportion with the event, group 2         0.5\r\n"
                                 " Patients in group 2 per patient in group 1 1\r\n"
                                 " Continuity correction (Y/N)                Y\r\n"
                                 " Non-inferiority margin                     \r\n"
                                 " One-sided test (Y/N)                       N\r\n"
                                 " Dropout (proportion lost)                  0\r\n"
                                 "\r\n"
                                 " Patients needed, group 1              103\r\n"
                                 " Patients needed, group 2              103\r\n"
                                 " Patients needed, total                206\r\n";
    EXPECT_EQ(file_bytes("PRINT.OUT"), expected);
    EXPECT_FALSE(file_test::file_exists("SSZ0.PRT"));
}

TEST_F(SampleSizeForm, PrintOfValuesThatFailTheCheckShowsTheMessageAndPrintsNothing) {
    biostat::calculator_entries e = valid_entries(calculator::precision);
    // Exactly 0.5 tests the open high end; the range check test above covers low ends and excluded
    // values.
    e.number[1] = 0.5;
    memory_keys({key_f4, key_enter, key_esc});
    biostat::sample_size_form(calculator::precision, e);
    EXPECT_TRUE(shot_has(shots[1], "must be between 0 and 0.5, both excluded. Retry."));
    // shot_with() gives -1 when no shot has the text: the check comes before the question, so a
    // refused value never gets as far as choosing an output.
    EXPECT_EQ(shot_with({"PRINTER OR FILE"}), -1);
    EXPECT_FALSE(file_test::file_exists("PRINT.OUT"));
    EXPECT_EQ(active(shots[2], probes_of(calculator::precision, 41)), "f1");
}

TEST_F(SampleSizeForm, HelpFromAField) {
    // The unnamed stream is destroyed at the end of this statement, which writes and closes the
    // file before the form opens it. Binary mode keeps the CR LF as given.
    std::ofstream("ssz.hlp", std::ios::binary) << "Help on sample size\r\n";
    biostat::calculator_entries e = {};
    // The first Enter moves to Power, F1 opens the help, the second Enter closes it and Esc
    // leaves, so the help is in shots[2].
    memory_keys({key_enter, key_f1, key_enter, key_esc});
    biostat::sample_size_form(calculator::one_mean, e);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shot_bytes(shots[2], 2, 0, 19), "Help on sample size");
    EXPECT_EQ(shot_bytes(shots[3], 4, 1, 5), "Power");  // the form back
}

}  // namespace
