// The sink of a report on the screen: text at the cursor, through the primitives. Every newline
// goes to the start of the next row; nothing is written past column 79 or below row 24, so a
// report never scrolls the screen.
#pragma once

#include "report/report_sinks.h"

namespace ui {

// Takes the clock's time for the date lines; the sink writes through target.
report::sink screen_sink(report::report_target& target);

}  // namespace ui
