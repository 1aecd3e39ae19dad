// The table analysis results screen: the table report in counts or percentages, printing; a
// 2 x 2 table adds its estimates, as effect measures or read as a diagnostic test.
#include "biostat/biostat_screens.h"
#include "biostat/percent_views.h"
#include "report/biostat_views.h"
#include "ui/results_hint.h"

namespace biostat {
namespace {

using store::table_data;

const table_data& table_of(void* results) { return *static_cast<const table_data*>(results); }

void report(const report::sink& out, void* results, percent_mode mode) {
    report::table_view(out, table_of(results), static_cast<report::table_mode>(mode));
}

void effect_page(const report::sink& out, void* results) { report::table_effect_page(out, table_of(results)); }

void diagnostic_page(const report::sink& out, void* results) { report::table_diagnostic_page(out, table_of(results)); }

// Shows or prints the results of one stored contingency table. Both entry points at the end hand
// the same untyped data pointer to screen_of, which picks a screen by the table's size; the shell
// then calls back the page functions listed in that screen's views. Each page casts the pointer
// back to table_data, so nothing but a table may be passed in. The report page copies the counts
// into the engine's layout, while the two estimate pages work from the four cells of a 2 x 2 table
// and differ in the engine function they pass on.
constexpr const char* analysis = "Table Analysis";

constexpr percent_view_table views = percent_views<report>();
constexpr percent_estimate_table two_by_two_views = percent_views_with<report>(
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Diagnostic test  <F8>=Report", effect_page, "e2x2.hlp"},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Effect measures  <F8>=Report", diagnostic_page, "edia.hlp"});

const ui::results_screen screen{analysis, "tab.hlp",        "TAB",  views.views, percent_view_count, true,
                                true,     ui::results_hint, nullptr};
const ui::results_screen two_by_two_screen{
    analysis, "tab.hlp", "TAB", two_by_two_views.views, two_by_two_views.count, true, true, ui::results_hint, nullptr};

// A 2 x 2 table has its estimates views besides.
const ui::results_screen& screen_of(void* data) {
    const table_data& table = table_of(data);
    return table.rows == 2 && table.columns == 2 ? two_by_two_screen : screen;
}

}  // namespace

ui::results_outcome table_results(void* data, const store::catalogue_record& record) {
    return ui::results_run(screen_of(data), data, record.number);
}

}  // namespace biostat
