// The generator's sequence and the treatment drawn from it at given clock readings.
#include <gtest/gtest.h>

#include "tests/trials/clock_at.h"
#include "trials/generator.h"

namespace {

using trials_test::clock_at;

// The first patient of a fresh run at minute:second with n treatments.
int first_treatment(int minute, int second, int n) {
    trials::generator_restart();
    clock_at(minute, second);
    return trials::randomize_treatment(n);
}

TEST(Generator, FollowsTheCongruentialSequenceFromItsSeed) {
    trials::generator_restart();
    EXPECT_DOUBLE_EQ(trials::random_uniform(), 1315313 / 2796203.0);
    EXPECT_EQ(trials::generator_state, 1315313);
    EXPECT_DOUBLE_EQ(trials::random_uniform(), 2234351 / 2796203.0);
    // The state never leaves (0, modulus): the values stay strictly inside (0, 1).
    for (int k = 0; k < 100000; ++k) {
        double u = trials::random_uniform();
        ASSERT_GT(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(Randomize, TreatmentAtMinuteZero) {
    struct reading {
        int second, n, treatment;
    };
    // Seconds 0 and 1 skip nothing (u = 0.470392...); seconds 4 and 5 skip four (u = 0.958389...).
    const reading cases[] = {
        {0, 2, 1}, {0, 3, 2}, {0, 4, 2}, {0, 9, 5}, {1, 2, 1}, {1, 3, 2}, {1, 4, 2},
        {1, 9, 5}, {4, 2, 2}, {4, 3, 3}, {4, 9, 9}, {5, 2, 2}, {5, 3, 3}, {5, 9, 9},
    };
    for (const reading& r : cases) {
        EXPECT_EQ(first_treatment(0, r.second, r.n), r.treatment) << "second " << r.second << ", n " << r.n;
    }
    first_treatment(0, 5, 9);
    EXPECT_EQ(trials::generator_state, 2679850);
}

TEST(Randomize, SkipsTheMinuteAndTheEvenSecond) {
    // Minute 7, seconds 58 and 59: 65 values skipped, the 66th drawn.
    for (int second : {58, 59}) {
        first_treatment(7, second, 9);
        EXPECT_EQ(trials::generator_state, 1502361) << "second " << second;
    }
    EXPECT_EQ(first_treatment(7, 59, 5), 3);
    // The largest skip, 59 + 58.
    EXPECT_EQ(first_treatment(59, 59, 9), 7);
    EXPECT_EQ(trials::generator_state, 2080529);
}

TEST(Randomize, SecondPatientAtTheSameReadingDrawsTheNextValue) {
    EXPECT_EQ(first_treatment(0, 0, 9), 5);
    EXPECT_EQ(trials::randomize_treatment(9), 8);
    EXPECT_EQ(trials::generator_state, 2234351);
    EXPECT_EQ(trials::randomize_treatment(9), 8);
    EXPECT_EQ(trials::generator_state, 2469778);
}

TEST(Randomize, OneTreatmentAlwaysGivesTreatmentOne) {
    trials::generator_restart();
    for (int minute = 0; minute < 60; minute += 7) {
        for (int second = 0; second < 60; second += 3) {
            clock_at(minute, second);
            ASSERT_EQ(trials::randomize_treatment(1), 1) << minute << ":" << second;
        }
    }
}

}  // namespace
