// The new trial's values, the rules of a definition, and the strata and block sizes it gives.
#include "store/trial_data.h"

#include <cstring>

#include "store/data_field.h"
#include "store/missing_values.h"

namespace store {
namespace {

// Ends at a NUL or at the full width, so an empty string and a field full of blanks both count as
// no name.
bool blank(const char* name) {
    for (int k = 0; k < name_width && name[k] != '\0'; ++k)
        if (name[k] != ' ') return false;
    return true;
}

// Compares the full width without stopping at a NUL, so both names must be padded alike. Capitals
// and small letters differ.
bool same_name(const char* a, const char* b) { return std::memcmp(a, b, name_width) == 0; }

// The first name of the n given that repeats an earlier one; -1 when none does.
int repeated_name(const char (*names)[name_width + 1], int n) {
    for (int k = 1; k < n; ++k)
        for (int j = 0; j < k; ++j)
            if (same_name(names[k], names[j])) return k;
    return -1;
}

trial_definition_check fault_at(trial_fault fault, int item, int level = -1) { return {fault, item, level}; }

// The counts are tested before the loops they bound, since the arrays have fixed sizes and a count
// from a file may be anything up to 255. Unnamed levels are looked for before repeated ones;
// otherwise two blank levels would be reported as a repeated name.
trial_definition_check factor_checked(const trial_definition& d) {
    if (d.factor_count < 0 || d.factor_count > trial_factor_most) return fault_at(trial_fault::factor_count, -1);
    for (int f = 0; f < d.factor_count; ++f) {
        const trial_factor& factor = d.factors[f];
        if (blank(factor.name)) return fault_at(trial_fault::factor_unnamed, f);
        for (int g = 0; g < f; ++g)
            if (same_name(factor.name, d.factors[g].name)) return fault_at(trial_fault::factor_repeated, f);
        if (factor.level_count < trial_level_least || factor.level_count > trial_level_most)
            return fault_at(trial_fault::level_count, f);
        for (int l = 0; l < factor.level_count; ++l)
            if (blank(factor.levels[l])) return fault_at(trial_fault::level_unnamed, f, l);
        int again = repeated_name(factor.levels, factor.level_count);
        if (again >= 0) return fault_at(trial_fault::level_repeated, f, again);
    }
    return {};
}

}  // namespace

void trial_data_clear(trial_data& trial) {
    // Swapping with an empty vector gives the old log's memory back, where clear would keep its
    // capacity.
    std::vector<trial_allocation> none;
    trial.allocations.swap(none);
    title_blank(trial.title);
    trial.layout = trial_layout::chained;
    trial.definition = trial_definition{};
    trial_definition& d = trial.definition;
    d.treatment_count = trial_treatment_least;
    // All nine places are filled, not only the two in use, so that a treatment added later starts
    // with a blank name and weight 1. As the names are blank, a new trial does not pass
    // trial_definition_checked until they are entered.
    for (int t = 0; t < trial_treatment_most; ++t) {
        name_blank(d.treatment_names[t]);
        d.weights[t] = 1;
    }
    d.method = trial_method::simple;
    // An unused place must be missing and not 0: a 0 would count as a listed size and fail the
    // check.
    for (std::int32_t& size : d.block_sizes) size = missing_integer;
    d.factor_count = 0;
    for (trial_factor& factor : d.factors) {
        name_blank(factor.name);
        factor.level_count = 0;
        for (auto& level : factor.levels) name_blank(level);
    }
    std::memset(trial.created, ' ', date_time_length);
    trial.created[date_time_length] = '\0';
    std::memset(trial.key, 0, sizeof trial.key);
    trial.header_count = 0;
    std::memset(trial.header_last, 0, sizeof trial.header_last);
}

// The first fault found is the one returned, and later steps rest on earlier ones: the count
// bounds the loops, and weights of at least 1 keep the sum below from being 0 when it divides.
trial_definition_check trial_definition_checked(const trial_definition& d) {
    if (d.treatment_count < trial_treatment_least || d.treatment_count > trial_treatment_most)
        return fault_at(trial_fault::treatment_count, -1);
    for (int t = 0; t < d.treatment_count; ++t)
        if (blank(d.treatment_names[t])) return fault_at(trial_fault::treatment_unnamed, t);
    int again = repeated_name(d.treatment_names, d.treatment_count);
    if (again >= 0) return fault_at(trial_fault::treatment_repeated, again);
    for (int t = 0; t < d.treatment_count; ++t)
        if (d.weights[t] < 1 || d.weights[t] > trial_weight_most) return fault_at(trial_fault::weight, t);
    // Sizes matter only for blocks; values left over from another choice of method are not looked
    // at. Gaps are allowed: with weights 1 and 1, the places 4, missing, 6, missing pass.
    if (d.method == trial_method::blocks) {
        int sum = trial_weight_sum(d);
        int listed = 0;
        for (int k = 0; k < trial_block_size_count; ++k) {
            std::int32_t size = d.block_sizes[k];
            if (is_missing(size)) continue;
            ++listed;
            if (size < 1 || size > trial_block_size_most || size % sum != 0)
                return fault_at(trial_fault::block_size, k);
        }
        if (listed == 0) return fault_at(trial_fault::no_block_size, -1);
    }
    return factor_checked(d);
}

data_check trial_check(const trial_data& trial) {
    if (trial_definition_checked(trial.definition).fault == trial_fault::none) return {};
    return {check_outcome::definition_invalid, -1};
}

// Closes the gaps: 4, missing, 6, missing gives 4 and 6 and returns 2. Places of sizes from there
// on are not written.
int trial_block_sizes(const trial_definition& d, int* sizes) {
    int n = 0;
    for (std::int32_t size : d.block_sizes)
        if (!is_missing(size)) sizes[n++] = size;
    return n;
}

int trial_weight_sum(const trial_definition& d) {
    int sum = 0;
    // The second bound keeps the sum inside the array even for a definition whose count has not
    // been checked.
    for (int t = 0; t < d.treatment_count && t < trial_treatment_most; ++t) sum += d.weights[t];
    return sum;
}

int trial_stratum_count(const trial_definition& d) {
    int count = 1;
    for (int f = 0; f < d.factor_count; ++f) count *= d.factors[f].level_count;
    return count;
}

// Each factor shifts the number so far by its level count. With factors of 2 and 3 levels, levels
// 2 and 3 give 1, then 1 * 3 + 2 = 5, the last of 6 strata. Without factors the result is 0. Since
// -1 marks a bad level, trial_allocate also uses this as its test of a patient's levels.
int trial_stratum_of(const trial_definition& d, const std::int32_t* levels) {
    int stratum = 0;
    for (int f = 0; f < d.factor_count; ++f) {
        int n = d.factors[f].level_count;
        if (levels[f] < 1 || levels[f] > n) return -1;
        stratum = stratum * n + levels[f] - 1;
    }
    return stratum;
}

}  // namespace store
