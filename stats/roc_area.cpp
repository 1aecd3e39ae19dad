// Area under the ROC curve of a score for a 0/1 outcome.
//
// The Mann-Whitney form: with R1 the sum of the events' ranks among all scores (ties given their
// average rank), e events and m non-events, AUC = (R1 - e (e + 1) / 2) / (e m), the probability
// that an event scores above a non-event with ties counted one half; as pROC's auc(). Exact but for
// rounding. NaN without both outcomes or with lengths that differ.
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/multiple_regression.h"

namespace stats {

double roc_area(const std::vector<double>& score, const std::vector<double>& outcome) {
    if (score.size() != outcome.size()) return std::numeric_limits<double>::quiet_NaN();
    std::vector<double> ranks = average_ranks(score);
    double events = 0, rank_sum = 0;
    for (std::size_t i = 0; i < score.size(); ++i) {
        if (outcome[i] == 1) events += 1, rank_sum += ranks[i];
    }
    double others = static_cast<double>(score.size()) - events;
    if (events == 0 || others == 0) return std::numeric_limits<double>::quiet_NaN();
    return (rank_sum - events * (events + 1) / 2) / (events * others);
}

}  // namespace stats
