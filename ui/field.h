// The three editors: a framed form of labelled text lines, one real number, one integer; and
// the field modes. A number left empty is given as its stored missing value.
#pragma once
#include <cstdint>

#include "store/missing_values.h"

namespace ui {

// Field mode: edit, or only draw and give 0 at once.
inline constexpr int mode_edit = 1;
inline constexpr int mode_display = 2;

// Results of field_text besides key codes.
inline constexpr int form_too_wide = -2;
inline constexpr int form_too_tall = -3;

// A framed form of n labelled lines; each values[k] holds w characters and a zero byte (w + 1
// bytes). top and left are 1-based, start_line and start_pos 0-based. Gives 27, 13 or 336 on the
// last line, 328 on the first line, F2 to F10, 0 in display mode, -2 too wide, -3 too tall.
int field_text(const char* title, int top, int left, int n, int w, char* const* values, const char* const* labels,
               int start_line, int start_pos, int mode);

// One number field of w characters (1 to 38) at row, col (1-based, the first cell of the field).
// Gives 0 in display mode, else the key that ended the edit: 27, 13, 328, 336, 331, 333 or
// F2 to F10. The value is stored before the return. F1 shows help_file.
int field_real(double* value, int w, int row, int col, const char* help_file, int mode);
int field_integer(std::int32_t* value, int w, int row, int col, const char* help_file, int mode);

}  // namespace ui
