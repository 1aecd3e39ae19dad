// The allocation functions on sources of known words: the uniform draw's rejection, the arm of
// each value under the weights, a block's places and sizes, minimization's imbalances worked by
// hand and its biased coin; and, on a long fixed sequence, the orders of a block and the coin's
// frequency within bounds that a correct implementation misses with a chance below 1e-6.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "stats/allocation.h"

namespace {

// Words given in turn; false once they run out.
struct scripted {
    std::vector<std::uint64_t> words;
    std::size_t next = 0;
};
bool scripted_word(void* context, std::uint64_t& word) {
    auto& s = *static_cast<scripted*>(context);
    if (s.next >= s.words.size()) return false;
    word = s.words[s.next++];
    return true;
}
stats::random_words source_of(scripted& s) { return {scripted_word, &s}; }

// SplitMix64 from a seed: a long fixed sequence of well-mixed words.
struct splitmix {
    std::uint64_t state;
};
bool splitmix_word(void* context, std::uint64_t& word) {
    auto& s = *static_cast<splitmix*>(context);
    std::uint64_t z = (s.state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    word = z ^ (z >> 31);
    return true;
}

TEST(UniformBelow, RejectsTheWordsBelowTwoToThe64ModNAndTakesTheRemainder) {
    struct draw {
        std::uint64_t n;
        std::vector<std::uint64_t> words;
        std::uint64_t value;
        std::size_t used;
    };
    const std::uint64_t half = std::uint64_t{1} << 63;
    const draw cases[] = {
        {3, {0, 4}, 1, 2},               // 2^64 mod 3 = 1: the word 0 is drawn again
        {3, {5}, 2, 1},                  //
        {1, {0}, 0, 1},                  // nothing to reject
        {half + 1, {5, half}, half, 2},  // 2^64 mod n = 2^63 - 1: the words below it drawn again
        {6, {3, 4}, 4, 2},               // 2^64 mod 6 = 4: 3 is drawn again
    };
    for (const draw& d : cases) {
        scripted s{d.words};
        std::uint64_t value = 99;
        ASSERT_TRUE(stats::uniform_below(source_of(s), d.n, value)) << d.n;
        EXPECT_EQ(value, d.value) << d.n;
        EXPECT_EQ(s.next, d.used) << d.n;
    }
    scripted none{{}};
    std::uint64_t value = 0;
    EXPECT_FALSE(stats::uniform_below(source_of(none), 3, value));
    EXPECT_FALSE(stats::uniform_below(source_of(none), 0, value));
}

TEST(WeightedArm, EachArmTakesItsWeightOfTheValues) {
    // Weights 2, 1, 3: the values 0 to 5 (words 6 to 11, above 2^64 mod 6 = 4) fall on arms 0 0 1 2 2 2.
    const int weights[] = {2, 1, 3};
    const int arms_of[] = {0, 0, 1, 2, 2, 2};
    for (std::uint64_t u = 0; u < 6; ++u) {
        scripted s{{6 + u}};
        EXPECT_EQ(stats::weighted_arm(weights, 3, source_of(s)), arms_of[u]) << u;
    }
    scripted none{{}};
    EXPECT_EQ(stats::weighted_arm(weights, 3, source_of(none)), -1);
}

TEST(BlockNext, PlacesLeftInTheBlockAndANewBlockOfADrawnSize) {
    const int weights[] = {2, 1};
    const int sizes[] = {3, 6};
    // A block of 6 holding two of arm 0 and one of arm 1: two places of arm 0 are left and one of
    // arm 1, the values 0 and 1 (words 3 and 4 above 2^64 mod 3 = 1) and 2.
    stats::block_state state;
    state.size = 6;
    state.placed[0] = 2;
    state.placed[1] = 1;
    for (std::uint64_t u = 0; u < 3; ++u) {
        scripted s{{3 + u}};
        stats::block_draw draw;
        ASSERT_TRUE(stats::block_next(weights, 2, sizes, 2, state, source_of(s), draw));
        EXPECT_EQ(draw.arm, u < 2 ? 0 : 1);
        EXPECT_EQ(draw.size, 6);
    }
    // Full: a new block, its size the second listed (the word 3 is 1 of 0 to 1), its first place
    // any of the 6 (the word 13 is 1 of 0 to 5, a place of arm 0).
    state.placed[0] = 4;
    state.placed[1] = 2;
    scripted s{{3, 13}};
    stats::block_draw draw;
    ASSERT_TRUE(stats::block_next(weights, 2, sizes, 2, state, source_of(s), draw));
    EXPECT_EQ(draw.size, 6);
    EXPECT_EQ(draw.arm, 0);
    // No block yet, the first size; a block that holds more of an arm than it has places for; a
    // size that is no multiple of the weights' sum.
    scripted first{{2, 4}};
    ASSERT_TRUE(stats::block_next(weights, 2, sizes, 2, stats::block_state{}, source_of(first), draw));
    EXPECT_EQ(draw.size, 3);
    stats::block_state overfull;
    overfull.size = 3;
    overfull.placed[1] = 2;
    scripted more{{4, 4, 4}};
    EXPECT_FALSE(stats::block_next(weights, 2, sizes, 2, overfull, source_of(more), draw));
    const int odd[] = {4};
    scripted again{{4, 4, 4}};
    EXPECT_FALSE(stats::block_next(weights, 2, odd, 1, stats::block_state{}, source_of(again), draw));
}

TEST(BlockNext, EveryOrderOfABlockIsEquallyLikely) {
    // 60,000 blocks of 4 at 1:1 on a fixed sequence: each of the 6 orders is Binomial(60000, 1/6),
    // mean 10,000, sd 91.3; a bound of 5.5 sd (502) is passed by all six with a chance of failing
    // below 6 x 3.8e-8 = 2.3e-7 for a correct implementation on any sequence.
    const int weights[] = {1, 1};
    const int sizes[] = {4};
    splitmix sm{20260101};
    stats::random_words source{splitmix_word, &sm};
    std::map<std::string, int> orders;
    for (int block = 0; block < 60000; ++block) {
        stats::block_state state;
        std::string order;
        for (int k = 0; k < 4; ++k) {
            stats::block_draw draw;
            ASSERT_TRUE(stats::block_next(weights, 2, sizes, 1, state, source, draw));
            state.size = draw.size;
            ++state.placed[draw.arm];
            order += static_cast<char>('A' + draw.arm);
        }
        ++orders[order];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, n] : orders) {
        EXPECT_EQ(std::count(order.begin(), order.end(), 'A'), 2) << order;
        EXPECT_LE(std::abs(n - 10000), 502) << order;
    }
}

TEST(Minimization, ImbalancesWorkedByHand) {
    struct worked {
        std::vector<int> weights;
        std::vector<std::vector<int>> counts;  // per factor, per arm
        std::vector<long long> imbalance;      // in 1/2520 of a patient
    };
    const worked cases[] = {
        // Equal weights: to arm 0, ranges 4 - 1 and 3 - 2; to arm 1, 3 - 2 and 3 - 2.
        {{1, 1}, {{3, 1}, {2, 2}}, {4 * 2520, 2 * 2520}},
        // 2:1 and counts 2 and 1: to arm 0 the weighted counts 3/2 and 1 (range 1/2), to arm 1
        // 1 and 2 (range 1).
        {{2, 1}, {{2, 1}}, {1260, 2520}},
        // Three arms, nobody yet: a tie.
        {{1, 1, 1}, {{0, 0, 0}}, {2520, 2520, 2520}},
        // Weights 3 and 2 (the unit 2520 is divided by both): counts 3 and 2, to arm 0 4/3 and 1.
        {{3, 2}, {{3, 2}}, {840, 1260}},
    };
    for (const worked& w : cases) {
        stats::minimization_counts counts;
        counts.factors = static_cast<int>(w.counts.size());
        for (std::size_t f = 0; f < w.counts.size(); ++f)
            for (std::size_t t = 0; t < w.counts[f].size(); ++t) counts.counts[f][t] = w.counts[f][t];
        long long imbalance[stats::allocation_arm_most];
        stats::minimization_imbalances(w.weights.data(), static_cast<int>(w.weights.size()), counts, imbalance);
        for (std::size_t t = 0; t < w.imbalance.size(); ++t) EXPECT_EQ(imbalance[t], w.imbalance[t]) << t;
    }
}

TEST(Minimization, TheLeastImbalanceWithTheBiasedCoinAndTiesAtRandom) {
    const int weights[] = {1, 1, 1};
    stats::minimization_counts counts;
    counts.factors = 1;
    counts.counts[0][0] = 2;  // arms 1 and 2 tie at the least imbalance
    struct draw {
        std::vector<std::uint64_t> words;  // the tie's pick (of 2), the coin (of 5), the other arm (of 2)
        int arm;
    };
    // 2^64 mod 2 = 0 and mod 5 = 1: the words below are the values themselves (5 + v for the coin).
    const draw cases[] = {
        {{0, 5 + 3}, 1},     // arm 1 preferred, the coin below 4 gives it
        {{1, 5 + 0}, 2},     // arm 2 preferred and given
        {{0, 5 + 4, 0}, 0},  // the coin's fifth value: the first of the others (0 and 2)
        {{0, 5 + 4, 1}, 2},  // or the second
        {{1, 5 + 4, 1}, 1},  // preferred 2: the others 0 and 1
    };
    for (const draw& d : cases) {
        scripted s{d.words};
        EXPECT_EQ(stats::minimization_arm(weights, 3, counts, 4, 5, source_of(s)), d.arm);
        EXPECT_EQ(s.next, d.words.size());
    }
    // The coin's frequency: 100,000 draws at one arm of least imbalance give it Binomial(1e5, 0.8)
    // times, mean 80,000, sd 126.5; 5 sd (633) is missed with a chance of 5.7e-7.
    stats::minimization_counts lopsided;
    lopsided.factors = 2;
    lopsided.counts[0][0] = 5;
    lopsided.counts[1][0] = 3;
    splitmix sm{7};
    stats::random_words source{splitmix_word, &sm};
    int preferred = 0;
    for (int k = 0; k < 100000; ++k) {
        int arm = stats::minimization_arm(weights, 2, lopsided, 4, 5, source);
        ASSERT_GE(arm, 0);
        preferred += arm == 1;
    }
    EXPECT_LE(std::abs(preferred - 80000), 633);
    scripted none{{}};
    EXPECT_EQ(stats::minimization_arm(weights, 3, counts, 4, 5, source_of(none)), -1);
}

}  // namespace
