// The results report, the tree-and-graph screen and the results screens of decision analysis.
#pragma once

#include "shell/catalogue.h"

namespace decision {

// Writes the report of the data set in hand to the report stream (screen from row 2, or a file).
void decision_report();

// Draws the decision tree and the threshold graph in the work area.
void decision_tree_graph();

// Writes text at the cursor, turning C K V Y X and - into the line-drawing characters of the tree.
void tree_line_put(const char* text);

// The results screen and the graph screen, switched by F5: gives 27 (menu) or 13 (edit again).
int decision_results(const shell::catalogue_record& record);

}  // namespace decision
