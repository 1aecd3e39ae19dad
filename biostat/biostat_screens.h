// The entry and results screens of the four analyses. An entry screen in edit mode gives 27 when
// the user leaves it or 13 when the data are complete and the analysis was asked for; the show
// form draws every element with its value under the key bar. A results screen gives 27 (back to
// the menu) or 13 (F2, edit again); print_number names the print file of F4.
#pragma once

namespace biostat {

int table_entry();
void table_entry_show();
int table_results(int print_number);

int proportion_entry();
void proportion_entry_show();
int proportion_results(int print_number);

int mean_entry();
void mean_entry_show();
int mean_results(int print_number);

int regression_entry();
void regression_entry_show();
int regression_results(int print_number);

}  // namespace biostat
