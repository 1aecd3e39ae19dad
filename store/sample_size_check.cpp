// The check of a sample-size form's values against the ranges of its fields and against each other.
#include <algorithm>
#include <cmath>

#include "store/sample_size_form.h"

namespace store {
namespace {

// Checks the typed values of a form and gives the first problem met, with the two lines of its
// message. check_form walks the fields in form order, tests each against its own range, and
// applies a rule that joins several fields at the last of them, when the earlier ones have already
// passed. power_asked and margin_given decide which rules hold; they read only the empty flags, so
// they can be asked before a value is checked.
constexpr int second_proportion_field = 4;
constexpr int correction_field = 6;  // of two proportions

// waive_excluded: the excluded value is allowed (a difference of 0 against a margin).
bool allowed(const calculator_field& f, double v, bool waive_excluded) {
    if (std::isnan(v)) return false;
    // At an open end the limit itself is refused: a dropout, closed at 0 and open at 1, may be 0
    // but not 1. An open infinite limit likewise refuses an infinite value.
    if (f.low_open ? !(v > f.low) : !(v >= f.low)) return false;
    if (f.high_open ? !(v < f.high) : !(v <= f.high)) return false;
    if (f.excludes && !waive_excluded && v == f.excluded) return false;
    if (f.kind == field_kind::whole_number && v != std::floor(v)) return false;
    if (f.kind == field_kind::yes_no && v != 0.0 && v != 1.0) return false;
    return true;
}

// Two numbers equal but for rounding: an expected difference on the margin.
bool same(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

field_problem problem(int field, const char* line1, const char* line2) { return {field, {line1, line2}}; }

// What the margin asks of the other values, once it is allowed itself.
field_problem margin_problem(calculator c, const form_values& v, int margin) {
    const double* x = v.value;
    if (c == calculator::two_proportions) {
        // The problem is placed on the correction, although the walk has already reached the
        // margin, because that is the field to change.
        if (x[correction_field] != 0.0)
            return problem(correction_field, "Continuity correction must be N with a",
                           "non-inferiority margin. Retry.");
        // An exact comparison would miss cases: 0.9 - 0.8 gives 0.09999999999999998 in doubles,
        // which same still takes as equal to a margin of 0.1.
        if (same(x[3] - x[4], x[margin]))
            return problem(margin, "Non-inferiority margin must differ from", "the difference p1 - p2. Retry.");
    } else if (same(x[field_of(c, field_role::difference)], x[margin])) {
        return problem(margin, "Non-inferiority margin must differ from", "the difference to detect. Retry.");
    }
    return {-1, {nullptr, nullptr}};
}

}  // namespace

// The calculator is tested first because precision has no power field; its place 1 holds the
// half-width.
bool power_asked(calculator c, const form_values& v) { return c != calculator::precision && v.empty[power_field]; }

bool margin_given(calculator c, const form_values& v) {
    int margin = field_of(c, field_role::margin);
    return margin >= 0 && !v.empty[margin];
}

field_problem check_form(calculator c, const form_values& v) {
    const calculator_form& form = form_of(c);
    const bool with_margin = margin_given(c, v);
    for (int i = 0; i < form.count; ++i) {
        const calculator_field& f = form.fields[i];
        // With a power given, whatever stands in the patients field cannot stop the form.
        if (f.role == field_role::patients && !power_asked(c, v)) continue;
        bool waive = with_margin && f.role == field_role::difference;
        // The proportions, the patients and the dropout may not be empty, so the rules below read
        // only typed values.
        if (v.empty[i] ? !f.may_be_empty : !allowed(f, v.value[i], waive))
            return problem(i, f.message[0], f.message[1]);
        if (c == calculator::two_proportions && i == second_proportion_field && !with_margin &&
            v.value[i] == v.value[i - 1]) {
            return problem(i, "Proportion with the event, group 2 must", "differ from group 1. Retry.");
        }
        if (f.role == field_role::margin && with_margin) {
            field_problem p = margin_problem(c, v, i);
            if (p.field >= 0) return p;
        }
        // The patients field stands before the dropout and has passed as a whole number within its
        // range, so the cast loses nothing.
        if (f.role == field_role::dropout && power_asked(c, v) &&
            stats::remaining_of(static_cast<long long>(v.value[patients_field]), v.value[i]) < 2) {
            return problem(i, "Fewer than 2 patients would remain", "after the dropout. Retry.");
        }
    }
    return {-1, {nullptr, nullptr}};
}

}  // namespace store
