// The cut-offs of one test: for each distinct value c, the cases and controls called positive
// (value >= c, or <= c for lower_positive), sensitivity, specificity and the likelihood ratios;
// the table's choice of at most 20 of them; and the points of the empirical ROC curve. One walk
// through the two sorted groups: linear after the sort.
#include <algorithm>
#include <limits>

#include "stats/roc_parts.h"

namespace stats {
namespace {

// a / b for counts: +infinity when only b is 0, NaN when both are.
double ratio_of_shares(double a, double b) {
    if (b == 0) return a == 0 ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
    return a / b;
}

}  // namespace

std::vector<roc_cutoff> roc_cutoffs(const std::vector<double>& cases, const std::vector<double>& controls,
                                    roc_direction direction) {
    double sign = roc_sign(direction);
    int m = static_cast<int>(cases.size()), n = static_cast<int>(controls.size());
    std::vector<roc_cutoff> rows;
    std::size_t i = 0, j = 0;  // cases and controls below the cut-off
    while (i < cases.size() || j < controls.size()) {
        double c = j == controls.size() || (i < cases.size() && cases[i] < controls[j]) ? cases[i] : controls[j];
        roc_cutoff r{};
        r.cutoff = sign * c;
        r.true_positives = m - static_cast<int>(i);
        r.false_positives = n - static_cast<int>(j);
        double tp = r.true_positives, fp = r.false_positives;
        r.sensitivity = tp / m;
        r.specificity = (n - fp) / n;
        r.lr_positive = ratio_of_shares(tp / m, fp / n);
        r.lr_negative = ratio_of_shares((m - tp) / m, (n - fp) / n);
        rows.push_back(r);
        while (i < cases.size() && cases[i] == c) ++i;
        while (j < controls.size() && controls[j] == c) ++j;
    }
    if (direction == roc_direction::lower_positive) std::reverse(rows.begin(), rows.end());
    return rows;
}

std::vector<roc_cutoff> roc_table(const std::vector<roc_cutoff>& cutoffs, const std::vector<double>& cases,
                                  const std::vector<double>& controls, roc_direction direction) {
    constexpr std::size_t rows = 20;
    if (cutoffs.size() <= rows) return cutoffs;
    // Every value on the test's own scale, ascending: the two sorted groups merged (and turned
    // round for lower_positive, whose sorted values are negated).
    std::vector<double> all(cases.size() + controls.size());
    std::merge(cases.begin(), cases.end(), controls.begin(), controls.end(), all.begin());
    if (direction == roc_direction::lower_positive) {
        std::reverse(all.begin(), all.end());
        for (double& v : all) v = -v;
    }
    std::vector<roc_cutoff> table;
    for (std::size_t k = 0; k < rows; ++k) {
        double c = all[k * (all.size() - 1) / (rows - 1)];
        if (!table.empty() && table.back().cutoff == c) continue;
        auto at = std::lower_bound(cutoffs.begin(), cutoffs.end(), c,
                                   [](const roc_cutoff& r, double v) { return r.cutoff < v; });
        table.push_back(*at);
    }
    return table;
}

std::vector<roc_point> roc_curve(const std::vector<roc_cutoff>& cutoffs, int controls, roc_direction direction) {
    std::vector<roc_point> curve{{0, 0}};
    auto add = [&](const roc_cutoff& r) {
        curve.push_back({static_cast<double>(r.false_positives) / controls, r.sensitivity});
    };
    // From the cut-off calling fewest patients positive: the highest (lowest for lower_positive).
    if (direction == roc_direction::lower_positive) std::for_each(cutoffs.begin(), cutoffs.end(), add);
    else std::for_each(cutoffs.rbegin(), cutoffs.rend(), add);
    return curve;
}

}  // namespace stats
