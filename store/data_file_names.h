// The names of the biostatistics files: analysis prefixes, catalogues "%s.DAT", data files
// "%s%d.DAT" and print files "%s%d.PRT".
#pragma once

namespace store {

inline constexpr int catalogue_name_size = 8;    // "TAB.DAT" and a NUL
inline constexpr int data_file_name_size = 10;   // "REG39.DAT" and a NUL
inline constexpr int print_file_name_size = 10;  // "REG39.PRT" and a NUL

// Analysis prefixes by analysis number 1 to 4 of the biostatistics menu (0 is unused).
inline constexpr const char* analysis_prefixes[5] = {"", "TAB", "PRO", "MEA", "REG"};

// Each writes the name into out (of the size above) and gives out; a number outside 0 to 39
// or a prefix longer than 3 characters gives an empty name.
char* catalogue_file_name(char* out, const char* prefix);
char* data_file_name(char* out, const char* prefix, int number);
char* print_file_name(char* out, const char* prefix, int number);

}  // namespace store
