// Allocating patients to the arms of a trial: a whole number drawn uniformly from a source of
// random words, simple randomization by the allocation weights, the next arm of a permuted block,
// and the choice of minimization (Pocock and Simon). Pure functions of the trial's state as the
// caller counts it and of the source it gives; arms are numbered from 0.
#pragma once
#include <cstdint>

namespace stats {

inline constexpr int allocation_arm_most = 9;
inline constexpr int allocation_factor_most = 3;

// Uniform 64-bit words (every bit fair and independent of the others), from the caller: next gives
// false when no word can be drawn, and every draw below fails with it.
struct random_words {
    bool (*next)(void* context, std::uint64_t& word);
    void* context;
};

// A whole number uniformly in 0 to n - 1 (n >= 1).
bool uniform_below(const random_words& source, std::uint64_t n, std::uint64_t& value);

// Simple randomization: arm t with probability weights[t] / (the sum of the weights), each
// weight at least 1. -1 when the source fails.
int weighted_arm(const int* weights, int arms, const random_words& source);

// The stratum's current block: its size (0 before the first block) and the patients of each arm
// it holds so far.
struct block_state {
    int size = 0;
    int placed[allocation_arm_most] = {};
};

// The next patient's arm in permuted blocks: when the stratum's block is full (or none has begun),
// a new one whose size is drawn uniformly from the sizes listed (each a multiple of the sum of the
// weights); then an arm drawn with probability its places left in the block over all places
// left, which makes every order of the block's arms equally likely and gives each arm exactly
// size x weight / (sum of weights) places. False when the source fails or a size is no multiple.
struct block_draw {
    int arm = -1;
    int size = 0;  // of the block the patient belongs to
};
bool block_next(const int* weights, int arms, const int* sizes, int size_count, const block_state& state,
                const random_words& source, block_draw& out);

// Minimization: for each factor, the patients of each arm at the new patient's level of it.
struct minimization_counts {
    int factors = 0;
    int counts[allocation_factor_most][allocation_arm_most] = {};
};

// The imbalance if the new patient went to arm t, for each arm: the sum over the factors of the
// range (largest minus smallest) of the arms' counts at the patient's levels, each count divided
// by its arm's weight; in units of 1/2520 of a patient (2520 is divided by every weight 1 to 9,
// so that ties are exact).
void minimization_imbalances(const int* weights, int arms, const minimization_counts& counts, long long* imbalance);

// The arm of least imbalance (a tie broken uniformly at random) with probability
// preferred_numerator / preferred_denominator, otherwise one of the other arms uniformly at
// random. -1 when the source fails.
int minimization_arm(const int* weights, int arms, const minimization_counts& counts, int preferred_numerator,
                     int preferred_denominator, const random_words& source);

}  // namespace stats
