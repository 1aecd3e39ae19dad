// The modal boxes: a titled message that waits for any key, and a titled Yes/No question.
// Both are centred on the screen, drawn over it with double lines, and put it back exactly.
#pragma once

namespace ui {

inline constexpr int choice_yes = 1;
inline constexpr int choice_no = 2;

// Shows the title and the n lines, waits for one key, restores the screen.
void message_box(const char* title, int n, const char* const* lines);

// Asks the question in the n lines with default_choice (1 Yes, 2 No) highlighted; gives 1 or 2.
int confirm_box(const char* title, int n, const char* const* lines, int default_choice);

}  // namespace ui
