// The entry screens' shared pieces: title box, labels, headings and check messages.
#include "biostat/entry_parts.h"

#include <cstring>

#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace biostat {

// Supplies the small steps that count entry screens share: a title field, two ways to hand name
// fields to the UI, and a check of the entered counts. headings_of copies the names because the
// text may be altered in place, while pointers_of hands out the stored fields themselves, which
// must outlive the pointers.
platform::key title_box(char* title, int start_line, int mode) {
    char* values[] = {title};
    const char* labels[] = {""};
    return ui::field_text("Analysis title", {3, 8}, 1, store::title_width, values, labels, start_line, 0, mode);
}

void headings_of(heading_copies& h, const char (*names)[store::name_width + 1], int n) {
    for (int k = 0; k < n && k < 5; ++k) {
        // The full width is copied without looking for a terminator, so one is added after it.
        std::memcpy(h.text[k], names[k], store::name_width);
        h.text[k][store::name_width] = '\0';
        h.items[k] = h.text[k];
    }
}

name_pointers pointers_of(char (*names)[store::name_width + 1], int n) {
    name_pointers p;
    for (int k = 0; k < n && k < 5; ++k) p.items[k] = names[k];
    return p;
}

void negative_message() { ui::error_box("Counts cannot be negative.", "   The analysis cannot be performed."); }

int counts_check(const std::int32_t* cells, int columns, int rows) {
    bool negative = false;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Cells lie column by column with a fixed stride, whatever the number of rows in use.
            std::int32_t n = cells[store::counts_per_column * c + r];
            if (store::is_missing(n)) {
                ui::incomplete_message();
                return -1;
            }
            // Only remembered here: a missing count further on takes precedence and returns -1.
            if (n < 0) negative = true;
        }
    }
    if (negative) {
        negative_message();
        return -2;
    }
    return 0;
}

}  // namespace biostat
