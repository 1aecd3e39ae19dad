// The entry of the Biostatistics module: its top-level menu, left with Esc.
#pragma once

namespace biostat {

void biostat_module();

}  // namespace biostat
