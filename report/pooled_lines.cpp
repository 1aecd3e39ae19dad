// The records of the pooled views, in the order they are shown.
#include "report/pooled_lines.h"

#include <cmath>
#include <string>

#include "platform/glyphs.h"

namespace report {
namespace {

constexpr const char* out_of_range = "not computed: the values are out of range";

// Why a model of at least `least` studies (1 or 2) has no numbers: too few studies, or else
// values that double precision cannot pool.
const char* too_few(const stats::pooled_result& r, int least = 2) {
    // With enough studies, the range is the only reason left. One study reads "one study" where
    // two are needed, but "out of range" where one is enough.
    if (r.out_of_range || r.pooled >= least) return out_of_range;
    return r.pooled == 0 ? "not computed: no study with an effect" : "not computed: one study";
}

// The array is fixed and the count is not tested here. The longest view in this file fills 13 of
// the 16 lines; count again before adding records.
result_line& added(result_lines& lines) { return lines.line[lines.count++]; }

// Label and words are kept as pointers, so the texts must outlive the records: literals or static
// strings.
void words_line(result_lines& lines, const char* label, const char* words) {
    result_line& l = added(lines);
    l.label = label;
    l.words = words;
}

void estimate_line(result_lines& lines, const char* label, const stats::pooled_estimate& e, bool ratio,
                   const char* not_computed, line_kind kind = line_kind::estimate) {
    // The reason takes the place of the numbers, and overall_line then adds nothing, so no test
    // follows an estimate that is missing.
    if (!e.computed) return words_line(lines, label, not_computed);
    result_line& l = added(lines);
    l.kind = kind;
    l.label = label;
    // Ratios are pooled as logs, so the value and both limits are turned back here: a log of 0
    // shows as 1.
    l.estimate = ratio ? std::exp(e.value) : e.value;
    l.lower = ratio ? std::exp(e.lower) : e.lower;
    l.upper = ratio ? std::exp(e.upper) : e.upper;
}

// The test of an estimate that was computed: z, or t on df degrees of freedom.
void overall_line(result_lines& lines, const stats::pooled_estimate& e, int df = 0) {
    if (!e.computed) return;
    result_line& l = added(lines);
    l.kind = line_kind::overall;
    l.label = overall_label;
    l.statistic = df > 0 ? "t" : "z";
    l.value = e.z;
    l.df = df;
    l.p = e.p;
}

const char* random_not_computed(const stats::pooled_result& r) {
    // Too few studies and values out of range are ruled out first; what remains is an REML fit
    // that did not converge.
    return r.pooled < 2 || r.out_of_range ? too_few(r) : "not computed: REML did not converge";
}

void reml_lines(result_lines& lines, const stats::pooled_result& r, bool ratio) {
    const char* missing = random_not_computed(r);
    estimate_line(lines, "Random effects (REML)", r.reml, ratio, missing);
    overall_line(lines, r.reml);
    estimate_line(lines, "REML, Hartung-Knapp limits", r.hartung_knapp, ratio, missing);
    // The Hartung-Knapp test is a t on one df less than the studies: 5 studies give 4 df.
    overall_line(lines, r.hartung_knapp, r.pooled - 1);
    estimate_line(lines, "Prediction interval", r.prediction, ratio, missing, line_kind::interval);
    // Repacked as a pooled estimate to share estimate_line. The 0 fills a field that line does not
    // read, and ratio is false below because this is a variance and not a log ratio.
    stats::pooled_estimate tau{r.reml_tau.computed, r.reml_tau.value, 0, r.reml_tau.lower, r.reml_tau.upper};
    static const std::string tau_label =
        std::string("tau") + static_cast<char>(glyph::squared) + " (REML), Q-profile limits";
    estimate_line(lines, tau_label.c_str(), tau, false, missing);
}

void egger_line(result_lines& lines, const stats::pooled_result& r) {
    const char* label = "Egger's test";
    if (r.out_of_range) return words_line(lines, label, out_of_range);
    if (r.pooled < 3) return words_line(lines, label, "not computed: fewer than 3 studies");
    // An exact fit is let through although it has no t or P: it gets a test line with both as NaN
    // and words that say why.
    if (!r.egger.computed && !r.egger.exact_fit)
        return words_line(lines, label, "not computed: standard errors all equal");
    result_line& l = added(lines);
    l.kind = line_kind::test;
    l.label = label;
    l.statistic = "t";
    l.value = r.egger.exact_fit ? std::nan("") : r.egger.t;
    l.df = r.egger.df;
    l.p = r.egger.exact_fit ? std::nan("") : r.egger.p;
    if (r.egger.exact_fit) l.words = "exact fit: the line goes through every study";
    else if (r.pooled < 10) l.words = little_power;
}

}  // namespace

result_lines pooled_view_lines(const stats::pooled_result& r, bool ratio) {
    result_lines lines;
    // One study is enough for a fixed effect; the models below need two.
    estimate_line(lines, "Fixed effect (inverse variance)", r.fixed, ratio, too_few(r, 1));
    overall_line(lines, r.fixed);
    if (r.heterogeneity.computed) {
        result_line& q = added(lines);
        q.kind = line_kind::test;
        q.label = "Heterogeneity";
        q.statistic = "Q";
        q.value = r.heterogeneity.q;
        q.df = r.heterogeneity.df;
        q.p = r.heterogeneity.p;
        result_line& i2 = added(lines);
        i2.kind = line_kind::value;
        // Static because the record keeps only the pointer to its characters.
        static const std::string i2_label = std::string("I") + static_cast<char>(glyph::squared) + " (%)";
        i2.label = i2_label.c_str();
        i2.estimate = r.heterogeneity.i_squared;
    } else {
        words_line(lines, "Heterogeneity", too_few(r));
    }
    estimate_line(lines, "Random effects (DerSimonian-Laird)", r.dl, ratio, too_few(r));
    overall_line(lines, r.dl);
    reml_lines(lines, r, ratio);
    egger_line(lines, r);
    return lines;
}

// Everything here is a ratio, so risk_ratio must come in on the log scale like the effects in r.
result_lines random_effects_view_lines(const stats::pooled_result& r, const stats::pooled_estimate& risk_ratio) {
    result_lines lines;
    reml_lines(lines, r, true);
    estimate_line(lines, "Risk ratio (Mantel-Haenszel)", risk_ratio, true, "not computed: no events in a group");
    overall_line(lines, risk_ratio);
    egger_line(lines, r);
    return lines;
}

}  // namespace report
