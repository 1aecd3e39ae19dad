// meta_module: the meta-analysis data sets run through the shared data-set workflow.
#include "meta/meta_module.h"

#include "meta/meta_data_file.h"
#include "meta/meta_entry.h"
#include "meta/meta_results.h"
#include "shell/data_set_workflow.h"
#include "ui/field.h"

namespace meta {
namespace {

void clear() { meta_data_clear(meta_current()); }
int read(const shell::catalogue_record& record) { return meta_data_read(meta_current(), record); }
int write(shell::catalogue_record& record) { return meta_data_write(meta_current(), record); }

int entry(int mode) {
    if (mode == ui::mode_display) {
        meta_entry_show();
        return 0;
    }
    return meta_entry();
}

}  // namespace

void meta_module() {
    const shell::data_set_kind kind{"Meta-analysis", "MET.DAT", "MET", meta_current().title, clear, read, write,
                                    entry, meta_results};
    shell::data_set_menu(kind);
}

}  // namespace meta
