// The definition on the memory console: a whole definition typed field by field, the checks of
// each field and of the whole, the question about fewer treatments, Esc asking before changes are
// lost, the start on the last weight when coming back from the patient's fields, and the places of
// every field.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "tests/support/trial_files.h"
#include "tests/trials/trial_screen.h"
#include "trials/trial_definition.h"
#include "trials/trial_state.h"

namespace {

using namespace platform;
using screen_test::shots;
using trials_test::box_shot;
using trials_test::shot_dump;

// The trial handed to the screens under test.
trials::trial_in_hand in_hand;

trials::definition_outcome definition_edit(bool from_identification) {
    in_hand.from_identification = from_identification;
    return trials::trial_definition_edit(in_hand);
}

const std::vector<std::string> leave_question = {"Leave without saving the changes?"};
const std::vector<std::string> reduce_question = {"Are you sure you want to reduce the number of treatments?"};

int boxes(const std::string& title, const std::vector<std::string>& lines) {
    int n = 0;
    for (int k = box_shot(title, lines); k >= 0; k = box_shot(title, lines, k + 1)) ++n;
    return n;
}

// count treatments "Drug 1" to "Drug <count>" of weight 1, simple, no factors.
void trial_of(int count) {
    screen_test::start();
    trials::trial_clear(in_hand);
    store::trial_definition& d = in_hand.trial.definition;
    d.treatment_count = count;
    for (int t = 0; t < store::trial_treatment_most; ++t) std::snprintf(d.treatment_names[t], 11, "Drug %-5d", t + 1);
}

int last_shot() { return static_cast<int>(shots.size()) - 1; }

TEST(TrialDefinition, AWholeDefinitionTypedFieldByField) {
    screen_test::start();
    trials::trial_clear(in_hand);
    memory_type("Aspirin trial");
    memory_keys({key_enter, '3', key_enter});
    for (const char* name : {"Placebo", "Aspirin", "Heparin"}) {
        memory_type(name);
        memory_keys({key_enter});
    }
    memory_keys({'2', key_enter, key_enter, key_enter});           // the weights 2, 1, 1
    memory_keys({'b', key_enter, '4', key_right, '8', key_down});  // permuted blocks of 4 or 8
    memory_keys({'2', key_enter});                                 // two strata factors
    memory_type("Age");
    memory_keys({key_enter});
    memory_type("Sex");
    memory_keys({key_enter});
    memory_type("<60");
    memory_keys({key_enter});
    memory_type(">=60");
    for (int k = 0; k < 5; ++k) memory_keys({key_enter});  // the levels left empty, on to Sex
    memory_type("M");
    memory_keys({key_enter});
    memory_type("F");
    memory_keys({key_f2});
    EXPECT_EQ(definition_edit(false), trials::definition_outcome::done);
    EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
    const store::trial_definition& d = in_hand.trial.definition;
    EXPECT_EQ(std::string(in_hand.trial.title, 13), "Aspirin trial");
    EXPECT_EQ(d.treatment_count, 3);
    EXPECT_STREQ(d.treatment_names[2], "Heparin   ");
    EXPECT_EQ(d.weights[0], 2);
    EXPECT_EQ(d.weights[2], 1);
    EXPECT_EQ(d.method, store::trial_method::blocks);
    EXPECT_EQ(d.block_sizes[0], 4);
    EXPECT_EQ(d.block_sizes[1], 8);
    EXPECT_TRUE(store::is_missing(d.block_sizes[2]));
    EXPECT_EQ(d.factor_count, 2);
    EXPECT_STREQ(d.factors[1].name, "Sex       ");
    EXPECT_EQ(d.factors[0].level_count, 2);
    EXPECT_STREQ(d.factors[1].levels[1], "F         ");
    EXPECT_EQ(boxes("CONFIRM", leave_question), 0);
    // The levels' frames are titled with the factors' names.
    EXPECT_EQ(screen_bytes(15, 40, 3), "Age");
    EXPECT_EQ(screen_bytes(15, 55, 3), "Sex");
    EXPECT_EQ(screen_bytes(6, 59, 15), "Permuted blocks");
}

TEST(TrialDefinition, NumberOutsideTwoToNineIsEditedAgain) {
    const std::vector<std::string> error = {"The number of treatments must", "  be between 2 and 9. Retry."};
    // '1', '0' and a lone blank (the empty field) are refused; '3' is then taken.
    for (const char* typed : {"1", "0", " "}) {
        trial_of(2);
        memory_keys({key_enter});
        memory_type(typed);
        memory_keys({key_enter, key_space});  // the box, closed by the blank
        memory_type("3");
        memory_keys({key_enter, key_esc, 'y'});
        EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned);
        EXPECT_GE(box_shot("ERROR", error), 0) << "typed '" << typed << "'\n" << shot_dump(last_shot());
        EXPECT_EQ(in_hand.trial.definition.treatment_count, 3);
        // The third name and weight are drawn once the number is taken.
        EXPECT_EQ(screen_bytes(11, 3, 12), "Treatment 3:");
        EXPECT_EQ(screen_bytes(11, 31, 1), "1");
        EXPECT_EQ(screen_bytes(12, 3, 12), std::string(12, glyph::box_horizontal));
    }
}

