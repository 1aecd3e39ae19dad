// The check of a sample-size form's values against the ranges of its fields.
#include <cmath>

#include "store/sample_size_form.h"

namespace store {
namespace {

constexpr int second_proportion_field = 4;

bool allowed(const calculator_field& f, double v) {
    if (std::isnan(v)) return false;
    if (f.low_open ? !(v > f.low) : !(v >= f.low)) return false;
    if (f.high_open ? !(v < f.high) : !(v <= f.high)) return false;
    if (f.excludes && v == f.excluded) return false;
    if (f.kind == field_kind::whole_number && v != std::floor(v)) return false;
    if (f.kind == field_kind::yes_no && v != 0.0 && v != 1.0) return false;
    return true;
}

}  // namespace

bool power_asked(calculator c, const form_values& v) { return c != calculator::precision && v.empty[power_field]; }

field_problem check_form(calculator c, const form_values& v) {
    const calculator_form& form = form_of(c);
    for (int i = 0; i < form.count; ++i) {
        const calculator_field& f = form.fields[i];
        if (c != calculator::precision && i == patients_field && !power_asked(c, v)) continue;
        if (v.empty[i] ? !f.may_be_empty : !allowed(f, v.value[i])) return {i, {f.message[0], f.message[1]}};
        if (c == calculator::two_proportions && i == second_proportion_field && v.value[i] == v.value[i - 1]) {
            return {i, {"Proportion with the event, group 2 must", "differ from group 1. Retry."}};
        }
    }
    return {-1, {nullptr, nullptr}};
}

}  // namespace store
