// The sample-size forms as tables: field order and defaults, the range checks and their messages,
// the values handed to the calculators and the result lines in their columns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/sample_size_lines.h"
#include "store/sample_size_form.h"

namespace {

using store::calculator;

// Checks the sample-size forms from their field tables to the printed result. form_of supplies the
// fields of a calculator, typed turns their default texts into values and lays a test's own values
// over them, check_form names a field at fault or gives -1, calculate runs the numbers and
// lines_of turns the result into text. Values are matched to fields by position alone, so a field
// added to or moved within a form shifts the value lists and the expected field numbers here.
std::vector<std::string> labels_of(calculator c) {
    std::vector<std::string> labels;
    const store::calculator_form& f = store::form_of(c);
    for (int i = 0; i < f.count; ++i) labels.push_back(f.fields[i].label);
    return labels;
}

// The defaults of a form, with the given values typed over them (NaN: left empty).
store::form_values typed(calculator c, std::vector<double> values) {
    // Zeroing everything also sets the flags to not empty, so the loop has to set the flag of each
    // field that the form uses.
    store::form_values v = {};
    const store::calculator_form& f = store::form_of(c);
    for (int i = 0; i < f.count; ++i) {
        std::string initial = f.fields[i].initial;
        // A field without a default is known by this flag and not by its value, which stays 0 and
        // could otherwise pass for a typed 0.
        v.empty[i] = initial.empty();
        // Y and N are stored as 1 and 0. They and the empty text must be kept away from std::stod,
        // which throws when it finds no number.
        if (initial == "Y" || initial == "N") v.value[i] = initial == "Y" ? 1.0 : 0.0;
        else if (!initial.empty()) v.value[i] = std::stod(initial);
        // The list may be shorter than the form, and the fields after its end keep their defaults.
        // For example {keep, keep, 3} leaves the level and the power alone and types 3 into the
        // patients field.
        if (i < static_cast<int>(values.size()) && !std::isnan(values[i])) {
            v.value[i] = values[i];
            // A field without a default, such as the patients or the margin, starts as empty;
            // without this line its typed value would still count as left out.
            v.empty[i] = false;
        }
    }
    return v;
}

std::vector<std::string> lines_of(calculator c, const stats::sample_size_result& r) {
    char lines[report::max_result_lines][report::result_line_size];
    // The return value is the number of lines filled, and only these are turned into strings; the
    // rest of the array is uninitialised.
    int n = report::sample_size_result_lines(c, r, lines);
    return std::vector<std::string>(lines, lines + n);
}

// Being a NaN it is unequal even to itself, so typed has to look for it with isnan and not with
// ==.
constexpr double keep = NAN;  // the default, or empty where there is none

// The significance level, the power and the patients first (the patients named for what they
// are), the calculator's own fields, and last the sides of the test and the dropout.
TEST(SampleSizeForm, FieldsInTheirOrderWithTheirNames) {
    // Puts three shared fields before a calculator's own and two after them. The own fields
    // therefore start at index 3, which is why so many field numbers in the range checks begin
    // there.
    auto with_shared = [&](const char* patients, std::vector<std::string> own) {
        own.insert(own.begin(), {"Significance level", "Power", patients});
        own.insert(own.end(), {"One-sided test (Y/N)", "Dropout (proportion lost)"});
        return own;
    };
    EXPECT_EQ(
        labels_of(calculator::two_proportions),
        with_shared("Patients in group 1", {"Proportion with the event, group 1", "Proportion with the event, group 2",
                                            "Patients in group 2 per patient in group 1", "Continuity correction (Y/N)",
                                            "Non-inferiority margin"}));
    EXPECT_EQ(
        labels_of(calculator::two_means),
        with_shared("Patients in group 1", {"Difference to detect", "Standard deviation (common)",
                                            "Patients in group 2 per patient in group 1", "Non-inferiority margin"}));
    EXPECT_EQ(labels_of(calculator::one_mean),
              with_shared("Patients (or pairs)", {"Difference to detect", "Standard deviation (of the differences)"}));
    EXPECT_EQ(labels_of(calculator::case_control),
              with_shared("Cases", {"Proportion of controls exposed", "Odds ratio to detect", "Controls per case",
                                    "Continuity correction (Y/N)"}));
    EXPECT_EQ(
        labels_of(calculator::time_to_event),
        with_shared("Patients in group 1", {"Hazard ratio to detect", "Patients in group 2 per patient in group 1",
                                            "Proportion of patients with an event"}));
    // Precision is listed in full because it lacks most of the shared fields: there is no level,
    // power, patients or sides, and only the dropout is left, at index 2.
    EXPECT_EQ(labels_of(calculator::precision),
              (std::vector<std::string>{"Expected proportion", "Margin (half-width of the 95% interval)",
                                        "Dropout (proportion lost)"}));
    EXPECT_EQ(store::form_of(calculator::time_to_event).name, std::string("Time to event (log-rank)"));
    // In this form the five own fields take indexes 3 to 7, so the sides are at 8 and the dropout
    // at 9.
    const store::calculator_form& two = store::form_of(calculator::two_proportions);
    // The expected text is a std::string so that the characters are compared and not two
    // addresses.
    EXPECT_EQ(two.fields[0].initial, std::string("0.05"));
    EXPECT_EQ(two.fields[1].initial, std::string("0.80"));
    EXPECT_EQ(two.fields[5].initial, std::string("1"));
    EXPECT_EQ(two.fields[6].initial, std::string("Y"));
    EXPECT_EQ(two.fields[7].initial, std::string(""));   // no margin
    EXPECT_EQ(two.fields[8].initial, std::string("N"));  // two-sided
    EXPECT_EQ(two.fields[9].initial, std::string("0"));  // no dropout
    // field_of finds a field by its role, since the index differs between forms: for two means the
    // margin comes after three shared fields, the difference, the deviation and the ratio, hence
    // 6. A form without the role gives -1.
    EXPECT_EQ(store::field_of(calculator::two_means, store::field_role::margin), 6);
    EXPECT_EQ(store::field_of(calculator::one_mean, store::field_role::margin), -1);
    EXPECT_EQ(store::field_of(calculator::precision, store::field_role::dropout), 2);
}

// One form with a fault: the values go by position into typed, field is the index that must be
// blamed, and the two lines are the message as the form splits it.
struct bad_value {
    calculator c;
    std::vector<double> values;
    int field;
    const char* line1;
    const char* line2;
};

TEST(SampleSizeForm, EachRangeCheckNamesItsFieldAndRange) {
    // Limits that are excluded are tried at the limit itself, such as a proportion of 0.0 or 1.0,
    // and included ones just outside, such as a level of 0.00009 or a power of 0.49999. In the
    // case with a margin of 0.1, the proportions 0.3 and 0.2 differ by 0.09999999999999998 in
    // doubles, so a plain == against the margin would not catch it. Where a margin meets the
    // default correction Y, the correction at 6 is blamed and not the margin at 7.
    const bad_value cases[] = {
        {calculator::two_proportions,
         {0.6, keep, keep, 0.2, 0.3},
         0,
         "Significance level must be between",
         "0.0001 and 0.5. Retry."},
        {calculator::two_proportions,
         {0.00009, keep, keep, 0.2, 0.3},
         0,
         "Significance level must be between",
         "0.0001 and 0.5. Retry."},
        {calculator::two_proportions,
         {keep, 0.49999, keep, 0.2, 0.3},
         1,
         "Power must be between 0.5 and 0.9999,",
         "or empty to compute the power. Retry."},
        {calculator::two_proportions,
         {keep, keep, keep, 0.0, 0.3},
         3,
         "Proportion with the event, group 1 must be",
         "between 0 and 1, both excluded. Retry."},
        {calculator::two_proportions,
         {keep, keep, keep, 0.2, 1.0},
         4,
         "Proportion with the event, group 2 must be",
         "between 0 and 1, both excluded. Retry."},
        {calculator::two_proportions,
         {keep, keep, keep, 0.2, 0.2},
         4,
         "Proportion with the event, group 2 must",
         "differ from group 1. Retry."},
        {calculator::two_proportions,
         {keep, keep, keep, 0.2, 0.3, 10.5},
         5,
         "Patients in group 2 per patient in group 1",
         "must be between 0.1 and 10. Retry."},
        {calculator::two_proportions,
         {keep, keep, keep, 0.2, 0.3, 1, 2},
         6,
         "Continuity correction (Y/N) must be",
         "Y or N. Retry."},
        {calculator::two_means,
         {keep, keep, keep, 0.0, 1},
         3,
         "Difference to detect must be",
         "different from 0. Retry."},
        {calculator::two_means,
         {keep, keep, keep, 1, 0.0},
         4,
         "Standard deviation (common) must be",
         "greater than 0. Retry."},
        {calculator::one_mean,
         {keep, keep, keep, 1, -1},
         4,
         "Standard deviation (of the differences)",
         "must be greater than 0. Retry."},
        {calculator::case_control,
         {keep, keep, keep, 1.0, 2},
         3,
         "Proportion of controls exposed must be",
         "between 0 and 1, both excluded. Retry."},
        {calculator::case_control,
         {keep, keep, keep, 0.3, 1.0},
         4,
         "Odds ratio to detect must be",
         "greater than 0 and not 1. Retry."},
        {calculator::case_control,
         {keep, keep, keep, 0.3, 2, 0.05},
         5,
         "Controls per case must be",
         "between 0.1 and 10. Retry."},
        {calculator::time_to_event,
         {keep, keep, keep, 0.0, 1, 0.5},
         3,
         "Hazard ratio to detect must be",
         "greater than 0 and not 1. Retry."},
        {calculator::time_to_event,
         {keep, keep, keep, 0.7, 1, 0.0},
         5,
         "Proportion of patients with an event must be",
         "between 0 and 1, both excluded. Retry."},
        {calculator::precision,
         {1.0, 0.05},
         0,
         "Expected proportion must be",
         "between 0 and 1, both excluded. Retry."},
        {calculator::precision,
         {0.3, 0.5},
         1,
         "Margin (half-width of the 95% interval)",
         "must be between 0 and 0.5, both excluded. Retry."},
        // An empty field that is required.
        {calculator::two_means,
         {keep, keep, keep, keep, 1},
         3,
         "Difference to detect must be",
         "different from 0. Retry."},
        // The fields every test shares: the sides, the dropout; and the margins.
        {calculator::one_mean, {keep, keep, keep, 1, 2, 2}, 5, "One-sided test (Y/N) must be", "Y or N. Retry."},
        {calculator::time_to_event,
         {keep, keep, keep, 0.7, 1, 0.5, keep, 1.0},
         7,
         "Dropout (proportion lost) must be at",
         "least 0 and below 1. Retry."},
        {calculator::precision,
         {0.3, 0.05, -0.1},
         2,
         "Dropout (proportion lost) must be at",
         "least 0 and below 1. Retry."},
        {calculator::two_proportions,
         {keep, keep, keep, 0.2, 0.3, 1, 0, 1.0},
         7,
         "Non-inferiority margin must be empty or",
         "between -1 and 1, not 0. Retry."},
        {calculator::two_proportions,
         {keep, keep, keep, 0.2, 0.3, 1, 0, 0.0},
         7,
         "Non-inferiority margin must be empty or",
         "between -1 and 1, not 0. Retry."},
        {calculator::two_means,
         {keep, keep, keep, 1, 2, 1, 0.0},
         6,
         "Non-inferiority margin must be empty",
         "or different from 0. Retry."},
        // What a margin asks of the other fields.
        {calculator::two_proportions,
         {keep, keep, keep, 0.8, 0.8, 1, keep, -0.1},
         6,
         "Continuity correction must be N with a",
         "non-inferiority margin. Retry."},
        {calculator::two_proportions,
         {keep, keep, keep, 0.3, 0.2, 1, 0, 0.1},
         7,
         "Non-inferiority margin must differ from",
         "the difference p1 - p2. Retry."},
        {calculator::two_means,
         {keep, keep, keep, -2, 3, 1, -2},
         6,
         "Non-inferiority margin must differ from",
         "the difference to detect. Retry."},
    };
    for (const auto& c : cases) {
        store::field_problem p = store::check_form(c.c, typed(c.c, c.values));
        EXPECT_EQ(p.field, c.field) << c.line1;
        // A form wrongly accepted has already failed on the line above, and then there is no
        // message to compare.
        if (p.field >= 0) {
            EXPECT_STREQ(p.message[0], c.line1);
            EXPECT_STREQ(p.message[1], c.line2);
        }
    }
}

// Against a margin the difference expected may be none at all (equal proportions, a difference of
// 0): the test is of the distance from the margin.
TEST(SampleSizeForm, AMarginAllowsNoDifferenceAndDropoutMustLeavePatients) {
    // The correction is typed as 0, that is N, because the default Y is refused together with a
    // margin. The difference expected is 0 and the margin -0.1, so a distance of 0.1 is left to
    // test.
    EXPECT_EQ(store::check_form(calculator::two_proportions,
                                typed(calculator::two_proportions, {keep, keep, keep, 0.8, 0.8, 1, 0, -0.1}))
                  .field,
              -1);
    // The same for means: with a difference of 0 and a margin of -5, the distance to be detected
    // is 5.
    EXPECT_EQ(
        store::check_form(calculator::two_means, typed(calculator::two_means, {keep, keep, keep, 0, 10, 1, -5})).field,
        -1);
    // Without a margin both are refused as before.
    EXPECT_EQ(store::check_form(calculator::two_means, typed(calculator::two_means, {keep, keep, keep, 0, 10})).field,
              3);
    // The power of 3 patients of whom half drop out: 1 remains.
    store::form_values v = typed(calculator::one_mean, {keep, keep, 3, 1, 2, keep, 0.5});
    // Leaving the power empty asks for the power of the patients given, and only then are the
    // patients and what the dropout leaves of them checked. Setting the flag is enough; the 0.80
    // still in the value is not used.
    v.empty[store::power_field] = true;
    store::field_problem p = store::check_form(calculator::one_mean, v);
    // The dropout is blamed and not the patients field: for one mean it follows three shared
    // fields, two own ones and the sides, so its index is 6.
    EXPECT_EQ(p.field, 6);
    EXPECT_STREQ(p.message[0], "Fewer than 2 patients would remain");
    EXPECT_STREQ(p.message[1], "after the dropout. Retry.");
    // Half of 4 patients leaves 2, the smallest number accepted.
    v.value[store::patients_field] = 4;
    EXPECT_EQ(store::check_form(calculator::one_mean, v).field, -1);
}

TEST(SampleSizeForm, PatientsAreRequiredOnlyWhenThePowerIsEmpty) {
    const calculator c = calculator::two_proportions;
    // The patients field has no default and is empty here, which is accepted because the power has
    // its default of 0.80 and the patients are what is to be computed.
    EXPECT_EQ(store::check_form(c, typed(c, {keep, keep, keep, 0.2, 0.3})).field, -1);
    EXPECT_EQ(store::check_form(c, typed(c, {keep, keep, 1.5, 0.2, 0.3})).field, -1);  // skipped
    store::form_values empty_power = typed(c, {keep, keep, keep, 0.2, 0.3});
    // The flag has to be set by hand: in typed a keep brings back the default of 0.80, so no list
    // of values can leave the power empty.
    empty_power.empty[store::power_field] = true;
    EXPECT_TRUE(store::power_asked(c, empty_power));
    store::field_problem p = store::check_form(c, empty_power);
    // Now the empty patients field, ignored a moment ago, is the one refused.
    EXPECT_EQ(p.field, store::patients_field);
    EXPECT_STREQ(p.message[0], "Patients in group 1 must be a whole number");
    EXPECT_STREQ(p.message[1], "between 2 and 1000000000. Retry.");
    // One value is below the smallest number of 2 and the other is not whole; both must be refused
    // at the same field.
    for (double n : {1.0, 40.5}) {
        empty_power.value[store::patients_field] = n;
        empty_power.empty[store::patients_field] = false;
        EXPECT_EQ(store::check_form(c, empty_power).field, store::patients_field) << n;
    }
    // 313 is the number of patients per group that the same proportions need for a power of 0.80,
    // so computing backwards from it must print 0.800.
    empty_power.value[store::patients_field] = 313;
    EXPECT_EQ(store::check_form(c, empty_power).field, -1);
    stats::sample_size_result r = store::calculate(c, empty_power);
    // When the power is asked for, it is the only line of the result, with no lines for patients.
    EXPECT_EQ(lines_of(c, r), std::vector<std::string>{" Power                                 0.800"});
}

TEST(SampleSizeForm, ResultLinesInTheirColumns) {
    // 0.2 against 0.3 with the correction: 313 and 313 (R, see sample_size_test.cpp).
    stats::sample_size_result two =
        store::calculate(calculator::two_proportions, typed(calculator::two_proportions, {keep, keep, keep, 0.2, 0.3}));
    // The total is the sum of the two groups, 313 + 313 = 626, and the numbers start in the same
    // column whatever the length of the label.
    EXPECT_EQ(lines_of(calculator::two_proportions, two),
              (std::vector<std::string>{" Patients needed, group 1              313",
                                        " Patients needed, group 2              313",
                                        " Patients needed, total                626"}));
    EXPECT_EQ(lines_of(calculator::two_proportions, two)[0].find("313"), 39u);  // column 40
    // For two groups this is the number of group 1 and not the total of 626, the same quantity
    // that the patients field of the form asks for.
    EXPECT_EQ(store::computed_patients(calculator::two_proportions, two), 313);
    // Without the correction the uncorrected 294.
    EXPECT_EQ(store::calculate(calculator::two_proportions,
                               typed(calculator::two_proportions, {keep, keep, keep, 0.2, 0.3, 1, 0}))
                  .n1,
              294);

    // Only the exposure and the odds ratio are typed, so the correction is on and there is one
    // control per case: 153 cases, 153 controls and 306 in all.
    stats::sample_size_result cases =
        store::calculate(calculator::case_control, typed(calculator::case_control, {keep, keep, keep, 0.3, 2}));
    EXPECT_EQ(lines_of(calculator::case_control, cases),
              (std::vector<std::string>{" Cases needed                          153",
                                        " Controls needed                       153",
                                        " Total                                 306"}));

    stats::sample_size_result events =
        store::calculate(calculator::time_to_event, typed(calculator::time_to_event, {keep, keep, keep, 0.7, 1, 0.6}));
    // The events come last. With 412 patients of whom a proportion of 0.6 have an event, 247.2
    // events are expected, enough for the 247 needed.
    EXPECT_EQ(lines_of(calculator::time_to_event, events),
              (std::vector<std::string>{
                  " Patients needed, group 1              206", " Patients needed, group 2              206",
                  " Patients needed, total                412", " Events needed                         247"}));

    stats::sample_size_result one =
        store::calculate(calculator::one_mean, typed(calculator::one_mean, {keep, keep, keep, 1, 2}));
    EXPECT_EQ(lines_of(calculator::one_mean, one),
              std::vector<std::string>{" Patients needed, total                34"});
    // With a single group the total is itself the number for the patients field.
    EXPECT_EQ(store::computed_patients(calculator::one_mean, one), 34);

    // A ratio of 2 makes group 2 twice as large as group 1; the second line, index 1, is the one
    // for group 2.
    stats::sample_size_result means =
        store::calculate(calculator::two_means, typed(calculator::two_means, {keep, keep, keep, 5, 10, 2}));
    EXPECT_EQ(lines_of(calculator::two_means, means)[1], " Patients needed, group 2              96");

    // The normal formula gives 3.8415 * 0.3 * 0.7 / 0.05^2 = 322.7, rounded up to 323.
    stats::sample_size_result margin =
        store::calculate(calculator::precision, typed(calculator::precision, {0.3, 0.05}));
    EXPECT_EQ(lines_of(calculator::precision, margin),
              std::vector<std::string>{" Patients needed, total                323"});

    // A dropout of 10%: each group enrolled for it, the total before it on a last line (R:
    // ceiling(103 / 0.9) = 115); the events of time to event stay as they are.
    stats::sample_size_result lost =
        store::calculate(calculator::two_proportions,
                         typed(calculator::two_proportions, {keep, keep, keep, 0.3, 0.5, keep, keep, keep, keep, 0.1}));
    // The line before the dropout is 2 * 103 = 206. Each group is enlarged and rounded up by
    // itself, so the total is 2 * 115 = 230 and not 206 / 0.9 rounded up, which is 229.
    EXPECT_EQ(lines_of(calculator::two_proportions, lost),
              (std::vector<std::string>{
                  " Patients needed, group 1              115", " Patients needed, group 2              115",
                  " Patients needed, total                230", " Before dropout, total                 206"}));
    // The number handed back is the one to enrol, 115, and not the 103 needed after the losses.
    EXPECT_EQ(store::computed_patients(calculator::two_proportions, lost), 115);
    // A dropout of 0.2 turns 206 per group into 206 / 0.8 = 257.5, rounded up to 258. The events
    // needed stay at 247, since they are counted among the patients who remain.
    stats::sample_size_result events_lost = store::calculate(
        calculator::time_to_event, typed(calculator::time_to_event, {keep, keep, keep, 0.7, 1, 0.6, keep, 0.2}));
    EXPECT_EQ(lines_of(calculator::time_to_event, events_lost),
              (std::vector<std::string>{
                  " Patients needed, group 1              258", " Patients needed, group 2              258",
                  " Patients needed, total                516", " Events needed                         247",
                  " Before dropout, total                 412"}));
    // 34 / 0.85 is exactly 40, so a rounding error in the division must not push the result up to
    // 41.
    stats::sample_size_result one_lost =
        store::calculate(calculator::one_mean, typed(calculator::one_mean, {keep, keep, keep, 1, 2, keep, 0.15}));
    EXPECT_EQ(lines_of(calculator::one_mean, one_lost),
              (std::vector<std::string>{" Patients needed, total                40",
                                        " Before dropout, total                 34"}));
    EXPECT_EQ(store::computed_patients(calculator::one_mean, one_lost), 40);

    // With a margin of 1e-6 the formula asks for about 9.6e11 patients, far above the limit of
    // 1000000000, so a single sentence takes the place of the numbers.
    stats::sample_size_result huge = store::calculate(calculator::precision, typed(calculator::precision, {0.5, 1e-6}));
    EXPECT_EQ(lines_of(calculator::precision, huge),
              std::vector<std::string>{" More than 1000000000 patients would be needed."});
}

// The values reach the calculators as the fields say: a one-sided test, a margin, the power of
// the patients who remain after the dropout (R values in tests/stats/sample_size_extras_reference.h).
TEST(SampleSizeForm, SidesMarginAndDropoutReachTheCalculators) {
    // power.prop.test(p1 = 0.5, p2 = 0.4, power = 0.9, alternative = "one.sided"): 422.03 (two-sided, 515.4).
    EXPECT_EQ(store::calculate(calculator::two_proportions,
                               typed(calculator::two_proportions, {keep, 0.9, keep, 0.5, 0.4, 1, 0, keep, 1}))
                  .n1,
              423);
    // The simple normal formula against a margin of -0.1 at one-sided 0.025: 251.16.
    EXPECT_EQ(store::calculate(calculator::two_proportions,
                               typed(calculator::two_proportions, {0.025, keep, keep, 0.8, 0.8, 1, 0, -0.1, 1}))
                  .n1,
              252);
    // power.t.test(delta = 0 + 5, sd = 10, sig.level = 0.025, alternative = "one.sided"): 64 a group;
    // with the two-sided level 0.05 the one tail is the same.
    for (double sides : {1.0, 0.0}) {
        // The list runs through the ratio of 1 and the margin of -5 to the sides in the last
        // place; a difference of 0 leaves a distance of 5 from the margin.
        stats::sample_size_result r = store::calculate(
            calculator::two_means,
            typed(calculator::two_means, {sides == 1.0 ? 0.025 : 0.05, keep, keep, 0, 10, 1, -5, sides}));
        EXPECT_EQ(r.n1, 64) << sides;
        EXPECT_EQ(r.n2, 64) << sides;
    }
    // Paired, one-sided at 0.05: 97 pairs (power.t.test(delta = 0.3, sd = 1, power = 0.9, type = "paired",
    // alternative = "one.sided")).
    EXPECT_EQ(store::calculate(calculator::one_mean, typed(calculator::one_mean, {keep, 0.9, keep, 0.3, 1, 1})).total,
              97);
    // The power of 115 patients enrolled with 10% lost is that of the 103 who remain.
    store::form_values enrolled =
        typed(calculator::two_proportions, {keep, keep, 115, 0.3, 0.5, keep, keep, keep, keep, 0.1});
    enrolled.empty[store::power_field] = true;
    // 10% lost of 115 leaves 103.5, counted as 103 whole patients. This form enters the 103
    // directly, with the dropout at its default of 0.
    store::form_values remaining = typed(calculator::two_proportions, {keep, keep, 103, 0.3, 0.5});
    remaining.empty[store::power_field] = true;
    stats::sample_size_result a = store::calculate(calculator::two_proportions, enrolled);
    EXPECT_TRUE(a.power_found);
    // Both forms must reach the calculator with the same numbers, so the powers are compared
    // exactly and not within a tolerance.
    EXPECT_EQ(a.power, store::calculate(calculator::two_proportions, remaining).power);
    // 103 per group is the number found for a power of 0.80 with these proportions before the
    // dropout, so rounding up can only have raised the power.
    EXPECT_GE(a.power, 0.8);
}

}  // namespace
