// The meta-analysis module: its menu of data sets in "MET.DAT" and the create/use/delete workflow.
#pragma once

namespace meta {

void meta_module();

}  // namespace meta
