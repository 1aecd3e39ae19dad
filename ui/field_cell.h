// The number fields as the cells of a grid: field_real and field_integer in edit mode, but a
// paste begun in the cell ends the edit with key_paste_begin, for the grid to take.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "ui/screen.h"

namespace ui {

platform::key cell_real(double* value, int w, cell at, const char* help_file);
platform::key cell_integer(std::int32_t* value, int w, cell at, const char* help_file);

}  // namespace ui
