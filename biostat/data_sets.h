// The data sets of the module: one of each kind of analysis, edited by its entry screen and
// analysed by its results screen.
#pragma once

#include "shell/mean_data.h"
#include "shell/proportion_data.h"
#include "shell/regression_data.h"
#include "shell/table_data.h"

namespace biostat {

struct data_sets {
    shell::table_data table;
    shell::proportion_data proportion;
    shell::mean_data mean;
    shell::regression_data regression;
};

}  // namespace biostat
