// Subgroups: fixed effect (inverse variance, or Mantel-Haenszel for counts), heterogeneity and REML
// per subgroup, and the Q-between tests for differences (Borenstein, Hedges, Higgins and Rothstein,
// Introduction to Meta-Analysis, 2009, ch. 19). Exact sums: Q to about 1e-12 relative, its P to
// chi_square_p's 1.5e-7 absolute; each REML fit as accurate as fit_reml.
#include "stats/subgroups.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/estimates.h"
#include "stats/probability.h"
#include "stats/study_effects.h"

namespace stats {
namespace {

// Cochran's Q of the effects around centre with weights 1 / v, on k - 1 df.
heterogeneity_test q_around(const std::vector<study_effect>& effects, int k, double centre) {
    heterogeneity_test h;
    if (k < 2 || !std::isfinite(centre)) return h;
    for (const study_effect& e : effects)
        if (e.present) h.q += (e.y - centre) * (e.y - centre) / e.v;
    h.computed = true;
    h.df = k - 1;
    h.p = stats::chi_square_p(h.q, h.df);
    h.i_squared = h.q > h.df ? 100 * (h.q - h.df) / h.q : 0;
    return h;
}

// The test over the estimates that exist, each weighted by 1 / se².
heterogeneity_test difference_test(const std::vector<pooled_estimate>& estimates) {
    std::vector<study_effect> between;
    for (const pooled_estimate& e : estimates)
        if (e.computed && e.se > 0) between.push_back({true, e.value, e.se * e.se});
    int k = static_cast<int>(between.size());
    return q_around(between, k, weighted_sums_of(k, between.data(), 0).mean);
}

// The subgroup numbers present, in increasing order.
std::vector<int> numbers_of(int studies, const int* subgroup) {
    std::vector<int> numbers;
    for (int i = 0; i < studies; ++i)
        if (subgroup[i] >= 0) numbers.push_back(subgroup[i]);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Every subgroup's REML fit and inverse-variance fixed estimate; fixed_of replaces the latter.
template <typename FixedOf>
subgroup_analysis analyse(int studies, const study_effect* effects, const int* subgroup, FixedOf fixed_of) {
    subgroup_analysis a;
    std::vector<pooled_estimate> fixed, random;
    for (int number : numbers_of(studies, subgroup)) {
        subgroup_result g;
        g.subgroup = number;
        std::vector<study_effect> in(effects, effects + studies);
        for (int i = 0; i < studies; ++i) {
            if (subgroup[i] != number) {
                in[i].present = false;
                continue;
            }
            ++g.studies;
            if (in[i].present) ++g.pooled;
        }
        g.random = fit_reml(studies, in.data());
        weighted_sums s = weighted_sums_of(studies, in.data(), 0);
        if (g.pooled > 0) g.fixed = normal_estimate(s.mean, 1 / std::sqrt(s.w), z_975());
        fixed_of(number, g);
        g.heterogeneity =
            q_around(in, g.pooled, g.fixed.computed ? g.fixed.value : std::numeric_limits<double>::quiet_NaN());
        fixed.push_back(g.fixed);
        random.push_back(g.random.computed ? g.random.estimate : pooled_estimate{});
        a.subgroups.push_back(g);
    }
    a.fixed_difference = difference_test(fixed);
    a.random_difference = difference_test(random);
    return a;
}

}  // namespace

subgroup_analysis subgroups_of_effects(int studies, const study_effect* effects, const int* subgroup) {
    studies = std::clamp(studies, 0, meta_study_limit);
    return analyse(studies, effects, subgroup, [](int, subgroup_result&) {});
}

subgroup_analysis subgroups_of_counts(int studies, const study_counts* counts, const int* subgroup) {
    studies = std::clamp(studies, 0, meta_study_limit);
    std::vector<study_effect> effects(static_cast<std::size_t>(studies));
    for (int i = 0; i < studies; ++i) effects[i] = log_odds_ratio_effect(counts[i]);
    return analyse(studies, effects.data(), subgroup, [&](int number, subgroup_result& g) {
        std::vector<study_counts> in;
        for (int i = 0; i < studies; ++i)
            if (subgroup[i] == number) in.push_back(counts[i]);
        g.fixed = mantel_haenszel_odds_ratio(static_cast<int>(in.size()), in.data());
    });
}

}  // namespace stats
