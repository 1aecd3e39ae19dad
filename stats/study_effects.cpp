// Study effects of the three kinds of data set, and the Mantel-Haenszel risk ratio and weights.
#include "stats/study_effects.h"

#include <cmath>

namespace stats {
namespace {

study_effect effect_of(double y, double v) {
    study_effect e;
    e.present = std::isfinite(y) && std::isfinite(v) && v > 0;
    e.y = y;
    e.v = v;
    return e;
}

// The four cells of a study's table, treated then control: events and non-events.
struct table_cells {
    double a, b, c, d;
    double n1() const { return a + b; }
    double n2() const { return c + d; }
    double n() const { return a + b + c + d; }
};

table_cells table_of(const study_counts& s) {
    return {double(s.events_treated), double(s.patients_treated - s.events_treated), double(s.events_control),
            double(s.patients_control - s.events_control)};
}

// The effect of sound data (finite numbers, every check passed): out of range rather than left
// out when its value or variance overflowed or the variance underflowed to 0.
study_effect sound_effect_of(double y, double v) {
    study_effect e = effect_of(y, v);
    e.out_of_range = !e.present;
    return e;
}

bool finite(const mean_sd_study& s) {
    return std::isfinite(s.mean_treated) && std::isfinite(s.sd_treated) && std::isfinite(s.mean_control) &&
           std::isfinite(s.sd_control);
}

// sqrt(((n1 - 1) s1² + (n2 - 1) s2²) / m), through SDs divided by the larger where their squares
// overflow or underflow.
double pooled_sd_of(double n1, double s1, double n2, double s2, double m) {
    double plain = std::sqrt(((n1 - 1) * s1 * s1 + (n2 - 1) * s2 * s2) / m);
    if (std::isfinite(plain) && plain > 0) return plain;
    double larger = std::fmax(s1, s2);
    double a = s1 / larger, b = s2 / larger;
    return larger * std::sqrt(((n1 - 1) * a * a + (n2 - 1) * b * b) / m);
}

}  // namespace

study_effect log_odds_ratio_effect(const study_counts& counts) {
    table_cells x = table_of(counts);
    if ((x.a == 0 && x.c == 0) || (x.b == 0 && x.d == 0)) return study_effect{};
    if (x.a == 0 || x.b == 0 || x.c == 0 || x.d == 0) {
        x.a += 0.5;
        x.b += 0.5;
        x.c += 0.5;
        x.d += 0.5;
    }
    return effect_of(std::log(x.a * x.d / (x.b * x.c)), 1 / x.a + 1 / x.b + 1 / x.c + 1 / x.d);
}

study_effect mean_difference_effect(const mean_sd_study& s) {
    if (s.patients_treated < 2 || s.patients_control < 2 || !(s.sd_treated > 0) || !(s.sd_control > 0))
        return study_effect{};
    study_effect e = effect_of(s.mean_treated - s.mean_control, s.sd_treated * s.sd_treated / s.patients_treated +
                                                                    s.sd_control * s.sd_control / s.patients_control);
    e.out_of_range = !e.present && finite(s);
    return e;
}

study_effect hedges_g_effect(const mean_sd_study& s) {
    double n1 = s.patients_treated, n2 = s.patients_control, m = n1 + n2 - 2;
    if (n1 < 2 || n2 < 2 || !finite(s)) return study_effect{};
    double pooled_sd = pooled_sd_of(n1, s.sd_treated, n2, s.sd_control, m);
    if (!(pooled_sd > 0)) return study_effect{};
    double correction = std::exp(std::lgamma(m / 2) - 0.5 * std::log(m / 2) - std::lgamma((m - 1) / 2));
    double g = correction * (s.mean_treated - s.mean_control) / pooled_sd;
    return sound_effect_of(g, 1 / n1 + 1 / n2 + g * g / (2 * (n1 + n2)));
}

study_effect published_effect(double estimate, double lower, double upper, bool ratio) {
    if (!(lower <= estimate && estimate <= upper)) return study_effect{};
    if (ratio) {
        if (!(lower > 0)) return study_effect{};
        estimate = std::log(estimate);
        lower = std::log(lower);
        upper = std::log(upper);
    }
    double se = (upper - lower) / (2 * z_pooling);
    study_effect e = effect_of(estimate, se * se);
    // Limits of no width are left out; limits apart whose variance is beyond double precision
    // are out of range.
    e.out_of_range =
        !e.present && lower < upper && std::isfinite(estimate) && std::isfinite(lower) && std::isfinite(upper);
    return e;
}

pooled_estimate mantel_haenszel_risk_ratio(int studies, const study_counts* counts) {
    double r = 0, s = 0, variance_sum = 0, events_treated = 0, events_control = 0;
    for (int i = 0; i < studies; ++i) {
        table_cells x = table_of(counts[i]);
        if (x.n() <= 0) continue;
        double n = x.n();
        r += x.a * x.n2() / n;
        s += x.c * x.n1() / n;
        variance_sum += x.n1() * x.n2() * (x.a + x.c) / (n * n) - x.a * x.c / n;
        events_treated += x.a;
        events_control += x.c;
    }
    if (events_treated == 0 || events_control == 0) return pooled_estimate{};
    return normal_estimate(std::log(r / s), std::sqrt(variance_sum / (r * s)));
}

bool mantel_haenszel_weights(int studies, const study_counts* counts, double* percent) {
    double sum = 0;
    for (int i = 0; i < studies; ++i) {
        table_cells x = table_of(counts[i]);
        percent[i] = x.n() > 0 ? x.b * x.c / x.n() : 0;
        sum += percent[i];
    }
    for (int i = 0; i < studies; ++i) percent[i] = sum > 0 ? 100 * percent[i] / sum : 0;
    return sum > 0;
}

}  // namespace stats
