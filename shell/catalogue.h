// The data-set catalogue: one file of 63-byte records (title, data-set number) per kind of data
// set, and the four operations on it. Every operation shows its own message and returns 0 on
// success or a negative code (-1 empty or missing, -2 not writable, -3 full or not found).
#pragma once
#include <cstdint>

#include "shell/data_field.h"
#include "stored/widths.h"

namespace shell {

inline constexpr int catalogue_record_size = 63;
inline constexpr int catalogue_limit = 40;

struct catalogue_record {
    char title[stored::title_width + 1] = {};
    std::int16_t number = 0;  // data-set number 0 to 39
};

int catalogue_select(const char* file_name, catalogue_record* record);  // list position, or -1
int catalogue_add(const char* file_name, catalogue_record* record);
int catalogue_remove(const char* file_name, catalogue_record* record);
int catalogue_update(const char* file_name, catalogue_record* record);

// Takes back the record that catalogue_add has just appended, without a message, when the data
// set could not be saved after all: 0 done, -2 the file could not be rewritten, -3 not found.
int catalogue_withdraw(const char* file_name, const catalogue_record* record);

}  // namespace shell
