// The patient list of a trial: fifteen patients to a page, paged, and the page in hand printed.
#pragma once

namespace trials {

inline constexpr int patients_per_page = 15;

// What patient_list_page found after the patients it wrote.
inline constexpr int page_last = 0;
inline constexpr int page_more = 1;

// Writes page p (from 0) of the open trial file to the report stream: page_more when at least
// one record follows the fifteen shown, else page_last.
int patient_list_page(int p);

// Sends page p to a printer or to "PRINT.OUT".
void patient_list_print(int p);

// Opens the trial file in hand (created empty when missing), shows page 0 and pages through
// the list until Esc, or Enter on the last page; the file is closed when the list is left.
void patient_list();

}  // namespace trials
