// The literature-searching guide: a menu of six help pages.
#pragma once

namespace meta {

// Runs the guide's menu until Esc or "Quit".
void literature_module();

}  // namespace meta
