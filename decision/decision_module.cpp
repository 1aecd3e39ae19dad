// The decision-analysis module: its kind of data set for the shared create / use / delete menu.
#include "decision/decision_module.h"

#include "decision/decision_entry.h"
#include "decision/decision_results.h"
#include "store/decision_data.h"
#include "store/decision_file.h"
#include "ui/data_set_workflow.h"

namespace decision {
namespace {

store::decision_set& set_of(void* data) { return *static_cast<store::decision_set*>(data); }

void clear(void* data) { store::decision_data_clear(set_of(data)); }
int read(void* data, const store::catalogue_record& record) { return store::decision_data_read(set_of(data), record); }
int write(void* data, store::catalogue_record& record) { return store::decision_data_write(set_of(data), record); }

}  // namespace

void decision_module() {
    store::decision_set set;
    const ui::data_set_kind kind{screen_title, store::catalogue_file, store::data_prefix, &set, set.title, clear, read,
                                 write,        &decision_entry,       decision_results};
    ui::data_set_menu(kind);
}

}  // namespace decision
