// figure_of: the table from each kind's code to the figure of its data set, each analysed by the
// report functions and turned into the plain input of its figure.
#include "cli/kind_figures.h"

#include <cstring>
#include <memory>

#include "cli/plot_inputs.h"
#include "figure/forest_figure.h"
#include "figure/funnel_figure.h"
#include "figure/roc_figure.h"
#include "figure/scatter_figure.h"
#include "figure/survival_figure.h"

namespace cli {
namespace {

// The figure's input is taken by value and moved into the drawing, which therefore owns it and can
// be called after the maker has returned. The input type ties the two together: a draw function
// for another kind of figure does not compile.
template <class input>
figure_drawing drawing_of(input in, const figure_choices& choices, void (*draw)(figure::canvas&, const input&)) {
    // The title is replaced before the capture, because the input is constant inside the drawing.
    // The same drawing can thus be called more than once.
    if (!choices.title.empty()) in.title = choices.title;
    return [in = std::move(in), draw](figure::canvas& c) { draw(c, in); };
}

figure_drawing regression_drawing(const void* data, const figure_choices& choices) {
    // The analysis is freed when this function returns, before anything is drawn. The figure's
    // input must therefore hold its own values and not point into the analysis; the same goes for
    // the other makers.
    auto a = std::make_unique<report::regression_analysis>();
    report::regression_analyse(*static_cast<const store::regression_data*>(data), *a);
    return drawing_of(regression_figure(*a), choices, figure::draw_scatter);
}

// The only maker that reads choices.limits; the others ignore it, so a caller that wants to refuse
// the option asks takes_limits.
figure_drawing survival_drawing(const void* data, const figure_choices& choices) {
    auto a = std::make_unique<report::sur_analysis>();
    report::sur_analyse(*static_cast<const store::sur_data*>(data), *a);
    return drawing_of(survival_figure(*a, choices.limits), choices, figure::draw_survival);
}

figure_drawing meta_drawing(const void* data, const figure_choices& choices) {
    auto a =
        std::make_unique<report::meta_analysis>(report::meta_analysed(*static_cast<const store::meta_data*>(data)));
    // Both plots come from the same analysis, so the choice affects only what is drawn.
    if (choices.funnel) return drawing_of(meta_funnel_figure(*a), choices, figure::draw_funnel);
    return drawing_of(meta_forest_figure(*a), choices, figure::draw_forest);
}

figure_drawing mec_drawing(const void* data, const figure_choices& choices) {
    const auto& set = *static_cast<const store::mec_data*>(data);
    auto v = std::make_unique<report::review_view>(report::review_view_of(set));
    if (choices.funnel) return drawing_of(review_funnel_figure(*v), choices, figure::draw_funnel);
    // The forest plot needs the data set as well as the view, unlike that of meg_drawing; the
    // funnel plot needs the view alone.
    return drawing_of(mec_forest_figure(set, *v), choices, figure::draw_forest);
}

figure_drawing meg_drawing(const void* data, const figure_choices& choices) {
    auto v = std::make_unique<report::review_view>(report::review_view_of(*static_cast<const store::meg_data*>(data)));
    if (choices.funnel) return drawing_of(review_funnel_figure(*v), choices, figure::draw_funnel);
    return drawing_of(meg_forest_figure(*v), choices, figure::draw_forest);
}

figure_drawing roc_drawing(const void* data, const figure_choices& choices) {
    auto a = std::make_unique<report::roc_analysis>();
    report::roc_analyse(*static_cast<const store::roc_data*>(data), *a);
    return drawing_of(roc_figure(*a), choices, figure::draw_roc);
}

struct kind_entry {
    const char* code;
    kind_figure figure;
    // These flags only answer takes_funnel and takes_limits; the makers do not look at them. An
    // entry set to true needs a maker that reads the matching choice.
    bool funnel, limits;  // the options the kind takes
};

// Each code must stand beside the maker that casts to that kind's data type, as the untyped
// pointer hides a wrong pairing. The order is also that of the names in messages.
const kind_entry figures[] = {
    {"REG", regression_drawing, false, false}, {"SUR", survival_drawing, false, true},
    {"MET", meta_drawing, true, false},        {"MEC", mec_drawing, true, false},
    {"MEG", meg_drawing, true, false},         {"ROC", roc_drawing, false, false},
};

const kind_entry* entry_of(const store::data_kind& kind) {
    // The text of the codes is compared, not their addresses, and the case must agree.
    for (const kind_entry& k : figures)
        if (std::strcmp(k.code, kind.name) == 0) return &k;
    return nullptr;
}

}  // namespace

kind_figure figure_of(const store::data_kind& kind) {
    const kind_entry* k = entry_of(kind);
    return k == nullptr ? nullptr : k->figure;
}

std::string figure_kind_names() {
    std::string names;
    const std::size_t count = sizeof figures / sizeof figures[0];
    // A comma goes between the names and "and" before the last: the six entries give "REG, SUR,
    // MET, MEC, MEG and ROC".
    for (std::size_t k = 0; k < count; ++k)
        names += std::string(k == 0 ? "" : k + 1 == count ? " and " : ", ") + figures[k].code;
    return names;
}

bool takes_funnel(const store::data_kind& kind) {
    // A kind without a figure has no entry, and so takes no option.
    const kind_entry* k = entry_of(kind);
    return k != nullptr && k->funnel;
}

bool takes_limits(const store::data_kind& kind) {
    const kind_entry* k = entry_of(kind);
    return k != nullptr && k->limits;
}

}  // namespace cli
