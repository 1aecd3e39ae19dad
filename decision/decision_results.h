// The results screen and the tree-and-graph screen of decision analysis.
#pragma once

#include "shell/catalogue.h"

namespace decision {

// The two views, switched by F5; F4 prints the report. Gives 27 (menu) or 13 (edit again).
int decision_results(void* data, const shell::catalogue_record& record);

}  // namespace decision
