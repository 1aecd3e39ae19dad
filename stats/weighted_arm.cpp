// Simple randomization with allocation weights: a whole number u uniform on 0 to W - 1 (W the sum
// of the weights) falls in arm t's run of weights[t] numbers, so that arm t has probability
// weights[t] / W exactly (Pocock, Clinical Trials: A Practical Approach, 1983, ch. 5).
#include "stats/allocation.h"

namespace stats {

int weighted_arm(const int* weights, int arms, const random_words& source) {
    std::uint64_t total = 0;
    for (int t = 0; t < arms; ++t) total += static_cast<std::uint64_t>(weights[t]);
    std::uint64_t u = 0;
    if (arms < 1 || total == 0 || !uniform_below(source, total, u)) return -1;
    for (int t = 0; t < arms; ++t) {
        auto w = static_cast<std::uint64_t>(weights[t]);
        if (u < w) return t;
        u -= w;
    }
    return -1;
}

}  // namespace stats
