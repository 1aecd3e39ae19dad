// The Biostatistics menu and the four analyses as kinds of data set of the shared workflow.
#include "biostat/biostat_module.h"

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "shell/data_set_workflow.h"
#include "ui/field.h"
#include "ui/help.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace biostat {
namespace {

// Each analysis: its data set's operations and its screens, in the callbacks' forms.
template <class D, D& set, void (*clear)(D&), int (*read)(D&, const shell::catalogue_record&),
          int (*write)(const D&, shell::catalogue_record&), int (*entry)(), void (*show)(), int (*results)(int)>
struct analysis {
    static void clear_set() { clear(set); }
    static int read_set(const shell::catalogue_record& record) { return read(set, record); }
    static int write_set(shell::catalogue_record& record) { return write(set, record); }
    static int entry_screen(int mode) {
        if (mode == ui::mode_edit) return entry();
        show();
        return 0;
    }
    static int results_screen(const shell::catalogue_record& record) { return results(record.number); }
    static shell::data_set_kind kind(const char* title, const char* catalogue, const char* prefix) {
        return {title, catalogue, prefix, set.title, clear_set, read_set, write_set, entry_screen, results_screen};
    }
};

using table_analysis = analysis<shell::table_data, table_set, shell::table_data_clear, shell::table_data_read,
                                shell::table_data_write, table_entry, table_entry_show, table_results>;
using proportion_analysis =
    analysis<shell::proportion_data, proportion_set, shell::proportion_data_clear, shell::proportion_data_read,
             shell::proportion_data_write, proportion_entry, proportion_entry_show, proportion_results>;
using mean_analysis = analysis<shell::mean_data, mean_set, shell::mean_data_clear, shell::mean_data_read,
                               shell::mean_data_write, mean_entry, mean_entry_show, mean_results>;
using regression_analysis =
    analysis<shell::regression_data, regression_set, shell::regression_data_clear, shell::regression_data_read,
             shell::regression_data_write, regression_entry, regression_entry_show, regression_results>;

const shell::data_set_kind kinds[] = {
    table_analysis::kind("Table Analysis", "TAB.DAT", "TAB"),
    proportion_analysis::kind("Proportion Analysis", "PRO.DAT", "PRO"),
    mean_analysis::kind("Mean Analysis", "MEA.DAT", "MEA"),
    regression_analysis::kind("Linear Regression Analysis", "REG.DAT", "REG"),
};

constexpr int item_count = 5;
constexpr int item_quit = 5;

constexpr const char* items[item_count] = {
    "Table analysis", "Proportion Analysis", "Mean Analysis", "Linear Regression Analysis", "Quit",
};

constexpr const char* descriptions[item_count] = {
    "Analysis of (2x2) or (rxc) contingency tables ",
    "Analysis of proportions in one or more samples",
    "Analysis of means in one or two samples       ",
    "Linear regression of Y on X                   ",
    "Go back to previous menu                      ",
};

constexpr const char* help_files[item_count] = {"tab.hlp", "pro.hlp", "mea.hlp", "reg.hlp", "men.hlp"};

}  // namespace

void biostat_module() {
    int start = 1;
    for (;;) {
        ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Biostatistics");
        int choice = ui::menu_choose(item_count, items, descriptions, start);
        if (choice < 0) {
            ui::help_show(help_files[-choice - 1]);
            start = -choice;
            continue;
        }
        if (choice == 0 || choice == item_quit) return;
        shell::data_set_menu(kinds[choice - 1]);
        start = 1;
    }
}

}  // namespace biostat
