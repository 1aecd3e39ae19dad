// meta_module: the meta-analysis data set run through the shared data-set workflow.
#include "meta/meta_module.h"

#include "meta/meta_data_file.h"
#include "meta/meta_entry.h"
#include "meta/meta_results.h"
#include "shell/data_set_workflow.h"

namespace meta {
namespace {

// Adapts the typed clear, read and write functions to the void* callbacks of the shared workflow,
// then runs its menu on one data set.
meta_data& set_of(void* data) { return *static_cast<meta_data*>(data); }

void clear(void* data) { meta_data_clear(set_of(data)); }
int read(void* data, const shell::catalogue_record& record) { return meta_data_read(set_of(data), record); }
int write(void* data, shell::catalogue_record& record) { return meta_data_write(set_of(data), record); }

}  // namespace

void meta_module() {
    // The kind holds pointers to this set and its title, so the set must live until the menu
    // returns.
    meta_data set;
    const shell::data_set_kind kind{"Meta-analysis", "MET.DAT", "MET", &set, set.title, clear, read, write,
                                    &meta_entry, meta_results};
    shell::data_set_menu(kind);
}

}  // namespace meta
