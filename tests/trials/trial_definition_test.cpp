// The definition steps on the memory console: the number check, the question about fewer
// treatments, and the start on the last name when coming back from the patient fields.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "tests/trials/trial_screen.h"
#include "trials/trial_definition.h"
#include "trials/trial_state.h"

namespace {

using namespace platform;
using screen_test::shots;
using trials_test::box_shot;
using trials_test::shot_dump;

// The trial handed to the screens under test.
trials::trial_data trial;

// The definition steps, coming back from the identification fields or not.
trials::definition_outcome definition_edit(bool from_identification) {
    trial.from_identification = from_identification;
    return trials::trial_definition_edit(trial);
}

const std::vector<std::string> count_error = {"The number of treatments must", "  be between 1 and 9. Retry."};
const std::vector<std::string> reduce_question = {"Are you sure you want to reduce the number of treatments?"};

void trial_of(int count) {
    trials::trial_clear(trial);
    trial.header.treatment_count = count;
    for (int t = 0; t < trials::treatment_limit; ++t) {
        std::snprintf(trial.header.treatment_names[t], 11, "Drug %-5d", t + 1);
    }
}

TEST(TrialDefinition, NumberOutsideOneToNineIsEditedAgain) {
    // '0' and a lone blank (the empty field) are refused; '3' is then taken.
    for (const char* typed : {"0", " "}) {
        screen_test::start();
        trial_of(1);
        memory_keys({key_enter});
        memory_type(typed);
        memory_keys({key_enter, key_space});  // the box, closed by the blank
        memory_type("3");
        memory_keys({key_enter, key_esc});
        EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned);
        int box = box_shot("ERROR", count_error);
        EXPECT_GE(box, 0) << "typed '" << typed << "'\n" << shot_dump(static_cast<int>(shots.size()) - 1);
        EXPECT_EQ(trial.header.treatment_count, 3);
        // The three name fields are drawn after the number was taken.
        EXPECT_EQ(char_at(12, 7), 'T');
        EXPECT_EQ(screen_bytes(12, 7, 12), "Treatment 3:");
        EXPECT_EQ(screen_bytes(13, 7, 12), std::string(12, glyph::box_horizontal));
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
        {{key_enter, '3', key_enter, 'y', key_esc}, 3, 1},                             // Yes keeps 3
        {{key_enter, '7', key_enter, key_esc}, 7, 0},                                  // more: no question
        {{key_enter, '0', key_enter, key_space, '2', key_enter, 'n', key_esc}, 5, 1},  // asked after the error too
        // Once confirmed, a key that stays on the number starts it anew from 3: not asked again.
        {{key_enter, '3', key_f3, 'y', key_enter, key_esc}, 3, 1},
    };
    for (const reduction& r : cases) {
        screen_test::start();
        trial_of(5);
        memory_keys(r.keys);
        EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned);
        EXPECT_EQ(memory_keys_left(), 0);
        EXPECT_EQ(trial.header.treatment_count, r.count);
        int questions = 0;
        for (int k = box_shot("CONFIRM", reduce_question); k >= 0; k = box_shot("CONFIRM", reduce_question, k + 1)) {
            ++questions;
        }
        EXPECT_EQ(questions, r.questions) << shot_dump(static_cast<int>(shots.size()) - 1);
        if (r.count == 5 && r.questions > 0) {
            // The field shows the old number again, edited anew.
            EXPECT_EQ(screen_test::shot_bytes(shots.back(), 7, 27, 1), "5");
            EXPECT_EQ(screen_test::shot_attr(shots.back(), 7, 27), 0x70);
        }
    }
}

TEST(TrialDefinition, FromIdentificationStartsOnTheLastName) {
    screen_test::start();
    trial_of(4);
    memory_type("X");
    memory_keys({key_enter});
    EXPECT_EQ(definition_edit(true), trials::definition_outcome::done);
    // The soft cursor was on the first character of the fourth name, row 13 column 20.
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(screen_test::shot_attr(shots.front(), 13, 20), 0x70) << shot_dump(0);
    EXPECT_EQ(screen_test::shot_bytes(shots.front(), 13, 7, 12), "Treatment 4:");
    EXPECT_STREQ(trial.header.treatment_names[3], "Xrug 4    ");
    EXPECT_STREQ(trial.header.treatment_names[0], "Drug 1    ");
}

TEST(TrialDefinition, F5EndsOnlyWhenComingFromIdentification) {
    // Without from_identification F5 stays on the title; Esc then abandons.
    screen_test::start();
    trial_of(2);
    memory_keys({key_f5, key_esc});
    EXPECT_EQ(definition_edit(false), trials::definition_outcome::abandoned);
    EXPECT_EQ(memory_keys_left(), 0);
    // From identification F5 lists at once, also from the number with an invalid value.
    screen_test::start();
    trial_of(2);
    memory_keys({key_up, key_up, '0', key_f5});
    EXPECT_EQ(definition_edit(true), trials::definition_outcome::list_patients);
    EXPECT_FALSE(trials::treatment_count_valid(trial.header));
    // Fewer treatments left with F5 are confirmed as with Enter; No stays on the number.
    for (int answer : {'n', 'y'}) {
        screen_test::start();
        trial_of(5);
        memory_keys({key_up, key_up, key_up, key_up, key_up, '3', key_f5, answer, key_esc});
        EXPECT_EQ(definition_edit(true),
                  answer == 'y' ? trials::definition_outcome::list_patients : trials::definition_outcome::abandoned);
        EXPECT_GE(box_shot("CONFIRM", reduce_question), 0);
        EXPECT_EQ(trial.header.treatment_count, answer == 'y' ? 3 : 5);
        EXPECT_EQ(memory_keys_left(), answer == 'y' ? 1 : 0);
    }
}

TEST(TrialDefinition, ShowDrawsEveryPartWithoutWaiting) {
    screen_test::start();
    trial_of(2);
    std::memcpy(trial.title, "Aspirin after infarction", 24);
    trials::trial_definition_show(trial);
    EXPECT_EQ(memory_presents(), 0);
    EXPECT_EQ(screen_bytes(3, 32, 11), "Trial title");
    EXPECT_EQ(screen_bytes(4, 8, 24), "Aspirin after infarction");
    EXPECT_EQ(screen_bytes(7, 5, 23), "Number of treatments: 2");
    EXPECT_EQ(screen_bytes(11, 7, 23), "Treatment 2: Drug 2    ");
    EXPECT_EQ(screen_bytes(8, 41, 14), "Patient name: ");
    EXPECT_EQ(screen_bytes(9, 41, 14), "Chart number: ");
    EXPECT_EQ(attr_at(3, 32), 0x07);  // titles in normal video when only shown
}

}  // namespace
