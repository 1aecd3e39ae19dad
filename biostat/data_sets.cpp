// The module's data sets, one of each kind.
#include "biostat/data_sets.h"

namespace biostat {

shell::table_data table_set;
shell::proportion_data proportion_set;
shell::mean_data mean_set;
shell::regression_data regression_set;

}  // namespace biostat
