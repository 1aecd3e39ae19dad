// The allocations of each method over 600 to 1,000 patients, drawn as the randomization draws them
// from the log so far (store::trial_allocate) on the fixed source of the platform where the
// property needs no real randomness (every run then sees the same allocations), and on the
// system's generator where it does. Each bound's chance of failing a correct implementation on a
// random sequence is stated beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

#include "platform/clock.h"
#include "platform/random_source.h"
#include "store/trial_allocation.h"
#include "store/trial_randomize.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/trial_files.h"

namespace {

using store::trial_method;
using trial_test::definition;

struct system_source_after {
    ~system_source_after() { platform::random_system(); }
};

// The patients' levels: uniform on each factor, from a generator of the test's own.
struct level_draws {
    std::uint64_t state;
    int below(int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
};

// n patients allocated one after the other, each appended to the log as the file keeps it.
void allocated(store::trial_data& trial, int n, level_draws& levels) {
    const store::trial_definition& d = trial.definition;
    for (int k = 0; k < n; ++k) {
        store::trial_allocation a;
        a.sequence = static_cast<std::int32_t>(trial.allocations.size()) + 1;
        for (int f = 0; f < d.factor_count; ++f) a.levels[f] = levels.below(d.factors[f].level_count) + 1;
        store::trial_draw draw;
        ASSERT_EQ(store::trial_allocate(trial, a.levels, store::trial_random_words(), draw), store::draw_status::drawn);
        a.treatment = draw.treatment;
        a.block_size = draw.block_size;
        trial.allocations.push_back(a);
    }
}

store::trial_data trial_of(const store::trial_definition& d) {
    store::trial_data trial;
    store::trial_data_clear(trial);
    trial.definition = d;
    return trial;
}

// The allocations of each stratum in order.
std::vector<std::vector<store::trial_allocation>> by_stratum(const store::trial_data& trial) {
    std::vector<std::vector<store::trial_allocation>> strata(
        static_cast<std::size_t>(store::trial_stratum_count(trial.definition)));
    for (const store::trial_allocation& a : trial.allocations)
        strata[static_cast<std::size_t>(store::trial_stratum_of(trial.definition, a.levels))].push_back(a);
    return strata;
}

// Whether the treatments from `from` (size of them) hold each treatment exactly size x weight / sum.
bool whole_block(const std::vector<store::trial_allocation>& s, std::size_t from, int size, const int* weights,
                 int arms) {
    int sum = 0;
    for (int t = 0; t < arms; ++t) sum += weights[t];
    std::vector<int> counts(static_cast<std::size_t>(arms));
    for (std::size_t k = from; k < from + static_cast<std::size_t>(size); ++k) ++counts[s[k].treatment - 1];
    for (int t = 0; t < arms; ++t)
        if (counts[static_cast<std::size_t>(t)] != size / sum * weights[t]) return false;
    return true;
}

// Whether the stratum's sequence splits into whole blocks of the sizes listed, the last perhaps
// begun only (each treatment at most its places), found from the treatments alone.
bool splits_into_blocks(const std::vector<store::trial_allocation>& s, const std::vector<int>& sizes,
                        const int* weights, int arms) {
    int sum = 0;
    for (int t = 0; t < arms; ++t) sum += weights[t];
    std::vector<bool> boundary(s.size() + 1);
    boundary[0] = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!boundary[i]) continue;
        for (int size : sizes)
            if (i + static_cast<std::size_t>(size) <= s.size() && whole_block(s, i, size, weights, arms))
                boundary[i + static_cast<std::size_t>(size)] = true;
    }
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (!boundary[i]) continue;
        for (int size : sizes) {
            std::vector<int> counts(static_cast<std::size_t>(arms));
            bool fits = s.size() - i < static_cast<std::size_t>(size);
            for (std::size_t k = i; k < s.size() && fits; ++k)
                fits =
                    ++counts[static_cast<std::size_t>(s[k].treatment - 1)] <= size / sum * weights[s[k].treatment - 1];
            if (fits) return true;
        }
    }
    return false;
}

