// The title and credits screen, shown once before the first menu.
#pragma once

namespace launcher {

void title_screen();

}  // namespace launcher