TEST(TrialDefinition, FewerTreatmentsOnlyWhenConfirmed) {
    struct reduction {
        std::initializer_list<int> keys;
        int count;
        int questions;
    };
    const reduction cases[] = {
        {{key_enter, '3', key_enter, 'n', key_esc}, 5, 1},                             // No puts 5 back
        {{key_enter, '3', key_enter, 'y', key_esc, 'y'}, 3, 1},                        // Yes keeps 3
        {{key_enter, '7', key_enter, key_esc, 'y'}, 7, 0},                             // more: no question
        {{key_enter, '0', key_enter, key_space, '2', key_enter, 'n', key_esc}, 5, 1},  // asked after the error too
        // Once confirmed, a key that stays on the number starts it anew from 3: not asked again.
        {{key_enter, '3', key_f3, 'y', key_enter, key_esc, 'y'}, 3, 1},
    };
    for (const reduction& r : cases) {
        trial_of(5);
        memory_keys(r.keys);
        EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned);
        EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
        EXPECT_EQ(in_hand.trial.definition.treatment_count, r.count);
        EXPECT_EQ(boxes("CONFIRM", reduce_question), r.questions) << shot_dump(last_shot());
        // Leaving asks only when the number was changed: the walk's only change.
        EXPECT_EQ(boxes("CONFIRM", leave_question), r.count == 5 ? 0 : 1);
    }
}

TEST(TrialDefinition, EscAsksBeforeChangesAreLost) {
    // Nothing changed: Esc leaves at once.
    trial_of(2);
    memory_keys({key_enter, key_enter, key_esc});
    EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned);
    EXPECT_EQ(boxes("CONFIRM", leave_question), 0);
    // A name changed: asked, No (highlighted) edits the same field again, Yes leaves.
    trial_of(2);
    memory_keys({key_enter, key_enter, 'X', key_esc, key_enter, key_esc, 'y'});
    EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned);
    EXPECT_EQ(memory_keys_left(), 0);
    EXPECT_EQ(boxes("CONFIRM", leave_question), 2);
    int first = box_shot("CONFIRM", leave_question);
    EXPECT_EQ(screen_test::shot_bytes(shots[static_cast<std::size_t>(first + 1)], 9, 3, 12), "Treatment 1:");
    // A change typed back to what it was is no change.
    trial_of(2);
    memory_keys({'Q', key_left, ' ', key_esc});
    EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned);
    EXPECT_EQ(boxes("CONFIRM", leave_question), 0) << shot_dump(last_shot());
}

