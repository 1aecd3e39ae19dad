// The decision tree and the threshold graph of a decision data set, drawn on the screen only.
#pragma once

#include "report/report_sink.h"
#include "store/decision_data.h"

namespace decision {

// Draws the tree and the graph in the work area; the date line and title go through the screen sink.
void decision_tree_graph(const store::decision_set& set, const report::sink& screen);

// Writes text at the cursor, turning C K V Y X and - into the line-drawing characters of the tree.
void tree_line_put(const char* text);

}  // namespace decision
