// The data sets in hand: one of each kind of analysis, edited by its entry screen and analysed
// by its results screen.
#pragma once

#include "shell/mean_data.h"
#include "shell/proportion_data.h"
#include "shell/regression_data.h"
#include "shell/table_data.h"

namespace biostat {

extern shell::table_data table_set;
extern shell::proportion_data proportion_set;
extern shell::mean_data mean_set;
extern shell::regression_data regression_set;

}  // namespace biostat
