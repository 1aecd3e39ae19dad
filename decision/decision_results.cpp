// The results view and the tree-and-graph view, switched by F5; F4 prints the report.
#include "decision/decision_results.h"

#include "decision/decision_entry.h"
#include "decision/decision_tree_graph.h"
#include "platform/key_codes.h"
#include "report/decision_report.h"
#include "store/decision_data.h"
#include "ui/results_hint.h"
#include "ui/results_screen.h"
#include "ui/screen.h"

namespace decision {
namespace {

// Supplies the two result views of a decision_set and the functions that draw or print them. The
// results screen passes the set back as a void pointer, which set_of turns into a const reference
// without a check, so data must point to a decision_set. The screen view clears the work area
// before the report, while printing calls the report directly.
const store::decision_set& set_of(void* data) { return *static_cast<const store::decision_set*>(data); }

void report_draw(const report::sink& screen, void* data) { decision_report_show(set_of(data), screen); }
void report_print(const report::sink& out, void* data) { report::decision_report(set_of(data), out); }
void graph_draw(const report::sink& screen, void* data) { decision::decision_tree_graph(set_of(data), screen); }

enum view { report_view, graph_view };

// The rows must stand in the order of the view enum, since F5 names its target by that number. The
// graph has no print function, so its hint leaves out F4.
const ui::results_view views[] = {
    {"<Esc>=Previous menu  <F1>=Help  <F2>=Edit data  <F4>=Print  <F5>=Graph",
     nullptr,
     report_draw,
     report_print,
     {{platform::key_f5, graph_view}}},
    {"<Esc>=Previous menu  <F1>=Help  <F2>=Edit data  <F5>=Results",
     nullptr,
     graph_draw,
     nullptr,
     {{platform::key_f5, report_view}}},
};

const ui::results_screen screen{screen_title, "dec.hlp", store::data_prefix, views,  sizeof views / sizeof views[0],
                                true,         true,      ui::results_hint,   nullptr};

}  // namespace

void decision_report_show(const store::decision_set& set, const report::sink& screen) {
    ui::work_area_clear();
    ui::cursor_to(2, 0);
    report::decision_report(set, screen);
}

ui::results_outcome decision_results(void* data, const store::catalogue_record& record) {
    return ui::results_run(screen, data, record.number);
}

}  // namespace decision