TEST(TrialDefinition, FieldsRefuseWhatNoDefinitionHolds) {
    struct refusal {
        const char* what;
        std::initializer_list<int> keys;  // up to the field and the value refused, Enter
        std::vector<std::string> box;
    };
    const refusal cases[] = {
        {"weight 0",
         {key_enter, key_enter, key_enter, key_enter, '0', key_enter},
         {"A weight must be a whole number", "     from 1 to 9. Retry."}},
        {"method X",
         {key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, 'X', key_enter},
         {"The method must be S (simple),", "B (permuted blocks) or", "M (minimization). Retry."}},
        {"block size 0",
         {key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, 'B', key_enter, '0', key_enter},
         {"A block size must be a whole", "number from 1 to 99. Retry."}},
        {"block size 3 with weights summing to 2",
         {key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, 'B', key_enter, '3', key_down},
         {"Each block size must be a multiple", "   of 2, the sum of the weights.", "     Give at least one. Retry."}},
        {"no block size",
         {key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, 'B', key_enter, key_down},
         {"Each block size must be a multiple", "   of 2, the sum of the weights.", "     Give at least one. Retry."}},
        {"four strata factors",
         {key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, '4', key_enter},
         {"The number of strata factors must", "    be between 0 and 3. Retry."}},
    };
    for (const refusal& r : cases) {
        trial_of(2);
        memory_keys(r.keys);
        memory_keys({key_space, key_esc, 'y'});
        EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned) << r.what;
        EXPECT_EQ(memory_keys_left(), 0) << r.what << shot_dump(last_shot());
        EXPECT_EQ(boxes("ERROR", r.box), 1) << r.what << shot_dump(last_shot());
    }
}

TEST(TrialDefinition, TheWholeIsCheckedAtItsEnd) {
    struct fault {
        const char* what;
        void (*make)(store::trial_definition& d);
        std::vector<std::string> box;
    };
    const fault cases[] = {
        {"a treatment without a name",
         [](store::trial_definition& d) { store::name_blank(d.treatment_names[1]); },
         {"Treatment 2 has no name:", "  every treatment needs one."}},
        {"two treatments of one name",
         [](store::trial_definition& d) { std::memcpy(d.treatment_names[1], d.treatment_names[0], 10); },
         {"Treatment 2 has the name of", "an earlier one: rename it."}},
        {"a factor of one level",
         [](store::trial_definition& d) {
             d.factor_count = 1;
             trial_test::field_set(d.factors[0].name, "Sex", 10);
             trial_test::field_set(d.factors[0].levels[0], "M", 10);
             d.factors[0].level_count = 1;
         },
         {"Strata factor 1 needs", "   2 to 6 levels."}},
        {"a level left out between two",
         [](store::trial_definition& d) {
             d.factor_count = 1;
             trial_test::field_set(d.factors[0].name, "Sex", 10);
             trial_test::field_set(d.factors[0].levels[0], "M", 10);
             trial_test::field_set(d.factors[0].levels[2], "F", 10);
             d.factors[0].level_count = 3;
         },
         {"Level 2 of strata factor 1", "has no name: name every level."}},
        {"a factor without a name",
         [](store::trial_definition& d) {
             d.factor_count = 1;
             trial_test::field_set(d.factors[0].levels[0], "M", 10);
             trial_test::field_set(d.factors[0].levels[1], "F", 10);
             d.factors[0].level_count = 2;
         },
         {"Strata factor 1 has no name:", "  every factor needs one."}},
    };
    for (const fault& f : cases) {
        trial_of(2);
        f.make(in_hand.trial.definition);
        memory_keys({key_f2, key_space, key_esc});  // nothing was changed: Esc leaves at once
        EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned) << f.what;
        EXPECT_EQ(boxes("ERROR", f.box), 1) << f.what << shot_dump(last_shot());
        EXPECT_EQ(memory_keys_left(), 0) << f.what;
    }
    // Enter through every field of a sound definition ends it.
    trial_of(2);
    for (int k = 0; k < 8; ++k) memory_keys({key_enter});  // the title, number, 2 names, 2 weights, method, strata
    EXPECT_EQ(definition_edit(false), trials::definition_outcome::done);
    EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
}

