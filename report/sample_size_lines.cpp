// The result lines of the sample-size calculators: label in columns 1 to 38, value from column 40.
#include <cstdio>

#include "report/sample_size_lines.h"

namespace report {
namespace {

// Writes the result of a sample-size calculation as text lines in the caller's array. The writer
// fills the next free line and counts it, and that count is returned. A result that is too large
// or that gives a power takes one line; otherwise the calculator decides the labels. The longest
// case is three patient lines, the events and the total before dropout, which is max_result_lines.
struct line_writer {
    char (*lines)[result_line_size];
    int count;
    void put(const char* label, long long value) {
        // One blank and a label padded to 38 put the value at the 40th character.
        std::snprintf(lines[count++], result_line_size, " %-38s%lld", label, value);
    }
};

}  // namespace

int sample_size_result_lines(store::calculator c, const stats::sample_size_result& r,
                             char lines[max_result_lines][result_line_size]) {
    line_writer w = {lines, 0};
    if (r.too_large) {
        std::snprintf(lines[w.count++], result_line_size, " More than %lld patients would be needed.",
                      stats::max_patients);
    } else if (r.power_found) {
        std::snprintf(lines[w.count++], result_line_size, " %-38s%.3f", "Power", r.power);
    } else if (c == store::calculator::one_mean || c == store::calculator::precision) {
        w.put("Patients needed, total", r.total);
    } else if (c == store::calculator::case_control) {
        w.put("Cases needed", r.n1);
        w.put("Controls needed", r.n2);
        w.put("Total", r.total);
    } else {
        w.put("Patients needed, group 1", r.n1);
        w.put("Patients needed, group 2", r.n2);
        w.put("Patients needed, total", r.total);
        if (c == store::calculator::time_to_event) w.put("Events needed", r.events);
    }
    // With 90 before dropout and 100 in total the line is added; with 90 and 90 it is not.
    if (!r.too_large && !r.power_found && r.before_dropout > 0 && r.before_dropout != r.total)
        w.put("Before dropout, total", r.before_dropout);
    return w.count;
}

}  // namespace report
