// The results report of the data set in hand.
#pragma once

namespace decision {

// Writes the report to the report stream: on the screen from row 2, in a file after its heading.
void decision_report();

}  // namespace decision
