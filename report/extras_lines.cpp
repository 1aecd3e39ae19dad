// The lines of trim-and-fill, the subgroups, leave-one-out and the cumulative fits: estimate lines
// (report/estimate_line.h) under tables that give each fit's studies, tau², I² and test.
#include <cmath>
#include <cstdio>

#include "platform/glyphs.h"
#include "report/estimate_line.h"
#include "report/meta_extras.h"
#include "report/named_label.h"
#include "report/pooled_lines.h"
#include "report/result_text.h"

namespace report {
namespace {

// Writes the extra analyses of a meta-analysis as lines appended to one paged_lines object. The
// results arrive already computed in an extras_view; the code here picks wording, converts to the
// scale shown and lays out tables. Leave-one-out and the cumulative fits share one routine, which
// prints a table of the fits and then their estimates in the same order. An analysis or fit that
// could not be computed mostly gets a line with its reason in place of numbers.
const std::string squared(1, static_cast<char>(glyph::squared));
// This heading and the next are built from squared, so they must stay below it: namespace
// constants of one file are initialised in the order of their definitions.
const std::string i_squared_heading = "I" + squared + " (%)";
const std::string tau_squared_heading = "tau" + squared;

// The estimate on the scale shown.
stats::interval shown(const stats::pooled_estimate& e, bool ratio) {
    // Ratios are pooled as logarithms, so exp brings the value and both limits back: a log value
    // of 0 is shown as 1. Differences pass unchanged.
    if (!ratio) return {e.value, e.lower, e.upper};
    return {std::exp(e.value), std::exp(e.lower), std::exp(e.upper)};
}

// An estimate line and its test of overall effect.
void estimate_and_test(paged_lines& out, const std::string& label, const stats::pooled_estimate& e, bool ratio) {
    add_line(out, estimate_line(label, shown(e, ratio)));
    // The test takes z and P as they were computed; they belong to the fit's own scale and are not
    // converted with the limits.
    add_line(out, overall_test_text(e.z, e.p), true);
}

// A table row: the first cell from column 1, the others right-aligned to their end columns.
std::string table_row(const std::vector<std::string>& cells, const std::vector<int>& ends) {
    std::string line(line_width, ' ');
    line.replace(1, cells[0].size(), cells[0]);
    for (std::size_t k = 1; k < cells.size() && k - 1 < ends.size(); ++k) {
        // An end column is the last one a cell fills: "12" with end 24 starts at 24 + 1 - 2 = 23.
        // ends has no entry for the first cell, hence the index k - 1.
        int start = ends[k - 1] + 1 - static_cast<int>(cells[k].size());
        line.replace(static_cast<std::size_t>(start), cells[k].size(), cells[k]);
    }
    line.resize(line.find_last_not_of(' ') + 1);
    return line;
}

// P without the "P = " of p_text, because the column heading names it. Below 0.0001 a bound is
// printed, as four decimals could show 0.0000.
std::string p_cell(double p) {
    if (std::isnan(p)) return "-";
    if (p < 0.0001) return "<0.0001";
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", p);
    return text;
}

std::string whole(int n) { return std::to_string(n); }

// The fits of leave-one-out or of the cumulative analysis: a table of each fit's studies, tau²,
// I² and test, then an estimate line for each.
const std::vector<int> fit_ends = {24, 36, 46, 56, 66};

// fits, v.labels and v.left_out are read by the same index, so the labels and reasons must have an
// entry for each fit. An empty left_out entry means that the study took part.
void fit_lines(paged_lines& out, const extras_view& v, const std::vector<stats::reml_fit>& fits, const char* heading,
               const char* prefix) {
    add_line(out, "");
    add_heading(out, table_row({heading, "Studies", tau_squared_heading, i_squared_heading, "z", "P"}, fit_ends));
    for (std::size_t i = 0; i < fits.size(); ++i) {
        const stats::reml_fit& f = fits[i];
        // Tested before f.computed, so that a study left out shows its own reason and not the
        // dashes of a fit that failed.
        if (!v.left_out[i].empty()) {
            std::string row = table_row({v.labels[i]}, {});
            // Padding or cutting the label to 18 characters lines the reasons up from column 18.
            row.resize(18, ' ');
            add_line(out, note_line(row + "left out: " + v.left_out[i]));
            continue;
        }
        if (!f.computed) {
            add_line(out, table_row({v.labels[i], "-", "-", "-", "-", "-"}, fit_ends));
            continue;
        }
        add_line(out, table_row({v.labels[i], whole(f.pooled), estimate_number(f.tau_squared),
                                 estimate_number(f.i_squared), statistic_number(f.estimate.z, 3), p_cell(f.estimate.p)},
                                fit_ends));
    }
    add_line(out, "");
    add_heading(out, estimate_heading());
    // The second pass repeats the two tests of the first in the same order, so each table row has
    // its counterpart among the estimates.
    for (std::size_t i = 0; i < fits.size(); ++i) {
        std::string label = std::string(prefix) + v.labels[i];
        if (!v.left_out[i].empty()) add_line(out, words_text(label, "left out: " + v.left_out[i]));
        else if (!fits[i].computed) add_line(out, words_text(label, "not computed: REML did not converge"));
        else add_line(out, estimate_line(label, shown(fits[i].estimate, v.ratio)));
    }
    end_heading(out);
}

// Counts the studies that have no reason for being left out; extras_lines and leave_one_out_lines
// decide by it whether there is anything to fit.
int with_effect(const extras_view& v) {
    int k = 0;
    for (const std::string& why : v.left_out)
        if (why.empty()) ++k;
    return k;
}

void leave_one_out_lines(paged_lines& out, const extras_view& v) {
    // Omitting the only study would leave nothing to pool, so at least two with an effect are
    // needed.
    if (with_effect(v) < 2) {
        add_line(out, "");
        add_line(out, words_text("Leave-one-out", with_effect(v) == 0 ? "not computed: no study with an effect"
                                                                      : "not computed: one study"));
        return;
    }
    fit_lines(out, v, v.extras->leave_one_out, "Omitting", "Omitting ");
}

void trim_and_fill_lines(paged_lines& out, const extras_view& v) {
    const stats::trim_and_fill_result& t = v.extras->trim_fill;
    add_line(out, "");
    // Each status other than computed writes its reason and returns, so the code after the switch
    // may rely on t.fit.
    switch (t.status) {
    case stats::trim_fill_status::too_few_studies:
        add_line(out, words_text("Trim and fill", "not computed: fewer than 3 studies"));
        return;
    case stats::trim_fill_status::equal_variances:
        add_line(out, words_text("Trim and fill", "not computed: standard errors all equal"));
        return;
    case stats::trim_fill_status::not_converged:
        add_line(out, words_text("Trim and fill", "not computed: REML did not converge"));
        return;
    case stats::trim_fill_status::computed: break;
    }
    // With no study filled in there is no side to name, so the text stays empty whatever t.side
    // holds.
    const char* side = t.missing == 0                       ? ""
                       : t.side == stats::funnel_side::left ? "missing on the left"
                                                            : "missing on the right";
    add_line(out, words_text("Trim and fill, studies filled = " + whole(t.missing), side));
    if (t.few_studies) add_line(out, note_line(std::string("   ") + little_power), true);
    estimate_and_test(out, "Pooled, trim and fill", t.fit.estimate, v.ratio);
}

// A subgroup's lines: its fixed and random-effects estimates with their tests and its
// heterogeneity, or its one study's estimate.
void subgroup_lines(paged_lines& out, const extras_view& v, const stats::subgroup_result& g, const std::string& name) {
    // The number of studies pooled decides the form: none gives a reason, one gives its estimate
    // alone, and two or more give both models with their tests.
    if (g.pooled == 0) {
        add_line(out, words_text(name, "not computed: no study with an effect"));
        return;
    }
    // The single study's estimate is read from the random-effects result. No test or heterogeneity
    // follows, since one study has no spread between studies.
    if (g.pooled == 1) {
        add_line(out, estimate_line(named_label("{}, one study", {name}), shown(g.random.estimate, v.ratio)));
        return;
    }
    std::string fixed = named_label(std::string("{}, fixed effect (") + v.fixed_method + ")", {name});
    // The two models are tested separately, so one can show its estimate while the other shows why
    // it has none.
    if (g.fixed.computed) estimate_and_test(out, fixed, g.fixed, v.ratio);
    else add_line(out, words_text(fixed, "not computed: no events"));
    std::string random = named_label("{}, random effects (REML)", {name});
    if (g.random.computed) estimate_and_test(out, random, g.random.estimate, v.ratio);
    else add_line(out, words_text(random, "not computed: REML did not converge"));
    const stats::heterogeneity_test& h = g.heterogeneity;
    if (h.computed) add_line(out, named_test_text(name + ", heterogeneity", "Q", h.q, h.df, h.p));
}

const std::vector<int> subgroup_ends = {24, 36, 48};

void subgroups_lines(paged_lines& out, const extras_view& v) {
    const meta_extras& x = *v.extras;
    // This return comes before the blank line is added, so data without subgroups leave no gap on
    // the page.
    if (x.subgroups.names.empty()) return;
    add_line(out, "");
    if (!x.by_subgroup) {
        add_line(out, note_line(" Subgroups: only " + x.subgroups.names[0] + " is named; two or more are compared."));
        return;
    }
    add_heading(out,
                table_row({"Subgroup", "Studies", i_squared_heading, tau_squared_heading + " (REML)"}, subgroup_ends));
    for (const stats::subgroup_result& g : x.analysis.subgroups) {
        const std::string& name = x.subgroups.names[static_cast<std::size_t>(g.subgroup)];
        // I² and tau² describe the spread between studies, so a subgroup with fewer than two shows
        // "-" for both, as does one whose result was not computed.
        bool many = g.pooled >= 2;
        add_line(out, table_row({name, whole(g.pooled),
                                 many && g.heterogeneity.computed ? estimate_number(g.heterogeneity.i_squared) : "-",
                                 many && g.random.computed ? estimate_number(g.random.tau_squared) : "-"},
                                subgroup_ends));
    }
    // These studies belong to no row of the table, so the note accounts for the difference from
    // the total.
    if (x.subgroups.without > 0)
        add_line(out, note_line(" In no subgroup: " + whole(x.subgroups.without) +
                                (x.subgroups.without == 1 ? " study, left out here" : " studies, left out here")));
    add_line(out, "");
    add_heading(out, estimate_heading());
    for (const stats::subgroup_result& g : x.analysis.subgroups)
        subgroup_lines(out, v, g, x.subgroups.names[static_cast<std::size_t>(g.subgroup)]);
    // The comparison is the one made between the random-effects estimates of the subgroups.
    const stats::heterogeneity_test& d = x.analysis.random_difference;
    if (d.computed) add_line(out, named_test_text("Subgroup differences", "chi-square", d.q, d.df, d.p));
    else add_line(out, words_text("Subgroup differences", "not computed: fewer than 2 subgroups with an estimate"));
    end_heading(out);
}

}  // namespace

void extras_lines(paged_lines& out, const extras_view& v) {
    trim_and_fill_lines(out, v);
    subgroups_lines(out, v);
    leave_one_out_lines(out, v);
    // One study is enough for a cumulative fit, unlike leave-one-out. With none, nothing is added,
    // because leave_one_out_lines has already given the reason.
    if (with_effect(v) > 0) fit_lines(out, v, v.extras->cumulative, "Cumulative to", "Cumulative to ");
}

}  // namespace report
