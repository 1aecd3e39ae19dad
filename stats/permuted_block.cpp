// Permuted blocks of random size: a block of size s holds s w_t / W places for arm t (W the sum
// of the weights w_t); its size is drawn uniformly from the sizes listed when it begins, and each
// patient's arm from the places left, arm t with probability (places of t left) / (places left).
// Drawn one patient at a time this gives every distinct order of the block's places the same
// probability, as a random permutation of the block would (Matts and Lachin, Controlled Clinical
// Trials 9:327-344, 1988; random block sizes as in Rosenberger and Lachin, Randomization in
// Clinical Trials, 2nd ed., 2016, 3.6). Exact probabilities; no state but the block's counts.
#include "stats/allocation.h"

namespace stats {

bool block_next(const int* weights, int arms, const int* sizes, int size_count, const block_state& state,
                const random_words& source, block_draw& out) {
    int weight_sum = 0;
    for (int t = 0; t < arms; ++t) weight_sum += weights[t];
    if (arms < 1 || arms > allocation_arm_most || weight_sum < 1 || size_count < 1) return false;
    int placed = 0;
    for (int t = 0; t < arms; ++t) placed += state.placed[t];
    block_state block = state;
    if (block.size == 0 || placed >= block.size) {
        std::uint64_t pick = 0;
        if (!uniform_below(source, static_cast<std::uint64_t>(size_count), pick)) return false;
        block = block_state{};
        block.size = sizes[pick];
        placed = 0;
    }
    if (block.size < 1 || block.size % weight_sum != 0) return false;
    int left[allocation_arm_most] = {};
    int left_total = 0;
    for (int t = 0; t < arms; ++t) {
        left[t] = block.size / weight_sum * weights[t] - block.placed[t];
        if (left[t] < 0) return false;  // the caller's counts do not fit the block
        left_total += left[t];
    }
    std::uint64_t u = 0;
    if (left_total < 1 || !uniform_below(source, static_cast<std::uint64_t>(left_total), u)) return false;
    for (int t = 0; t < arms; ++t) {
        if (u < static_cast<std::uint64_t>(left[t])) {
            out = {t, block.size};
            return true;
        }
        u -= static_cast<std::uint64_t>(left[t]);
    }
    return false;
}

}  // namespace stats
