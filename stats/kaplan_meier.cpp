// The Kaplan-Meier estimate of one group, as survfit(Surv(time, event) ~ 1, conf.type = "log-log")
// and summary() of it give it.
//
// At each time t with d events among the n at risk (time >= t; a censoring at t counts as at risk
// at t), S(t) = S(t-) (1 - d / n). The Greenwood variance of the cumulative hazard is the sum of
// d / (n (n - d)) up to t; the standard error of S is S times its root, NaN where S is 0 (the
// sum is infinite there, as R's). The log-log limits are exp(-exp(ln(-ln S) -+ z se / ln S))
// (Kalbfleisch and Prentice 1980, 1.3), z = qnorm(0.975); they are NaN where S is 0 or 1. Exact
// but for rounding: one pass over the group's rows in time order.
#include <cmath>
#include <limits>

#include "stats/survival.h"

namespace stats {

interval log_log_limits(double survival, double log_se) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!(survival > 0 && survival < 1)) return {survival, nan, nan};
    double log_s = std::log(survival);
    double shift = z_975() * log_se / log_s;
    double centre = std::log(-log_s);
    return {survival, std::exp(-std::exp(centre - shift)), std::exp(-std::exp(centre + shift))};
}

kaplan_meier kaplan_meier_of(std::span<const survival_row> sorted) {
    kaplan_meier km;
    km.n = static_cast<int>(sorted.size());
    km.curve.push_back({0, 1});
    int at_risk = km.n;
    int censored_since = 0;
    double survival = 1, greenwood = 0;
    std::size_t i = 0;
    while (i < sorted.size()) {
        double t = sorted[i].time;
        int events = 0, censored = 0;
        for (; i < sorted.size() && sorted[i].time == t; ++i) (sorted[i].event == 1 ? events : censored) += 1;
        km.events += events;
        km.censored += censored;
        censored_since += censored;
        if (events > 0) {
            double n = at_risk, d = events;
            survival *= 1 - d / n;
            greenwood += d / (n * (n - d));  // +infinity when everyone at risk has the event
            double log_se = std::sqrt(greenwood);
            interval limits = log_log_limits(survival, log_se);
            km.table.push_back(
                {t, at_risk, events, censored_since, survival, survival * log_se, limits.lower, limits.upper, log_se});
            km.curve.push_back({t, survival});
            censored_since = 0;
        }
        if (censored > 0) km.marks.push_back({t, censored, survival});
        at_risk -= events + censored;
    }
    if (!sorted.empty() && sorted.back().time > km.curve.back().time)
        km.curve.push_back({sorted.back().time, survival});
    return km;
}

}  // namespace stats
