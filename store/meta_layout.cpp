// The mark of the second layout of the meta-analysis data files, and what a file starts with.
#include "store/meta_layout.h"

#include <cstring>

namespace store {

unsigned char* put_layout_mark(unsigned char* out, const char* code) {
    std::memcpy(out, code, 3);
    out[3] = meta_layout_version;
    return out + meta_layout_mark_size;
}

int layout_of(const unsigned char* bytes, int size, const char* code) {
    if (size < meta_layout_mark_size || std::memcmp(bytes, code, 3) != 0) return 1;
    return bytes[3] == meta_layout_version ? 2 : 0;
}

bool names_blank(const study_name* names, int studies) {
    for (int i = 0; i < studies && i < meta_studies; ++i)
        for (const char* c = names[i]; *c != '\0'; ++c)
            if (*c != ' ') return false;
    return true;
}

}  // namespace store
