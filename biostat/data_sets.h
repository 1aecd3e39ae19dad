// The data sets of the module: one of each kind of analysis, edited by its entry screen and
// analysed by its results screen.
#pragma once

#include "store/agr_data.h"
#include "store/grp_data.h"
#include "store/mean_data.h"
#include "store/mlr_data.h"
#include "store/proportion_data.h"
#include "store/rate_data.h"
#include "store/regression_data.h"
#include "store/roc_data.h"
#include "store/str_data.h"
#include "store/sur_data.h"
#include "store/table_data.h"

namespace biostat {

struct data_sets {
    store::table_data table;
    store::proportion_data proportion;
    store::mean_data mean;
    store::regression_data regression;
    store::grp_data groups;
    store::sur_data sur;
    store::agr_data agr;
    store::str_data str;
    store::roc_data roc;
    store::rate_data rate;
    store::mlr_data mlr;  // 600 KB: the data sets are kept on the heap
};

}  // namespace biostat
