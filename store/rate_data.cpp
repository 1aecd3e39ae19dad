// The incidence-rate data set: new values, RATn.DAT field by field, and the check of the entry
// screen.
#include "store/rate_data.h"

#include <cstring>

#include "stats/rates.h"
#include "store/byte_order.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"

namespace store {
namespace {

// The fourth byte is the number 1, not the character '1', and the array has no terminator, so it
// is written and compared by its size of 4.
constexpr unsigned char file_mark[4] = {'R', 'A', 'T', 1};  // the layout's version last
// Mark, groups and multiplier take 12 bytes and the unit and five names 11 each: 12 + 66 = 78. Ten
// values of 8 bytes then end at 158.
constexpr int values_offset = 78;

bool groups_valid(std::int32_t n) { return n == store::missing_integer || (n >= 1 && n <= rate_groups_most); }

bool multiplier_valid(std::int32_t m) { return m == store::missing_integer || stats::allowed_rate_multiplier(m); }

}  // namespace

void rate_data_clear(rate_data& data) {
    title_blank(data.title);
    data.groups = store::missing_integer;
    data.multiplier = rate_multiplier_default;
    name_blank(data.time_unit);
    // Copies the five letters without a terminator, so what name_blank put after them stays.
    std::memcpy(data.time_unit, "years", 5);
    for (char* name : data.group_names) name_blank(name);
    for (double& cell : data.cells) cell = store::missing_real();
}

// The title is not written. All five groups go out whatever the number in use, which keeps the
// size fixed.
int rate_data_encode(const rate_data& data, unsigned char* out) {
    unsigned char* p = put_text(out, reinterpret_cast<const char*>(file_mark), sizeof file_mark);
    p = put_i32(p, data.groups);
    p = put_i32(p, data.multiplier);
    p = put_text(p, data.time_unit, store::name_width + 1);
    for (const char* name : data.group_names) p = put_text(p, name, store::name_width + 1);
    // The file holds all the events, then all the person-times, while the cells keep each group's
    // two side by side. For g = 2, cell 10 goes to byte 94 and cell 11 to byte 134.
    for (int g = 0; g < rate_groups_most; ++g) p = put_f64(p, data.cells[rate_events_at(g)]);
    for (int g = 0; g < rate_groups_most; ++g) p = put_f64(p, data.cells[rate_time_at(g)]);
    return static_cast<int>(p - out);
}

int rate_data_decode(rate_data& data, const unsigned char* bytes, int size) {
    // The size is tested first, so that no later read passes the end of a short buffer.
    if (size != rate_file_size || std::memcmp(bytes, file_mark, sizeof file_mark) != 0) return -1;
    std::int32_t groups = get_i32(bytes + 4), multiplier = get_i32(bytes + 8);
    if (!groups_valid(groups) || !multiplier_valid(multiplier)) return -1;
    // All checks come before the first write to data, which is why a refused file leaves it
    // unchanged.
    for (int k = 0; k < 2 * rate_groups_most; ++k)
        if (!real_fits(get_f64(bytes + values_offset + 8 * k), rate_value_width)) return -1;
    data.groups = groups;
    data.multiplier = multiplier;
    // The six texts carry p from byte 12 to byte 78, where the two loops of values go on from it
    // without using values_offset.
    const unsigned char* p = get_text(bytes + 12, data.time_unit, store::name_width + 1);
    for (char* name : data.group_names) p = get_text(p, name, store::name_width + 1);
    for (int g = 0; g < rate_groups_most; ++g, p += 8) data.cells[rate_events_at(g)] = get_f64(p);
    for (int g = 0; g < rate_groups_most; ++g, p += 8) data.cells[rate_time_at(g)] = get_f64(p);
    return 0;
}

int rate_data_read(rate_data& data, const catalogue_record& record) {
    return data_set_read<rate_file_size>("RAT", data, record, rate_data_decode, rate_data_clear);
}

int rate_data_write(const rate_data& data, catalogue_record& record) {
    return data_set_write<rate_file_size>("RAT", data, record, rate_data_encode);
}

data_check rate_check(const rate_data& data) {
    if (data.groups < 1 || data.groups > rate_groups_most || is_missing(data.multiplier))
        return {check_outcome::incomplete};
    // A whole pass for missing values comes before the checks of the values: a gap in the last
    // group gives incomplete even when the first has bad events. Groups past data.groups are not
    // looked at.
    for (int g = 0; g < data.groups; ++g)
        if (is_missing(data.cells[rate_events_at(g)]) || is_missing(data.cells[rate_time_at(g)]))
            return {check_outcome::incomplete};
    for (int g = 0; g < data.groups; ++g) {
        switch (stats::check_rate_group({data.cells[rate_events_at(g)], data.cells[rate_time_at(g)]})) {
        // The group in the result counts from 0.
        case stats::rate_status::bad_events: return {check_outcome::events_not_whole, g};
        case stats::rate_status::bad_person_time: return {check_outcome::person_time_not_positive, g};
        default: break;
        }
    }
    if (!stats::allowed_rate_multiplier(data.multiplier)) return {check_outcome::multiplier_not_allowed};
    return {};
}

}  // namespace store
