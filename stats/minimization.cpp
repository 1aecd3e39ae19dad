// Minimization (Pocock and Simon, Biometrics 31:103-115, 1975): for each arm t in turn, the new
// patient is put on t and, for each factor, the counts of the arms among the patients at the new
// patient's level of that factor are divided by the arms' allocation weights; the imbalance of t
// is the sum over the factors of the range of those weighted counts. The arm of least imbalance,
// a tie broken at random, is given with probability p (their biased coin; p = 0.8 in the trials
// here), each other arm with (1 - p) / (arms - 1). Weighted counts are kept in whole units of
// 1/2520 (the least common multiple of 1 to 9), so that the imbalances and their ties are exact.
#include <limits>

#include "stats/allocation.h"

namespace stats {
namespace {

constexpr long long weight_unit = 2520;

}  // namespace

void minimization_imbalances(const int* weights, int arms, const minimization_counts& counts, long long* imbalance) {
    for (int t = 0; t < arms; ++t) {
        long long total = 0;
        for (int f = 0; f < counts.factors; ++f) {
            long long least = std::numeric_limits<long long>::max(), most = std::numeric_limits<long long>::min();
            for (int a = 0; a < arms; ++a) {
                long long n = counts.counts[f][a] + (a == t ? 1 : 0);
                long long scaled = n * (weight_unit / weights[a]);
                if (scaled < least) least = scaled;
                if (scaled > most) most = scaled;
            }
            total += most - least;
        }
        imbalance[t] = total;
    }
}

int minimization_arm(const int* weights, int arms, const minimization_counts& counts, int preferred_numerator,
                     int preferred_denominator, const random_words& source) {
    if (arms < 1 || arms > allocation_arm_most || counts.factors < 0 || counts.factors > allocation_factor_most)
        return -1;
    for (int t = 0; t < arms; ++t)
        if (weights[t] < 1 || weights[t] > 9) return -1;
    long long imbalance[allocation_arm_most];
    minimization_imbalances(weights, arms, counts, imbalance);
    int least[allocation_arm_most];
    int ties = 0;
    for (int t = 0; t < arms; ++t) {
        if (ties > 0 && imbalance[t] > imbalance[least[0]]) continue;
        if (ties > 0 && imbalance[t] < imbalance[least[0]]) ties = 0;
        least[ties++] = t;
    }
    std::uint64_t pick = 0;
    if (!uniform_below(source, static_cast<std::uint64_t>(ties), pick)) return -1;
    int preferred = least[pick];
    if (arms == 1) return preferred;
    std::uint64_t coin = 0;
    if (!uniform_below(source, static_cast<std::uint64_t>(preferred_denominator), coin)) return -1;
    if (coin < static_cast<std::uint64_t>(preferred_numerator)) return preferred;
    std::uint64_t other = 0;
    if (!uniform_below(source, static_cast<std::uint64_t>(arms - 1), other)) return -1;
    int arm = static_cast<int>(other);
    return arm >= preferred ? arm + 1 : arm;
}

}  // namespace stats
