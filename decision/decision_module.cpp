// The decision-analysis module: its kind of data set for the shared create / use / delete menu.
#include "decision/decision_module.h"

#include "decision/decision_data.h"
#include "decision/decision_entry.h"
#include "decision/decision_file.h"
#include "decision/decision_results.h"
#include "shell/data_set_workflow.h"
#include "shell/report_stream.h"
#include "ui/field.h"

namespace decision {
namespace {

int entry(int mode) {
    if (mode == ui::mode_display) {
        decision_data_show();
        return 0;
    }
    return decision_data_edit();
}

}  // namespace

void decision_module() {
    shell::report_to_screen();
    const shell::data_set_kind kind{screen_title,       catalogue_file,       data_prefix,   title, decision_data_clear,
                                    decision_data_read, decision_data_write, entry, decision_results};
    shell::data_set_menu(kind);
}

}  // namespace decision
