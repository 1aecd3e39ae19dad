// The random source: the system's generator gives bytes nobody can foresee (two draws of 32 bytes
// agree with a chance of 2^-256), a fixed seed the same sequence each time, a failing source none.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/random_source.h"

namespace {

struct system_source_after {
    ~system_source_after() { platform::random_system(); }
};

TEST(RandomSource, SystemDrawsDifferEachTime) {
    system_source_after restore;
    platform::random_system();
    unsigned char a[32] = {}, b[32] = {};
    ASSERT_TRUE(platform::random_fill(a, sizeof a));
    ASSERT_TRUE(platform::random_fill(b, sizeof b));
    EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
}

TEST(RandomSource, FixedSeedGivesTheSameSequenceAndFailingGivesNone) {
    system_source_after restore;
    unsigned char first[21], again[21], other[21];
    platform::random_fixed(42);
    ASSERT_TRUE(platform::random_fill(first, sizeof first));
    platform::random_fixed(42);
    ASSERT_TRUE(platform::random_fill(again, sizeof again));
    platform::random_fixed(43);
    ASSERT_TRUE(platform::random_fill(other, sizeof other));
    EXPECT_EQ(std::memcmp(first, again, sizeof first), 0);
    EXPECT_NE(std::memcmp(first, other, sizeof first), 0);
    // The first word of SplitMix64 from 0, little-endian.
    platform::random_fixed(0);
    unsigned char word[8];
    ASSERT_TRUE(platform::random_fill(word, sizeof word));
    std::uint64_t value = 0;
    for (int k = 7; k >= 0; --k) value = value << 8 | word[k];
    EXPECT_EQ(value, 0xE220A8397B1DCDAFULL);
    platform::random_failing();
    EXPECT_FALSE(platform::random_fill(word, sizeof word));
}

}  // namespace
