// The hint once a few keys in a row have done nothing: when it comes, and the box of the results screens.
#pragma once

namespace ui {

// From this many keys read (the one just read counted) on, a key that does nothing shows the hint.
inline constexpr int hint_after_keys = 5;

// The "HINT" box: "Press <Esc> to return to menu, or" / "a function key (see top of screen)".
void results_hint();

}  // namespace ui
