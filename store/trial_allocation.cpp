// The state of the trial each method needs, counted from the log, and the draw.
#include "store/trial_allocation.h"

#include "platform/random_source.h"

namespace store {
namespace {

bool platform_word(void*, std::uint64_t& word) { return platform::random_fill(&word, sizeof word); }

bool same_levels(const trial_definition& d, const std::int32_t* a, const std::int32_t* b) {
    for (int f = 0; f < d.factor_count; ++f)
        if (a[f] != b[f]) return false;
    return true;
}

// The current block of the stratum: each allocation of the stratum begins a block when the one
// before is full, of the size it records; false when the log does not fit its blocks.
bool block_of(const trial_data& trial, const std::int32_t* levels, stats::block_state& state) {
    const trial_definition& d = trial.definition;
    int weight_sum = trial_weight_sum(d);
    int placed = 0;
    state = stats::block_state{};
    for (const trial_allocation& a : trial.allocations) {
        if (!same_levels(d, a.levels, levels)) continue;
        if (state.size == 0 || placed == state.size) {
            if (a.block_size < 1 || a.block_size % weight_sum != 0) return false;
            state = stats::block_state{};
            state.size = a.block_size;
            placed = 0;
        }
        int t = a.treatment - 1;
        if (a.block_size != state.size || ++state.placed[t] > state.size / weight_sum * d.weights[t]) return false;
        ++placed;
    }
    return true;
}

// The patients of each arm at the patient's level of each factor; with no factors, all of them.
stats::minimization_counts counts_at(const trial_data& trial, const std::int32_t* levels) {
    const trial_definition& d = trial.definition;
    stats::minimization_counts counts;
    counts.factors = d.factor_count > 0 ? d.factor_count : 1;
    for (const trial_allocation& a : trial.allocations) {
        int t = a.treatment - 1;
        if (d.factor_count == 0) ++counts.counts[0][t];
        for (int f = 0; f < d.factor_count; ++f)
            if (a.levels[f] == levels[f]) ++counts.counts[f][t];
    }
    return counts;
}

}  // namespace

stats::random_words trial_random_words() { return {platform_word, nullptr}; }

draw_status trial_allocate(const trial_data& trial, const std::int32_t* levels, const stats::random_words& source,
                           trial_draw& out) {
    const trial_definition& d = trial.definition;
    if (trial_stratum_of(d, levels) < 0) return draw_status::level_missing;
    const int arms = d.treatment_count;
    int weights[trial_treatment_most];
    for (int t = 0; t < arms; ++t) weights[t] = trial.layout == trial_layout::old_layout ? 1 : d.weights[t];
    out = trial_draw{};
    int arm = -1;
    bool first = trial.allocations.empty();
    if (trial.layout == trial_layout::old_layout || d.method == trial_method::simple ||
        (d.method == trial_method::minimization && first)) {
        arm = stats::weighted_arm(weights, arms, source);
    } else if (d.method == trial_method::minimization) {
        arm = stats::minimization_arm(weights, arms, counts_at(trial, levels), trial_preferred_numerator,
                                      trial_preferred_denominator, source);
    } else {
        stats::block_state state;
        if (!block_of(trial, levels, state)) return draw_status::inconsistent;
        int sizes[trial_block_size_count];
        int size_count = trial_block_sizes(d, sizes);
        stats::block_draw drawn;
        if (!stats::block_next(weights, arms, sizes, size_count, state, source, drawn)) {
            // block_next refuses only a size that is no multiple (the check refuses it first) or a failing source.
            return draw_status::no_random;
        }
        arm = drawn.arm;
        out.block_size = drawn.size;
    }
    if (arm < 0) return draw_status::no_random;
    out.treatment = arm + 1;
    return draw_status::drawn;
}

}  // namespace store
