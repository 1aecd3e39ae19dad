// What `corvale plot` draws of each kind of data set: the kinds with a figure, and for each the
// figure of a data set that passed its check, ready to be drawn on a canvas.
#pragma once
#include <functional>
#include <string>

#include "figure/canvas.h"
#include "store/data_kinds.h"

namespace cli {

// What the command line chose besides the data set.
struct figure_choices {
    std::string title;    // replaces the data set's title when not empty
    bool funnel = false;  // meta-analysis kinds: the funnel plot instead of the forest plot
    bool limits = false;  // survival: the curves' 95% limits
};

using figure_drawing = std::function<void(figure::canvas&)>;

// The figure of the kind's data set (the data as the kind's data_in gives it), its analysis
// done once here and its drawing left to the caller.
using kind_figure = figure_drawing (*)(const void* data, const figure_choices& choices);

// The figure maker of the kind, or nullptr for a kind without a figure.
kind_figure figure_of(const store::data_kind& kind);

// The kinds that have a figure, for messages: "REG, SUR, MET, MEC and MEG".
std::string figure_kind_names();

// Whether the kind takes --funnel (the meta-analysis kinds) and --limits (survival).
bool takes_funnel(const store::data_kind& kind);
bool takes_limits(const store::data_kind& kind);

}  // namespace cli
