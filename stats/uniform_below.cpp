// A whole number uniformly distributed on 0 to n - 1 from uniform 64-bit words, by rejection: words
// below 2^64 mod n are drawn again, so that the remainder mod n of the words kept is exactly
// uniform (the method of Knuth, TAOCP vol. 2, 3.4.1; the threshold as in Lemire, ACM TOMACS 2019).
// Exact: each value has probability 1/n to the accuracy of the source.
#include "stats/allocation.h"

namespace stats {

bool uniform_below(const random_words& source, std::uint64_t n, std::uint64_t& value) {
    if (n == 0) return false;
    const std::uint64_t threshold = (0 - n) % n;  // 2^64 mod n
    for (;;) {
        std::uint64_t word = 0;
        if (!source.next(source.context, word)) return false;
        if (word >= threshold) {
            value = word % n;
            return true;
        }
    }
}

}  // namespace stats
