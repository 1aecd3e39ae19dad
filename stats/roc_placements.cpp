// DeLong's placement values (DeLong, DeLong and Clarke-Pearson 1988; Sun and Xu 2014 for doing it
// by sorting): a case's placement is the share of controls whose value points less to the
// condition than its own, a control's the share of cases pointing more, ties counted one half.
// The mean of either is the area under the empirical ROC curve, and their variances give its
// standard error. Each group is sorted with the patients' places, then one walk through the two
// in step gives every placement: n log n for all of them, where comparing every pair takes n^2.
#include <algorithm>
#include <numeric>
#include <utility>

#include "stats/roc_parts.h"

namespace stats {
namespace {

std::vector<std::pair<double, std::size_t>> sorted_with_places(const std::vector<double>& v) {
    std::vector<std::pair<double, std::size_t>> s(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) s[i] = {v[i], i};
    std::sort(s.begin(), s.end());
    return s;
}

}  // namespace

double roc_sign(roc_direction direction) { return direction == roc_direction::lower_positive ? -1.0 : 1.0; }

roc_placements placements_of(const std::vector<double>& cases, const std::vector<double>& controls) {
    auto x = sorted_with_places(cases), y = sorted_with_places(controls);
    double m = static_cast<double>(x.size()), n = static_cast<double>(y.size());
    roc_placements p{std::vector<double>(x.size()), std::vector<double>(y.size())};
    std::size_t i = 0, j = 0;  // cases and controls below the value
    while (i < x.size() || j < y.size()) {
        double v = j == y.size() || (i < x.size() && x[i].first < y[j].first) ? x[i].first : y[j].first;
        std::size_t i_end = i, j_end = j;
        while (i_end < x.size() && x[i_end].first == v) ++i_end;
        while (j_end < y.size() && y[j_end].first == v) ++j_end;
        double tied_cases = static_cast<double>(i_end - i), tied_controls = static_cast<double>(j_end - j);
        double case_placement = (static_cast<double>(j) + 0.5 * tied_controls) / n;
        double control_placement = (m - static_cast<double>(i_end) + 0.5 * tied_cases) / m;
        for (; i < i_end; ++i) p.cases[x[i].second] = case_placement;
        for (; j < j_end; ++j) p.controls[y[j].second] = control_placement;
    }
    return p;
}

double mean_of(const std::vector<double>& x) {
    return std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size());
}

double sample_covariance(const std::vector<double>& x, double mean_x, const std::vector<double>& y, double mean_y) {
    double sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sum += (x[i] - mean_x) * (y[i] - mean_y);
    return sum / (static_cast<double>(x.size()) - 1);
}

}  // namespace stats
