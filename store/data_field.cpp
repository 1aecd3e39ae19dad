// Blank name fields and titles.
#include "store/data_field.h"

#include <cmath>
#include <cstring>

#include "store/byte_order.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {

void field_blank(char* field, int width) {
    std::memset(field, ' ', static_cast<std::size_t>(width));
    field[width] = '\0';
}

namespace {

// 10 to the power w: the first magnitude that w digits cannot write.
double power_of_ten(int w) {
    double p = 1;
    for (int k = 0; k < w; ++k) p *= 10;
    return p;
}

}  // namespace

bool real_fits(double value, int w) {
    if (store::is_missing(value)) return true;
    // NaN fails both comparisons; a minus sign takes one of the w places.
    return value < power_of_ten(w) && value > -power_of_ten(w - 1);
}

bool integer_fits(std::int32_t value, int w) {
    return store::is_missing(value) || real_fits(static_cast<double>(value), w);
}

bool counts_fit(const unsigned char* bytes, int n) {
    for (int k = 0; k < n; ++k)
        if (!integer_fits(get_i32(bytes + 4 * k), count_width)) return false;
    return true;
}

bool real_field_holds(const real_field& field, double value) {
    return field.width == 0 ? std::isfinite(value) : real_fits(value, field.width);
}

std::string real_field_limits(const real_field& field) {
    if (field.width == 0) return "";
    std::string words = field.name;
    words.append(" lies above -1").append(static_cast<std::size_t>(field.width - 1), '0');
    words.append(" and below 1").append(static_cast<std::size_t>(field.width), '0');
    return words;
}

bool proportion_fits(double value) { return store::is_missing(value) || (value >= 0 && value <= 1); }

void name_blank(char* name) { field_blank(name, store::name_width); }

void title_blank(char* title) { field_blank(title, store::title_width); }

}  // namespace store
