// Z61SEG2's entry: argument 1 chooses meta-analysis or the literature-searching guide.
#include "meta/program_entry.h"

#include <cstdio>
#include <cstring>

#include "shell/file_write.h"

namespace meta {
namespace {

const char* const part_arguments[2] = {"4", "5"};

}  // namespace

int part_choose(const char* argument) {
    for (int k = 0; k < 2; ++k)
        if (std::strcmp(argument, part_arguments[k]) == 0) return k;
    return -1;
}

int program_entry(int argc, char** argv, const program_entry_table& table) {
    if (argc < 2 || argv[1] == nullptr) return 0;
    int part = part_choose(argv[1]);
    if (part < 0) return 0;
    if (!table.screen_start()) {
        std::fputs("Z61SEG2: the standard input and output must be a terminal\n", stderr);
        return 1;
    }
    shell::stale_temporaries_remove();  // left by a program killed in the middle of a save
    table.parts[part]();
    table.screen_end();
    return 0;
}

}  // namespace meta
