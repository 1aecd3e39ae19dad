// The decision-analysis module: its kind of data set for the shared create / use / delete menu.
#include "decision/decision_module.h"

#include "decision/decision_entry.h"
#include "decision/decision_results.h"
#include "store/decision_data.h"
#include "ui/data_set_workflow.h"

namespace decision {

void decision_module() {
    store::decision_set set;
    ui::data_set_menu({screen_title, &store::decision_kind, &set, set.title, &decision_entry, decision_results});
}

}  // namespace decision