// The sizes of the stratum's blocks as the log records them; each whole block holding the weights.
std::set<int> recorded_block_sizes(const std::vector<store::trial_allocation>& s, const int* weights, int arms) {
    std::set<int> sizes;
    std::size_t at = 0;
    while (at < s.size()) {
        int size = s[at].block_size;
        sizes.insert(size);
        std::size_t end = std::min(s.size(), at + static_cast<std::size_t>(size));
        for (std::size_t k = at; k < end; ++k) EXPECT_EQ(s[k].block_size, size) << "record " << s[k].sequence;
        if (end - at == static_cast<std::size_t>(size)) {
            EXPECT_TRUE(whole_block(s, at, size, weights, arms)) << at;
        }
        at = end;
    }
    return sizes;
}

struct fixed_run {
    store::trial_definition definition;
    std::vector<int> sizes;
    int patients;
    int most_apart;  // the most |w2 n1 - w1 n2| may reach at any point of a stratum
};

TEST(TrialAllocation, PermutedBlocksStayWithinABlockOfBalanceInEveryStratum) {
    system_source_after restore;
    const trial_test::factor age{"Age", {"<60", "60-69", ">=70"}}, sex{"Sex", {"M", "F"}};
    const fixed_run runs[] = {
        // 1:1 in blocks of 4 and 6: the arms at most 3 apart (half the larger block) anywhere.
        {definition({{"Placebo", 1}, {"Aspirin", 1}}, trial_method::blocks, {4, 6}, {age, sex}), {4, 6}, 1000, 3},
        {definition({{"Placebo", 1}, {"Aspirin", 1}}, trial_method::blocks, {4, 6}), {4, 6}, 600, 3},
        // 2:1 in blocks of 3 and 6: n1 - 2 n2 between -4 and 4 (the block of six AAAABB or BBAAAA).
        {definition({{"Drug", 2}, {"Placebo", 1}}, trial_method::blocks, {3, 6}, {sex}), {3, 6}, 900, 4},
    };
    for (int seed = 1; seed <= 5; ++seed) {
        for (const fixed_run& run : runs) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(run.patients) + " patients");
            platform::random_fixed(static_cast<std::uint64_t>(seed));
            store::trial_data trial = trial_of(run.definition);
            level_draws levels{static_cast<std::uint64_t>(seed)};
            allocated(trial, run.patients, levels);
            const int* w = run.definition.weights;
            for (const auto& stratum : by_stratum(trial)) {
                int n1 = 0, n2 = 0, most = 0;
                for (const store::trial_allocation& a : stratum) {
                    (a.treatment == 1 ? n1 : n2) += 1;
                    most = std::max(most, std::abs(w[1] * n1 - w[0] * n2));
                }
                EXPECT_LE(most, run.most_apart);
                EXPECT_TRUE(splits_into_blocks(stratum, run.sizes, w, 2));
                // Both sizes drawn: a stratum of k whole blocks draws one size only with chance
                // 2^(1 - k); the smallest stratum here holds over 60 patients (k >= 10), 2e-3 at
                // worst; the sequences are fixed, and every stratum of every seed draws both.
                std::set<int> sizes = recorded_block_sizes(stratum, w, 2);
                EXPECT_EQ(sizes, std::set<int>(run.sizes.begin(), run.sizes.end()));
            }
        }
    }
}

