// The meta-analysis module: the menu of its three kinds of data set, each run through the
// create/use/delete workflow on its own catalogue ("MET.DAT", "MEC.DAT", "MEG.DAT").
#pragma once

namespace meta {

void meta_module();

}  // namespace meta
