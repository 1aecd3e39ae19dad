// The decision-analysis module: its kind of data set for the shared create / use / delete menu.
#include "decision/decision_module.h"

#include "decision/decision_data.h"
#include "decision/decision_entry.h"
#include "decision/decision_file.h"
#include "decision/decision_results.h"
#include "shell/data_set_workflow.h"

namespace decision {
namespace {

void clear(void*) { decision_data_clear(); }
int read(void*, const shell::catalogue_record& record) { return decision_data_read(record); }
int write(void*, shell::catalogue_record& record) { return decision_data_write(record); }

}  // namespace

void decision_module() {
    const shell::data_set_kind kind{screen_title, catalogue_file, data_prefix, nullptr, title, clear, read, write,
                                    &decision_entry, decision_results};
    shell::data_set_menu(kind);
}

}  // namespace decision