TEST(TrialAllocation, MinimizationKeepsEveryLevelBalanced) {
    // Two factors (2 and 3 levels), 1:1, p = 0.8, 600 patients: each level's arm counts end at most
    // 10 apart. A correct implementation goes beyond that less than once in 10,000 runs (10,000
    // runs on other fixed sequences: the largest difference was 10 once, 9 three times, 8 five
    // times, at most 7 in the others); the twenty sequences here are fixed, so no run is flaky.
    system_source_after restore;
    const store::trial_definition d = definition({{"A", 1}, {"B", 1}}, trial_method::minimization, {},
                                                 {{"Sex", {"M", "F"}}, {"Site", {"North", "South", "East"}}});
    for (int seed = 1; seed <= 20; ++seed) {
        platform::random_fixed(static_cast<std::uint64_t>(seed) * 7919);
        store::trial_data trial = trial_of(d);
        level_draws levels{static_cast<std::uint64_t>(seed)};
        allocated(trial, 600, levels);
        for (int f = 0; f < d.factor_count; ++f) {
            for (int l = 1; l <= d.factors[f].level_count; ++l) {
                int counts[2] = {};
                for (const store::trial_allocation& a : trial.allocations)
                    if (a.levels[f] == l) ++counts[a.treatment - 1];
                EXPECT_LE(std::abs(counts[0] - counts[1]), 10) << "seed " << seed << " factor " << f << " level " << l;
            }
        }
    }
    // With weights 2:1 the counts follow the weights: |n1 - 2 n2| at each level as tightly.
    platform::random_fixed(99);
    store::trial_data weighted =
        trial_of(definition({{"A", 2}, {"B", 1}}, trial_method::minimization, {}, {{"Sex", {"M", "F"}}}));
    level_draws levels{99};
    allocated(weighted, 600, levels);
    for (int l = 1; l <= 2; ++l) {
        int counts[2] = {};
        for (const store::trial_allocation& a : weighted.allocations)
            if (a.levels[0] == l) ++counts[a.treatment - 1];
        EXPECT_LE(std::abs(counts[0] - 2 * counts[1]), 20) << l;
    }
}

TEST(TrialAllocation, SimpleRandomizationFollowsTheWeights) {
    // On the system's generator: 900 patients at 2:1 give the first arm Binomial(900, 2/3), mean
    // 600, sd 14.14; 5 sd (71) is passed but with a chance of 5.7e-7. At 1:1:1 each arm is
    // Binomial(900, 1/3), mean 300, sd 14.14; 5.2 sd (74) for each of the three fails with a
    // chance of at most 3 x 2.0e-7 = 6e-7 by the union bound.
    system_source_after restore;
    platform::random_system();
    store::trial_data weighted = trial_of(definition({{"Drug", 2}, {"Placebo", 1}}));
    level_draws none{1};
    allocated(weighted, 900, none);
    int first = 0;
    for (const store::trial_allocation& a : weighted.allocations) first += a.treatment == 1;
    EXPECT_LE(std::abs(first - 600), 71) << first;
    store::trial_data equal = trial_of(definition({{"A", 1}, {"B", 1}, {"C", 1}}));
    allocated(equal, 900, none);
    int counts[3] = {};
    for (const store::trial_allocation& a : equal.allocations) ++counts[a.treatment - 1];
    for (int n : counts) EXPECT_LE(std::abs(n - 300), 74) << n;
}

TEST(TrialAllocation, TwoTrialsCreatedAtTheSameSecondGoDifferentWays) {
    // The same definition, the clock stopped at one second: the system's generator gives each its
    // own random bytes and its own allocations; 40 patients each agree with a chance of 2^-40.
    system_source_after restore;
    platform::random_system();
    file_test::scratch_dir dir;
    platform::clock_set(std::time_t{1767261600});
    const store::trial_definition d = definition({{"Placebo", 1}, {"Aspirin", 1}});
    store::trial_data first = trial_test::trial_made(0, d);
    store::trial_data second = trial_test::trial_made(1, d);
    EXPECT_STREQ(first.created, second.created);
    EXPECT_NE(std::memcmp(first.key, second.key, sizeof first.key), 0);
    std::string sequences[2];
    for (int k = 0; k < 40; ++k) {
        for (int number = 0; number < 2; ++number) {
            store::randomize_result r = store::trial_randomize(number, trial_test::patient("C" + std::to_string(k)));
            ASSERT_EQ(r.outcome, store::randomize_outcome::allocated);
            sequences[number] += static_cast<char>('0' + r.allocation.treatment);
        }
    }
    platform::clock_real();
    EXPECT_NE(sequences[0], sequences[1]);
}

}  // namespace
