// Everything about several groups at once: the moments once, then each group's summary, the
// tests of equal means and variances and Tukey's differences.
#include "stats/groups.h"

namespace stats {

groups_analysis analyse_groups(const std::vector<std::vector<double>>& groups) {
    std::vector<group_moments> moments = moments_of_groups(groups);
    groups_analysis a;
    a.summaries.reserve(moments.size());
    for (const group_moments& g : moments) a.summaries.push_back(summary_of_group(g));
    a.anova = one_way_anova(moments);
    a.welch = welch_anova(moments);
    a.kruskal_wallis = kruskal_wallis_groups(groups);
    a.bartlett = bartlett_test(moments);
    a.tukey = tukey_hsd(moments);
    return a;
}

}  // namespace stats
