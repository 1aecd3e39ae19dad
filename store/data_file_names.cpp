// Building the catalogue, data and print file names of the biostatistics analyses.
#include "store/data_file_names.h"

#include <cstdio>
#include <cstring>

namespace store {
namespace {

// Forms file names in a buffer of the caller from a prefix and, for data and print files, a
// number. The buffer is emptied before the arguments are tested, so a refused prefix or number
// leaves "", which data_file_put takes as a failed write.
char* build(char* out, int size, const char* format, const char* prefix, int number) {
    out[0] = '\0';
    if (prefix == nullptr || std::strlen(prefix) > 3 || number < 0 || number > 39) return out;
    std::snprintf(out, static_cast<std::size_t>(size), format, prefix, number);
    return out;
}

}  // namespace

char* catalogue_file_name(char* out, const char* prefix) {
    out[0] = '\0';
    if (prefix == nullptr || std::strlen(prefix) > 3) return out;
    // Three characters, ".DAT" and the NUL fill the 8 bytes exactly.
    std::snprintf(out, catalogue_name_size, "%s.DAT", prefix);
    return out;
}

char* data_file_name(char* out, const char* prefix, int number) {
    return build(out, data_file_name_size, "%s%d.DAT", prefix, number);
}

char* print_file_name(char* out, const char* prefix, int number) {
    return build(out, print_file_name_size, "%s%d.PRT", prefix, number);
}

}  // namespace store
