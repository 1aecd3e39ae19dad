// The hazard ratios of each group to the reference in the Cox model on group indicators with
// Efron's ties, as coxph(Surv(time, event) ~ factor(group), ties = "efron") and exp(confint()).
//
// At an event time with D events, d_g of them and n_g at risk in group g, r_g = exp(b_g), the log
// partial likelihood gains sum d_g b_g - sum over k < D of ln(sum (n_g - (k / D) d_g) r_g)
// (Efron, JASA 1977); its score and information follow from the same sums. Being sums over the
// risk table, one evaluation costs the number of events times the groups squared, after the
// single sort that made the table. The ratios that are finite (cox_estimability) are fitted by
// Newton-Raphson from 0 with step halving, stopping as coxph does when the log likelihood changes
// by at most cox_tolerance relative; the limits are Wald's, exp(b -+ z se), se from the inverse
// information. Converged, the estimates are good to about sqrt(cox_tolerance) x the curvature's
// scale and in practice to 1e-12 (Newton's last step squares the error).
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/survival.h"

namespace stats {

namespace {

constexpr int most = survival_group_limit;

// The risk table cut down to the reference (column 0) and the fitted groups.
struct fitted_table {
    int columns = 0;
    std::vector<int> at_risk, events;
};

struct cox_point {
    double log_likelihood = 0;
    double score[most] = {};
    double information[most * most] = {};
};

// The log partial likelihood with its score and information at beta (beta[0] = 0). The weights
// are scaled by exp(-top), top the largest coefficient of the groups at risk, which the ratios do
// not see and which keeps every denominator at or above 1 / D; top changes only as groups leave the
// risk sets, so the weights are worked out again only then. The denominators' logs are taken of
// their product, whenever it leaves [1e-280, 1e280] (each factor is within [1 / n, n]).
cox_point evaluate(const fitted_table& f, const double* beta) {
    cox_point point;
    int m = f.columns, p = m - 1;
    double top = std::numeric_limits<double>::quiet_NaN(), w[most] = {};
    double product = 1;
    double score[most] = {}, information[most][most] = {};  // the lower half, summed here
    for (std::size_t row = 0; row < f.at_risk.size(); row += m) {
        const int* n = &f.at_risk[row];
        const int* d = &f.events[row];
        double top_here = -std::numeric_limits<double>::infinity();
        for (int c = 0; c < m; ++c)
            if (n[c] > 0) top_here = std::max(top_here, beta[c]);
        if (top_here != top) {
            top = top_here;
            for (int c = 0; c < m; ++c) w[c] = std::exp(beta[c] - top);
        }
        double risk = 0, dying = 0;
        int deaths = 0;
        for (int c = 0; c < m; ++c) {
            risk += n[c] * w[c];
            dying += d[c] * w[c];
            deaths += d[c];
            if (d[c] > 0) point.log_likelihood += d[c] * (beta[c] - top);
        }
        for (int j = 0; j < p; ++j) score[j] += d[j + 1];
        for (int k = 0; k < deaths; ++k) {
            double share = static_cast<double>(k) / deaths;
            double denominator = risk - share * dying;
            product *= denominator;
            if (product > 1e280 || product < 1e-280) point.log_likelihood -= std::log(product), product = 1;
            double a[most];
            for (int j = 0; j < p; ++j) a[j] = (n[j + 1] - share * d[j + 1]) * w[j + 1] / denominator;
            for (int j = 0; j < p; ++j) {
                score[j] -= a[j];
                information[j][j] += a[j];
                for (int l = 0; l <= j; ++l) information[j][l] -= a[j] * a[l];
            }
        }
    }
    point.log_likelihood -= std::log(product);
    for (int j = 0; j < p; ++j) {
        point.score[j] += score[j];
        for (int l = 0; l <= j; ++l) point.information[j * p + l] = point.information[l * p + j] = information[j][l];
    }
    return point;
}

bool newton_step(const cox_point& point, int p, const double* from, double* to) {
    double step[most];
    if (!symmetric_solve(point.information, p, point.score, step)) return false;
    to[0] = 0;
    for (int j = 0; j < p; ++j) to[j + 1] = from[j + 1] + step[j];
    return true;
}

}  // namespace

cox_result cox_efron_of(const risk_table& table) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    cox_result r;
    int groups = table.groups;
    hazard_ratio_status status[most] = {hazard_ratio_status::reference};
    if (groups >= 2) cox_estimability(table, status);
    int fitted[most] = {0}, m = 1;
    for (int g = 0; g < groups; ++g) {
        cox_group& c = r.group[g];
        c.status = status[g];
        if (status[g] == hazard_ratio_status::reference) c.hazard_ratio = {1, nan, nan}, c.coefficient = 0;
        if (status[g] == hazard_ratio_status::zero) c.hazard_ratio.estimate = 0;
        if (status[g] == hazard_ratio_status::infinite) c.hazard_ratio.estimate = infinity;
        if (status[g] == hazard_ratio_status::estimated) fitted[m++] = g;
    }
    if (groups < 2) return r;
    r.computed = true;
    if (m == 1) {
        r.converged = true;
        return r;
    }

    fitted_table f;
    f.columns = m;
    for (std::size_t t = 0; t < table.time.size(); ++t) {
        int events = 0;
        for (int c = 0; c < m; ++c) events += table.events[t * groups + fitted[c]];
        if (events == 0) continue;
        for (int c = 0; c < m; ++c) {
            f.at_risk.push_back(table.at_risk[t * groups + fitted[c]]);
            f.events.push_back(table.events[t * groups + fitted[c]]);
        }
    }

    int p = m - 1;
    double beta[most] = {}, next[most] = {};
    cox_point point = evaluate(f, beta);
    r.log_likelihood_null = point.log_likelihood;
    double previous = point.log_likelihood;
    bool halving = false, converged = false;
    if (newton_step(point, p, beta, next)) {
        for (r.steps = 1; r.steps <= cox_step_limit; ++r.steps) {
            point = evaluate(f, next);
            double now = point.log_likelihood;
            if (!halving && std::fabs(now - previous) <= cox_tolerance * std::fabs(now)) {
                converged = true;
                break;
            }
            if (r.steps == cox_step_limit) break;
            if (!(now >= previous)) {  // worse (or not a number): halve the step
                halving = true;
                for (int c = 1; c < m; ++c) next[c] = (next[c] + beta[c]) / 2;
            } else {
                halving = false;
                previous = now;
                std::copy(next, next + m, beta);
                if (!newton_step(point, p, beta, next)) break;
            }
        }
    }
    double variance[most * most];
    converged = converged && symmetric_inverse(point.information, p, variance);
    r.converged = converged;
    if (converged) r.log_likelihood = point.log_likelihood;
    for (int j = 0; j < p; ++j) {
        cox_group& c = r.group[fitted[j + 1]];
        if (!converged) {
            c.status = hazard_ratio_status::not_converged;
            continue;
        }
        double b = next[j + 1], se = std::sqrt(variance[j * p + j]), half = z_975() * se;
        c.coefficient = b;
        c.se = se;
        c.hazard_ratio = {std::exp(b), std::exp(b - half), std::exp(b + half)};
    }
    return r;
}

}  // namespace stats
