// The smallest whole number of patients whose power reaches a target, for the t-test calculators.
#pragma once

#include <algorithm>

#include "stats/sample_size.h"

namespace stats {

// A power this little below the target counts as reaching it: the power computed back from a
// whole n carries rounding of that order, and must give the same n again.
inline constexpr double power_slack = 1e-10;

// The smallest n from lowest up with power(n) >= target - power_slack, for a power that grows
// with n; the search starts at guess (a normal approximation) and brackets the answer by doubling
// steps, then bisects. -1 when even max_patients does not reach the target.
template <class Power>
long long smallest_n_reaching(double target, long long lowest, double guess, Power power) {
    auto reaches = [&](long long n) { return power(n) >= target - power_slack; };
    double start = guess >= static_cast<double>(lowest) ? std::min(guess, static_cast<double>(max_patients))
                                                        : static_cast<double>(lowest);
    long long n = std::max(lowest, whole_up(start));
    long long fail = 0;
    long long pass = 0;
    if (reaches(n)) {
        pass = n;
        for (long long step = 1;; step *= 2) {
            if (pass == lowest) return lowest;
            long long m = std::max(lowest, pass - step);
            if (!reaches(m)) {
                fail = m;
                break;
            }
            pass = m;
        }
    } else {
        fail = n;
        for (long long step = 1;; step *= 2) {
            if (fail >= max_patients) return -1;
            long long m = std::min(max_patients, fail + step);
            if (reaches(m)) {
                pass = m;
                break;
            }
            fail = m;
        }
    }
    while (pass - fail > 1) {
        long long m = fail + (pass - fail) / 2;
        (reaches(m) ? pass : fail) = m;
    }
    return pass;
}

}  // namespace stats
