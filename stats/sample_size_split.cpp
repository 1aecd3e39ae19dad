// Groups 1 and 2 and their total from an unrounded group-1 number, each rounded up.
#include "stats/sample_size_split.h"

namespace stats {

sample_size_result too_large_result() { return {true, false, 0.0, 0, 0, 0, 0}; }

sample_size_result power_result(double power) { return {false, true, power, 0, 0, 0, 0}; }

sample_size_result groups_of(double n1, double ratio) {
    double n2 = ratio * n1;
    if (!(n1 <= max_patients && n2 <= max_patients)) return too_large_result();
    sample_size_result r = {false, false, 0.0, whole_up(n1), whole_up(n2), 0, 0};
    r.total = r.n1 + r.n2;
    return r;
}

}  // namespace stats
