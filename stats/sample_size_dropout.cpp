// The dropout adjustment: with a proportion d of the patients lost to follow-up, n / (1 - d)
// rounded up are enrolled so that n remain (the usual inflation, e.g. Chow, Shao and Wang, Sample
// Size Calculations in Clinical Research, 2008); of n' enrolled, n' (1 - d) rounded down remain.
// Exact but for the rounding of one division, forgiven by whole_up and whole_down.
#include "stats/sample_size.h"
#include "stats/sample_size_split.h"

namespace stats {

long long enrolled_for(long long needed, double dropout) {
    double n = static_cast<double>(needed) / (1.0 - dropout);
    return n <= static_cast<double>(max_patients) ? whole_up(n) : -1;
}

long long remaining_of(long long enrolled, double dropout) {
    return whole_down(static_cast<double>(enrolled) * (1.0 - dropout));
}

sample_size_result with_dropout(const sample_size_result& r, double dropout) {
    if (r.too_large || r.power_found) return r;
    sample_size_result out = r;
    out.before_dropout = r.total;
    if (r.n1 == 0 && r.n2 == 0) {
        out.total = enrolled_for(r.total, dropout);
        return out.total < 0 ? too_large_result() : out;
    }
    out.n1 = enrolled_for(r.n1, dropout);
    out.n2 = enrolled_for(r.n2, dropout);
    if (out.n1 < 0 || out.n2 < 0) return too_large_result();
    out.total = out.n1 + out.n2;
    return out;
}

}  // namespace stats
