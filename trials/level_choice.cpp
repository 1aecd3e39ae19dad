// levels_choice: the frame of the factors' lines and the choice on each.
#include "trials/level_choice.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/glyphs.h"
#include "ui/bottom_message.h"
#include "ui/field.h"
#include "ui/frame.h"
#include "ui/help.h"

namespace trials {
namespace {

constexpr const char* title = "Patient's strata";

// Trailing blanks are cut so that the colon follows the name directly: a field holding "Age" and
// three blanks gives "Age:". The scan is bounded by the field's width, so a name that fills it
// needs no terminator.
std::string label_of(const store::trial_factor& factor) {
    std::size_t length = strnlen(factor.name, store::name_width);
    while (length > 0 && factor.name[length - 1] == ' ') --length;
    return std::string(factor.name, length) + ":";
}

struct choice_form {
    ui::cell at;
    int label_width = 0;
    int right = 0;
};

// The label starts two columns right of the border and one blank follows the widest label, so the
// values line up: with at.col 37 and label_width 4 the label takes columns 39 to 42 and the value
// starts at 44.
int value_col(const choice_form& f) { return f.at.col + f.label_width + 3; }

void value_draw(const choice_form& f, const store::trial_definition& d, const std::int32_t* levels, int line,
                bool highlighted) {
    ui::cursor_to(f.at.row + 1 + line, value_col(f));
    if (highlighted) ui::attr_reverse();
    std::int32_t level = levels[line];
    // A level outside 1 to level_count, such as the 0 of no choice yet, is drawn as blanks.
    const char* name = level >= 1 && level <= d.factors[line].level_count ? d.factors[line].levels[level - 1] : "";
    // The full width is written each time, so a short name wipes the rest of a longer one shown
    // before it.
    for (int k = 0; k < store::name_width; ++k)
        ui::put_char(k < static_cast<int>(std::strlen(name)) ? static_cast<unsigned char>(name[k]) : ' ');
    ui::attr_normal();
}

void form_draw(const choice_form& f, const store::trial_definition& d, const std::int32_t* levels, bool editing) {
    int inner = f.right - f.at.col - 1;
    // Centres the title between the borders: with 30 columns inside and a title of 16, it starts 8
    // columns right of the corner and leaves 7 free on either side.
    int title_col = f.at.col + (inner - static_cast<int>(std::strlen(title))) / 2 + 1;
    ui::frame_border(f.at, f.right, glyph::box_top_left, glyph::box_top_right, glyph::box_horizontal, title, title_col,
                     editing);
    for (int line = 0; line < d.factor_count; ++line) {
        ui::frame_side_row({f.at.row + 1 + line, f.at.col}, f.right, glyph::box_vertical);
        ui::put_at({f.at.row + 1 + line, f.at.col + 2}, label_of(d.factors[line]).c_str());
        value_draw(f, d, levels, line, false);
    }
    ui::frame_border({f.at.row + d.factor_count + 1, f.at.col}, f.right, glyph::box_bottom_left,
                     glyph::box_bottom_right, glyph::box_horizontal, "", 0, false);
}

}  // namespace

platform::key levels_choice(const store::trial_definition& d, std::int32_t* levels, ui::cell top_left, int start_line,
                            int mode) {
    if (d.factor_count < 1 || d.factor_count > store::trial_factor_most) return platform::key_none;
    choice_form f{top_left};
    for (int line = 0; line < d.factor_count; ++line)
        f.label_width = std::max(f.label_width, static_cast<int>(label_of(d.factors[line]).size()));
    // The 3 counts the blanks before the label, between label and value, and after the value; the
    // title sets the width when it is the longer.
    int inner = std::max(f.label_width + store::name_width + 3, static_cast<int>(std::strlen(title)));
    f.right = top_left.col + inner + 1;
    form_draw(f, d, levels, mode != ui::mode_display);
    if (mode == ui::mode_display) return platform::key_none;
    int line = std::clamp(start_line, 0, d.factor_count - 1);
    // Choices go straight into the caller's levels, so leaving with Esc keeps them.
    for (;;) {
        value_draw(f, d, levels, line, true);
        platform::key key = ui::get_key();
        ui::bottom_message_clear();
        value_draw(f, d, levels, line, false);
        // With three levels, Right takes 0 to 1, 1 to 2 and 3 back to 1; Left takes both 0 and 1
        // to 3.
        int count = d.factors[line].level_count;
        bool last = line == d.factor_count - 1;
        if (key == platform::key_esc || (key >= platform::key_f2 && key <= platform::key_f10)) {
            form_draw(f, d, levels, false);
            return key;
        }
        if (key == platform::key_f1) ui::help_show("tri.hlp");
        else if (key == platform::key_space || key == platform::key_right) levels[line] = levels[line] % count + 1;
        else if (key == platform::key_left) levels[line] = levels[line] <= 1 ? count : levels[line] - 1;
        else if (key >= '1' && key < '1' + count) levels[line] = key - '0';
        else if (key == platform::key_up && line > 0) --line;
        else if ((key == platform::key_down || key == platform::key_enter) && !last) ++line;
        else if (key == platform::key_up || key == platform::key_down || key == platform::key_enter) {
            // Drawn once more without the editing look, since the form stays on the screen after
            // the key is given back.
            form_draw(f, d, levels, false);
            return key;
        }
    }
}

}  // namespace trials
