// Blank name fields and titles.
#include "shell/data_field.h"

#include <cstring>

#include "stored/widths.h"

namespace shell {

void field_blank(char* field, int width) {
    std::memset(field, ' ', static_cast<std::size_t>(width));
    // The NUL goes at index width, so a name of 10 fills bytes 0 to 9 and ends in byte 10.
    field[width] = '\0';
}

void name_blank(char* name) { field_blank(name, stored::name_width); }

void title_blank(char* title) { field_blank(title, stored::title_width); }

}  // namespace shell
