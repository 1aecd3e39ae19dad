// The survival data set: new values, its groups and check, and SURn.DAT with the rows that are
// not empty.
#include "store/sur_data.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"

namespace store {
namespace {

// Holds the rules for survival times, events and groups, and turns the set into a file image whose
// length depends on the rows in use. Encoding drops empty rows and fills in their number
// afterwards. Decoding goes over the bytes twice, first to check and then to store, so a refusal
// changes nothing. Groups are not stored as such: they are found again from the rows by comparing
// whole padded names.
constexpr int name_bytes = store::name_width + 1;
constexpr unsigned char magic[3] = {'S', 'U', 'R'};

bool event_valid(std::int8_t event) { return event == 0 || event == 1; }

bool time_valid(double time) { return !is_missing(time) && sur_time_fits(time); }

// A reporting time: missing, or a time.
bool reporting_valid(double time) { return is_missing(time) || time_valid(time); }

}  // namespace

void sur_data_clear(sur_data& data) {
    title_blank(data.title);
    name_blank(data.time_name);
    name_blank(data.event_name);
    name_blank(data.group_name);
    for (double& t : data.times) t = missing_real();
    for (int r = 0; r < sur_row_limit; ++r) {
        data.time[r] = missing_real();
        data.event[r] = missing_code;
        name_blank(data.group[r]);
    }
}

bool sur_time_decimals_fit(double time) {
    // Four decimals make the scaled number whole but for rounding: 12.5 gives 125000, while
    // 1.23456 gives 12345.6, which is 0.4 from the nearest whole number and fails. The relative
    // part of the tolerance follows the size of the rounding error, the fixed part serves numbers
    // near 0.
    double scaled = time * 1e4;
    return std::fabs(scaled - std::nearbyint(scaled)) <= 1e-12 * std::fabs(scaled) + 1e-9;
}

bool sur_time_fits(double time) {
    // The length is that of the trimmed text: 12345.6789 has 10 characters and fits, 123456.7891
    // has 11 and does not.
    return std::isfinite(time) && time >= 0 && time < 1e10 && sur_time_decimals_fit(time) &&
           sur_time_text(time).size() <= static_cast<std::size_t>(sur_time_width);
}

std::string sur_time_text(double time) {
    if (is_missing(time)) return "";
    char text[48];
    auto [end, fault] = std::to_chars(text, text + sizeof text, time, std::chars_format::fixed, sur_time_decimals);
    // A number too long for the buffer gives an empty text.
    if (fault != std::errc{}) return "";
    std::string shown(text, end);
    // Four decimals are always written, so the zeros removed lie after the point: 100000 goes from
    // "100000.0000" to "100000." and then loses the point.
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

bool sur_name_blank(const char* name) {
    for (int k = 0; k < store::name_width && name[k] != '\0'; ++k)
        if (name[k] != ' ') return false;
    return true;
}

bool sur_row_empty(const sur_data& data, int row) {
    // An event of 0 is content: a row holding nothing but a censoring is not empty.
    return is_missing(data.time[row]) && data.event[row] == missing_code && sur_name_blank(data.group[row]);
}

int sur_group_index(const sur_groups& groups, const char* name) {
    // sur_groups_of can give a count of 6 while names has five places, hence the cap.
    int named = groups.count < sur_group_limit ? groups.count : sur_group_limit;
    for (int g = 0; g < named; ++g)
        if (std::memcmp(groups.names[g], name, store::name_width) == 0) return g;
    return -1;
}

sur_groups sur_groups_of(const sur_data& data) {
    sur_groups groups;
    // Stops at the first row of a sixth group, so the count is 0 to 6, and 6 means more than five.
    // The names point into data and hold only as long as it does.
    for (int r = 0; r < sur_row_limit && groups.count <= sur_group_limit; ++r) {
        if (sur_row_empty(data, r) || sur_name_blank(data.group[r])) continue;
        if (sur_group_index(groups, data.group[r]) >= 0) continue;
        if (groups.count < sur_group_limit) groups.names[groups.count] = data.group[r];
        ++groups.count;
    }
    return groups;
}

// The first row at fault, in row order, decides the result; the reporting times are looked at only
// when all rows have passed.
data_check sur_check(const sur_data& data) {
    sur_groups groups;
    int rows = 0;
    for (int r = 0; r < sur_row_limit; ++r) {
        if (sur_row_empty(data, r)) continue;
        if (is_missing(data.time[r]) || !event_valid(data.event[r]) || sur_name_blank(data.group[r]))
            return {check_outcome::row_incomplete, r};
        if (data.time[r] < 0) return {check_outcome::negative_time, r};
        if (sur_group_index(groups, data.group[r]) < 0) {
            if (groups.count == sur_group_limit) return {check_outcome::too_many_groups, r};
            groups.names[groups.count++] = data.group[r];
        }
        ++rows;
    }
    // Reporting times 0 to 4 are given as -1 to -5, which keeps them apart from the rows, numbered
    // from 0.
    for (int k = 0; k < sur_time_limit; ++k)
        if (!is_missing(data.times[k]) && data.times[k] < 0) return {check_outcome::negative_time, -1 - k};
    return {rows == 0 ? check_outcome::incomplete : check_outcome::complete};
}

int sur_data_encode(const sur_data& data, unsigned char* out) {
    unsigned char* p = put_text(out, reinterpret_cast<const char*>(magic), 3);
    *p++ = sur_file_version;
    p = put_text(p, data.time_name, name_bytes);
    p = put_text(p, data.event_name, name_bytes);
    p = put_text(p, data.group_name, name_bytes);
    for (double t : data.times) p = put_f64(p, t);
    // The number of rows is known only after the loop, so two bytes are kept free for it here.
    unsigned char* count_at = p;
    p += 2;
    std::int16_t count = 0;
    for (int r = 0; r < sur_row_limit; ++r) {
        if (sur_row_empty(data, r)) continue;
        p = put_f64(p, data.time[r]);
        *p++ = static_cast<unsigned char>(data.event[r]);
        p = put_text(p, data.group[r], name_bytes);
        ++count;
    }
    put_i16(count_at, count);  // the rows written, so that the file always reads back whole
    return static_cast<int>(p - out);
}

int sur_data_decode(sur_data& data, const unsigned char* bytes, int size) {
    // The size is tested first, so that the names, times and row count can be read from the bytes.
    if (size < sur_file_base || std::memcmp(bytes, magic, 3) != 0 || bytes[3] != sur_file_version) return -1;
    const unsigned char* p = bytes + 4 + 3 * name_bytes;
    for (int k = 0; k < sur_time_limit; ++k, p += 8)
        if (!reporting_valid(get_f64(p))) return -1;
    std::int16_t count = get_i16(p);
    p += 2;
    // The size must match exactly: two rows need 79 + 20 * 2 = 119 bytes. This also keeps the
    // loops below within the bytes and the grid.
    if (count < 0 || count > sur_row_limit || size != sur_file_base + sur_row_bytes * count) return -1;
    for (int r = 0; r < count; ++r) {
        const unsigned char* row = p + sur_row_bytes * r;
        if (!time_valid(get_f64(row)) || !event_valid(static_cast<std::int8_t>(row[8]))) return -1;
        char group[name_bytes];
        get_text(row + 9, group, name_bytes);
        if (sur_name_blank(group)) return -1;
    }
    // The title is not in the file and sur_data_clear blanks it, so it is set aside and put back.
    char title[sizeof data.title];
    std::memcpy(title, data.title, sizeof title);
    sur_data_clear(data);
    std::memcpy(data.title, title, sizeof title);
    p = get_text(bytes + 4, data.time_name, name_bytes);
    p = get_text(p, data.event_name, name_bytes);
    p = get_text(p, data.group_name, name_bytes);
    for (double& t : data.times) {
        t = get_f64(p);
        p += 8;
    }
    // Steps over the row count, which was read in the first pass.
    p += 2;
    for (int r = 0; r < count; ++r, p += sur_row_bytes) {
        data.time[r] = get_f64(p);
        data.event[r] = static_cast<std::int8_t>(p[8]);
        get_text(p + 9, data.group[r], name_bytes);
    }
    return 0;
}

int sur_data_read(sur_data& data, const catalogue_record& record) {
    return data_set_read<sur_file_limit>("SUR", data, record, sur_data_decode, sur_data_clear);
}

int sur_data_write(const sur_data& data, catalogue_record& record) {
    return data_set_write<sur_file_limit>("SUR", data, record, sur_data_encode);
}

}  // namespace store
