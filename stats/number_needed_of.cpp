// Number needed to treat (or to harm) from a risk difference and its limits (Altman, BMJ 1998):
// 1 / |RD| with limits 1 / |upper| and 1 / |lower| in increasing order, given only when the
// limits of the difference exclude 0; each rounded up to a whole patient (22.8 is 23), as the
// number needed is counted in patients.
#include <cmath>
#include <utility>

#include "stats/estimates.h"
#include "stats/sample_size.h"

namespace stats {

number_needed number_needed_of(const interval& rd) {
    number_needed n{false, false, rd};
    if (!(rd.lower > 0 || rd.upper < 0)) return n;
    n.exists = true;
    n.avoided = rd.estimate < 0;
    double low = 1 / std::fabs(rd.upper), high = 1 / std::fabs(rd.lower);
    if (low > high) std::swap(low, high);
    auto patients = [](double x) { return static_cast<double>(whole_up(x)); };
    n.value = {patients(1 / std::fabs(rd.estimate)), patients(low), patients(high)};
    return n;
}

}  // namespace stats
