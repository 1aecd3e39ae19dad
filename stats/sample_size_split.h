// The result of the calculators from an unrounded group-1 number: group 2 is ratio times it.
#pragma once

#include "stats/sample_size.h"

namespace stats {

sample_size_result groups_of(double n1, double ratio);
sample_size_result power_result(double power);
sample_size_result too_large_result();

}  // namespace stats
