// The clinical trial's texts: the announcement of an allocation and the list of a trial, page by
// page (the allocations fifteen to a page, with the stratum of each; then the patients of each
// treatment, overall and in each stratum), under a legend of the treatments. Text in code page 437.
#pragma once
#include <cstdint>
#include <string>

#include "report/report_sink.h"
#include "store/trial_data.h"

namespace report {

inline constexpr int trial_page_lines = 15;

// The patient's stratum as the factors and their levels: "Age <60, Sex F"; empty without factors.
std::string trial_stratum_text(const store::trial_definition& definition, const std::int32_t* levels);

// The stratum as the number of the level of each factor in turn: "12"; empty without factors.
std::string trial_stratum_digits(const store::trial_definition& definition, const std::int32_t* levels);

// The receipt: the first 8 hex digits of the allocation's hash; empty for a trial of the old layout.
std::string trial_receipt(const store::trial_data& trial, const store::trial_allocation& allocation);

// "Patient <id> is allocated to <treatment name>": the chart number, or the name without one.
std::string trial_allocated_text(const store::trial_definition& definition, const store::trial_allocation& allocation);

// The announcement as one line: the allocated text, then the sequence number, the stratum, the time
// and the receipt: "Patient 1234 is allocated to Aspirin: sequence 12, stratum Age <60, Sex F,
// Thu Jan  1 10:00:00 2026, receipt 1a2b3c4d".
std::string trial_announcement_line(const store::trial_data& trial, const store::trial_allocation& allocation);

// How many pages the list has: the allocations' pages (at least one) and then the counts' pages.
int trial_list_pages(const store::trial_data& trial);

// Writes page (from 0) as the screen shows it from row 2: the date line ("-more-" before it on a
// later page), the title, the legend of the treatments on two lines, the heading of the page's
// columns and its fifteen lines, then "-more-" when pages follow; gives whether they do. A printed
// page starts with its heading "Clinical Trial".
bool trial_list_page(const sink& out, const store::trial_data& trial, int page);

// Every page in turn, as F4 on the list prints them.
void trial_reports(const sink& out, const store::trial_data& trial);

}  // namespace report
