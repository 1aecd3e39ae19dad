// The self-test of the meta-analysis: study effects and every pooled quantity of each stored
// case against metafor.
#include <cmath>
#include <string>

#include "cli/reference/pooling_effects.h"
#include "cli/selftest.h"
#include "stats/pooling.h"

namespace cli {
namespace {

using pooling_reference::case_reference;
using pooling_reference::effects_of;

// Within relative of want, relative to at least 1.
void near_scaled(selftest_case& c, const char* what, double got, double want, double relative) {
    // The scaled tolerance is handed over as the absolute one, with relative set to 0. At 1e-9, a
    // want of 0.02 is allowed 1e-9 and a want of 50 is allowed 5e-8, so a value near 0 is not held
    // to an impossible precision. A NaN want leaves the scale at 1, since fmax passes over a NaN.
    c.near(what, got, want, 0, relative * std::fmax(1.0, std::fabs(want)));
}

// Normal limits use qnorm(0.975) in R and z = 1.959964 here: 2e-8 standard errors apart.
void estimate_near(selftest_case& c, const std::string& what, const stats::pooled_estimate& e, double value, double se,
                   double lower, double upper) {
    // A NaN in the stored value means that the reference has no such estimate, and the computed
    // flag must agree.
    c.same((what + ": whether it is computed").c_str(), e.computed == !std::isnan(value));
    // With both sides absent there is nothing to compare; with one absent the line above has
    // already recorded the fault.
    if (!e.computed || std::isnan(value)) return;
    near_scaled(c, (what + " estimate").c_str(), e.value, value, 1e-9);
    near_scaled(c, (what + " standard error").c_str(), e.se, se, 1e-9);
    // The allowance grows with the stored standard error, because the two z values differ by a
    // fixed number of standard errors: an se of 0.5 allows 1e-10 + 1e-8 = 1.01e-8.
    c.near((what + " lower limit").c_str(), e.lower, lower, 0, 1e-10 + 2e-8 * se);
    c.near((what + " upper limit").c_str(), e.upper, upper, 0, 1e-10 + 2e-8 * se);
}

// Results are matched to the reference by position, so a study left out of the pooling must keep
// its place in r.study and in the weights.
void studies_check(selftest_case& c, const case_reference& ref, const stats::pooled_result& r) {
    for (int i = 0; i < ref.studies; ++i) {
        const auto& s = ref.study[i];
        c.same("which studies are pooled", r.study[i].present == !std::isnan(s.y));
        // A study that is not pooled has no stored effect, variance or weight worth comparing.
        if (!r.study[i].present) continue;
        near_scaled(c, "a study's effect", r.study[i].y, s.y, 1e-12);
        near_scaled(c, "a study's variance", r.study[i].v, s.v, 1e-12);
        near_scaled(c, "a study's fixed-effect weight", r.weight_fixed[i], s.weight_fixed, 1e-10);
        // The REML weight can be absent from the reference although the study is pooled, so it has
        // a NaN check of its own.
        if (!std::isnan(s.weight_reml)) near_scaled(c, "a study's REML weight", r.weight_reml[i], s.weight_reml, 1e-8);
    }
}

// Each optional quantity is handled in two steps: the computed flag must match the stored NaN or
// number, then the values are compared if the flag is set. Should the flag be set against a NaN,
// the first step has already failed the case.
void pooled_check(selftest_case& c, const case_reference& ref, const stats::pooled_result& r) {
    estimate_near(c, "fixed effect", r.fixed, ref.fixed_estimate, ref.fixed_se, ref.fixed_lower, ref.fixed_upper);
    c.same("whether Q is computed", r.heterogeneity.computed == !std::isnan(ref.q));
    if (r.heterogeneity.computed) {
        // Pooled studies count, not stored ones: 7 pooled studies give 6 df.
        c.same("the df of Q", r.heterogeneity.df == ref.pooled - 1);
        near_scaled(c, "Q", r.heterogeneity.q, ref.q, 1e-10);
        c.near("P of Q", r.heterogeneity.p, ref.q_p, 0, 2e-7);
        near_scaled(c, "I squared", r.heterogeneity.i_squared, ref.i_squared, 1e-9);
        near_scaled(c, "DerSimonian-Laird tau squared", r.dl_tau_squared, ref.dl_tau2, 1e-10);
    }
    estimate_near(c, "DerSimonian-Laird", r.dl, ref.dl_estimate, ref.dl_se, ref.dl_lower, ref.dl_upper);
    c.same("whether REML's tau squared is computed", r.reml_tau.computed == !std::isnan(ref.reml_tau2));
    if (r.reml_tau.computed) {
        // An estimate whose iteration stopped early fails here, even if its value happens to lie
        // close to the reference.
        c.same("whether REML converges", r.reml_tau.converged);
        near_scaled(c, "REML tau squared", r.reml_tau.value, ref.reml_tau2, 1e-9);
        near_scaled(c, "tau squared lower limit", r.reml_tau.lower, ref.tau2_lower, 1e-6);
        near_scaled(c, "tau squared upper limit", r.reml_tau.upper, ref.tau2_upper, 1e-6);
        near_scaled(c, "REML I squared", r.reml_tau.i_squared, ref.reml_i_squared, 1e-7);
    }
    estimate_near(c, "REML", r.reml, ref.reml_estimate, ref.reml_se, ref.reml_lower, ref.reml_upper);
    c.same("whether Hartung-Knapp is computed", r.hartung_knapp.computed == !std::isnan(ref.knha_se));
    if (r.hartung_knapp.computed) {
        near_scaled(c, "Hartung-Knapp standard error", r.hartung_knapp.se, ref.knha_se, 1e-9);
        // These limits rest on a t quantile, which is less accurate than the normal z, so they get
        // 5e-7 and do not go through estimate_near, whose allowance at an se of 0.5 is about fifty
        // times narrower.
        near_scaled(c, "Hartung-Knapp lower limit", r.hartung_knapp.lower, ref.knha_lower, 5e-7);
        near_scaled(c, "Hartung-Knapp upper limit", r.hartung_knapp.upper, ref.knha_upper, 5e-7);
        c.near("Hartung-Knapp P", r.hartung_knapp_p, ref.knha_p, 0, 2e-7);
    }
    c.same("whether the prediction limits are computed", r.prediction.computed == !std::isnan(ref.prediction_lower));
    if (r.prediction.computed) {
        near_scaled(c, "prediction lower limit", r.prediction.lower, ref.prediction_lower, 5e-7);
        near_scaled(c, "prediction upper limit", r.prediction.upper, ref.prediction_upper, 5e-7);
    }
    c.same("whether Egger's test is computed", r.egger.computed == !std::isnan(ref.egger_t));
    if (r.egger.computed) {
        // Egger's regression fits an intercept and a slope, which takes two df from the pooled
        // studies.
        c.same("the df of Egger's test", r.egger.df == ref.pooled - 2);
        near_scaled(c, "Egger bias", r.egger.bias, ref.egger_bias, 1e-9);
        near_scaled(c, "Egger standard error", r.egger.se, ref.egger_se, 1e-9);
        near_scaled(c, "Egger t", r.egger.t, ref.egger_t, 1e-9);
        c.near("Egger P", r.egger.p, ref.egger_p, 0, 2e-7);
    }
}

}  // namespace

// Each case runs the whole path: stored data to effects, effects to the pooled result, then the
// comparisons. The arrays have a fixed size and effects_of fills one entry per study, so a stored
// case may hold at most pooled_study_limit studies.
void pooling_selftest(selftest_tally& tally) {
    for (const case_reference& ref : pooling_reference::cases) {
        stats::study_effect effects[stats::pooled_study_limit];
        stats::study_counts counts[stats::pooled_study_limit];
        int k = effects_of(ref, effects, counts);
        stats::pooled_result r = stats::pool_studies(k, effects);
        selftest_case c;
        c.same("the number of studies pooled", r.pooled == ref.pooled);
        studies_check(c, ref, r);
        pooled_check(c, ref, r);
        // effects_of fills counts for this kind alone; for the others the array is unset and must
        // not be read.
        if (ref.kind == pooling_reference::two_by_two) {
            estimate_near(c, "Mantel-Haenszel risk ratio", stats::mantel_haenszel_risk_ratio(k, counts), ref.mh_rr_log,
                          ref.mh_rr_se, ref.mh_rr_lower, ref.mh_rr_upper);
            double weights[stats::pooled_study_limit];
            // The call also fills weights, so it has to come before the loop that compares them.
            c.same("whether the Mantel-Haenszel weights exist", stats::mantel_haenszel_weights(k, counts, weights));
            for (int i = 0; i < k; ++i)
                near_scaled(c, "a Mantel-Haenszel weight", weights[i], ref.study[i].weight_mh, 1e-10);
        }
        case_done(tally, std::string("meta-analysis pooling, ") + ref.name, c);
    }
}

}  // namespace cli
