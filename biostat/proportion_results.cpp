// The proportion analysis results screen: the groups as a table of two rows, or one group
// against its hypothetical proportion.
#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat/results_keys.h"
#include "biostat/engine/table_report.h"
#include "ui/key_bar.h"
#include "ui/screen.h"

namespace biostat {
namespace {

shell::proportion_data& p = proportion_set;

constexpr const char* one_group_key_bar = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print";
const char* const row_names[] = {"With event", "Without   "};

void report(const display_flags& flags) {
    engine::count_matrix counts = {};
    for (int g = 0; g < p.groups; ++g) {
        counts[1][g + 1] = static_cast<float>(p.counts[ui::counts_per_column * g]);
        counts[2][g + 1] = static_cast<float>(p.counts[ui::counts_per_column * g + 1]);
    }
    const char* groups[5];
    for (int k = 0; k < 5; ++k) groups[k] = p.group_names[k];
    engine::table_report(counts, 2, p.groups, p.event_name, p.group_variable, row_names, groups, p.title,
                         p.hypothetical_proportion, flags.row_percent, flags.column_percent, flags.total_percent);
}

bool percentages() { return p.groups > 1; }

void draw(const display_flags& flags) {
    ui::key_bar(percentages() ? percent_key_bar(flags) : one_group_key_bar, "Proportion Analysis");
    ui::cursor_to(2, 0);
    report(flags);
}

const results_screen screen{"pro.hlp", "PRO", draw, report, true, percentages};

}  // namespace

int proportion_results(int number) {
    return results_run(screen, number);
}

}  // namespace biostat
