// The three editors: a framed form of labelled text lines, one real number, one integer; and
// the field modes. A number left empty is given as its stored missing value. Positions 0-based.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "ui/screen.h"

namespace ui {

// Field mode: edit, or only draw and give key_none at once.
inline constexpr int mode_edit = 1;
inline constexpr int mode_display = 2;

// Whether a framed form fits on the screen: its right border in column 78 at the most and its
// bottom border on row 22 at the most.
enum class form_fit { fits, too_wide, too_tall };

// A framed form of n labelled lines, its frame's top left corner at top_left; each values[k]
// holds w characters and a zero byte (w + 1 bytes); start_line and start_pos 0-based. Gives the
// key that ended the edit: Esc, Enter or Down on the last line, Up on the first line, F2 to F10;
// key_none in display mode, and for a form that would not fit on the screen (nothing is drawn
// then).
platform::key field_text(const char* title, cell top_left, int n, int w, char* const* values, const char* const* labels,
                         int start_line, int start_pos, int mode);
form_fit field_text_fit(const char* title, cell top_left, int n, int w, const char* const* labels);

// One number field of w characters (1 to 38) from the cell at (0-based). Gives key_none in display mode,
// else the key that ended the edit: Esc, Enter, Up, Down, Left, Right or F2 to F10. The value is
// stored before the return. F1 shows help_file. Del, and Backspace with no character typed left to
// take back, empty the field; a digit, sign or point past its width is refused with the width on
// row 24.
platform::key field_real(double* value, int w, cell at, const char* help_file, int mode);
platform::key field_integer(std::int32_t* value, int w, cell at, const char* help_file, int mode);

}  // namespace ui
