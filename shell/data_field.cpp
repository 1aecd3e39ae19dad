// Blank name fields and titles.
#include "shell/data_field.h"

#include <cstring>

namespace shell {

void name_blank(char* name) {
    std::memset(name, ' ', name_size - 1);
    name[name_size - 1] = '\0';
}

void title_blank(char* title) {
    std::memset(title, ' ', title_size - 1);
    title[title_size - 1] = '\0';
}

}  // namespace shell
