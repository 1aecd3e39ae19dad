// The decision-analysis module: its kind of data set for the shared create / use / delete menu.
#include "decision/decision_module.h"

#include "decision/decision_data.h"
#include "decision/decision_entry.h"
#include "decision/decision_file.h"
#include "decision/decision_results.h"
#include "ui/data_set_workflow.h"

namespace decision {
namespace {

decision_set& set_of(void* data) { return *static_cast<decision_set*>(data); }

void clear(void* data) { decision_data_clear(set_of(data)); }
int read(void* data, const store::catalogue_record& record) { return decision_data_read(set_of(data), record); }
int write(void* data, store::catalogue_record& record) { return decision_data_write(set_of(data), record); }

}  // namespace

void decision_module() {
    decision_set set;
    const ui::data_set_kind kind{screen_title, catalogue_file,  data_prefix,     &set, set.title, clear, read,
                                 write,        &decision_entry, decision_results};
    ui::data_set_menu(kind);
}

}  // namespace decision
