// meta_results: the three results views of the kit's results loop, and the printed report.
#include "meta/meta_results.h"

#include "meta/meta_report.h"
#include "platform/key_codes.h"
#include "shell/results_hint.h"
#include "shell/results_screen.h"
#include "ui/screen.h"

namespace meta {
namespace {

struct meta_inputs {
    const meta_data* data;
    meta_result result;
};

const meta_inputs& inputs_of(void* results) { return *static_cast<const meta_inputs*>(results); }

void pooled_draw(const report::sink& out, void* results) {
    meta_pooled_report(out, *inputs_of(results).data, inputs_of(results).result);
}

void studies_draw(const report::sink& out, void* results) {
    meta_study_report(out, *inputs_of(results).data, inputs_of(results).result);
}

// The plot's lines at their rows, each from column 0.
void forest_draw(const report::sink& out, void* results) {
    for (int k = 0; k < forest_lines; ++k) {
        ui::cursor_to(2 + k, 0);
        report::put(out, forest_line(*inputs_of(results).data, inputs_of(results).result, k));
    }
}

void print_all(const report::sink& out, void* results) {
    meta_print_report(out, *inputs_of(results).data, inputs_of(results).result);
}

enum view { pooled_view, studies_view, forest_view };

constexpr auto f5 = platform::key_f5;
constexpr auto f6 = platform::key_f6;
constexpr auto f7 = platform::key_f7;

}  // namespace

const char* const pooled_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Studies  <F7>=Forest plot";
const char* const studies_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Results  <F7>=Forest plot";
const char* const forest_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Results  <F6>=Studies";

namespace {

const shell::results_view views[] = {
    {pooled_keys, nullptr, pooled_draw, print_all, {{f6, studies_view}, {f7, forest_view}}},
    {studies_keys, nullptr, studies_draw, print_all, {{f5, pooled_view}, {f7, forest_view}}},
    {forest_keys, nullptr, forest_draw, print_all, {{f5, pooled_view}, {f6, studies_view}}},
};

const shell::results_screen screen{"Meta-analysis", "met.hlp", "MET", views, sizeof views / sizeof views[0],
                                   true, true, shell::results_hint, nullptr};

meta_inputs analysed(const meta_data& set) {
    study_counts counts[study_limit];
    meta_counts_of(set, counts);
    return {&set, meta_statistics(set.studies, counts)};
}

}  // namespace

void meta_print_report(const report::sink& out, const meta_data& data, const meta_result& result) {
    meta_pooled_report(out, data, result);
    meta_study_report(out, data, result);
    meta_forest(out, data, result);
}

void meta_reports(const report::sink& out, void* data) {
    meta_inputs in = analysed(*static_cast<const meta_data*>(data));
    shell::results_report(screen, &in, out);
}

int meta_results(void* data, const shell::catalogue_record& record) {
    meta_inputs in = analysed(*static_cast<const meta_data*>(data));
    return shell::results_run(screen, &in, record.number);
}

}  // namespace meta