TEST(TrialDefinition, FromIdentificationStartsOnTheLastWeight) {
    trial_of(4);
    memory_type("3");
    memory_keys({key_enter, key_enter, key_enter});  // the method, then no factors: the end
    EXPECT_EQ(definition_edit(true), trials::definition_outcome::done);
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(screen_test::shot_attr(shots.front(), 12, 31), 0x70) << shot_dump(0);
    EXPECT_EQ(in_hand.trial.definition.weights[3], 3);
    EXPECT_EQ(in_hand.trial.definition.weights[0], 1);
}

TEST(TrialDefinition, F5EndsOnlyWhenComingFromIdentification) {
    // Without from_identification F5 stays on the title; Esc then abandons.
    trial_of(2);
    memory_keys({key_f5, key_esc});
    EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned);
    EXPECT_EQ(memory_keys_left(), 0);
    // From identification F5 lists at once, also from the number with an invalid value.
    trial_of(2);
    memory_keys({key_up, key_up, key_up, key_up, '0', key_f5});  // the weights, the names, the number
    EXPECT_EQ(definition_edit(true), trials::definition_outcome::list_patients);
    // Fewer treatments left with F5 are confirmed as with Enter; No stays on the number.
    for (int answer : {'n', 'y'}) {
        trial_of(5);
        for (int k = 0; k < 10; ++k) memory_keys({key_up});  // through five weights and five names
        memory_keys({'3', key_f5, answer, key_esc});
        EXPECT_EQ(definition_edit(true),
                  answer == 'y' ? trials::definition_outcome::list_patients : trials::definition_outcome::abandoned);
        EXPECT_GE(box_shot("CONFIRM", reduce_question), 0) << shot_dump(last_shot());
        EXPECT_EQ(in_hand.trial.definition.treatment_count, answer == 'y' ? 3 : 5);
        EXPECT_EQ(memory_keys_left(), answer == 'y' ? 1 : 0);
    }
}

TEST(TrialDefinition, ShowDrawsEveryPartWithoutWaiting) {
    trial_of(2);
    store::trial_definition& d = in_hand.trial.definition;
    std::memcpy(in_hand.trial.title, "Aspirin after infarction", 24);
    d = trial_test::definition({{"Placebo", 2}, {"Aspirin", 1}}, store::trial_method::blocks, {3, 6},
                               {{"Age", {"<60", ">=60"}}, {"Sex", {"M", "F"}}});
    in_hand.method_letter = 'B';
    trials::trial_definition_show(in_hand);
    EXPECT_EQ(memory_presents(), 0);
    EXPECT_EQ(screen_bytes(2, 32, 11), "Trial title");
    EXPECT_EQ(screen_bytes(3, 8, 24), "Aspirin after infarction");
    EXPECT_EQ(screen_bytes(6, 1, 23), "Number of treatments: 2");
    EXPECT_EQ(screen_bytes(10, 3, 23), "Treatment 2: Aspirin   ");
    EXPECT_EQ(screen_bytes(8, 29, 6), "Weight");
    EXPECT_EQ(screen_bytes(9, 31, 1), "2");
    EXPECT_EQ(screen_bytes(6, 37, 37), "Method (S, B or M): B Permuted blocks");
    EXPECT_EQ(screen_bytes(7, 37, 13), "Block sizes: ");
    EXPECT_EQ(screen_bytes(7, 51, 1), "3");
    EXPECT_EQ(screen_bytes(7, 55, 1), "6");
    EXPECT_EQ(screen_bytes(8, 37, 27), "Number of strata factors: 2");
    EXPECT_EQ(screen_bytes(11, 39, 13), "Factor 2: Sex");
    EXPECT_EQ(screen_bytes(17, 37, 4), ">=60");
    EXPECT_EQ(screen_bytes(16, 52, 1), "M");
    EXPECT_EQ(attr_at(2, 32), 0x07);  // titles in normal video when only shown
}

}  // namespace
