// meta_results: the five results views of the kit's results loop, and the printed report.
#include "meta/meta_results.h"

#include "platform/key_codes.h"
#include "report/funnel_plot.h"
#include "report/meta_report.h"
#include "ui/results_hint.h"
#include "ui/results_screen.h"
#include "ui/screen.h"

namespace meta {
namespace {

const report::meta_analysis& inputs_of(void* results) { return *static_cast<const report::meta_analysis*>(results); }

void pooled_draw(const report::sink& out, void* results) {
    report::meta_pooled_report(out, *inputs_of(results).data, inputs_of(results).result);
}

void studies_draw(const report::sink& out, void* results) {
    report::meta_study_report(out, *inputs_of(results).data, inputs_of(results).result);
}

// The plot's lines at their rows, each from column 0.
void forest_draw(const report::sink& out, void* results) {
    for (int k = 0; k < report::forest_lines; ++k) {
        ui::cursor_to(2 + k, 0);
        report::put(out, report::forest_line(*inputs_of(results).data, inputs_of(results).result, k));
    }
}

void random_draw(const report::sink& out, void* results) {
    report::meta_random_report(out, *inputs_of(results).data, inputs_of(results).review);
}

void funnel_draw(const report::sink& out, void* results) {
    for (int k = 0; k < report::funnel_lines; ++k) {
        ui::cursor_to(2 + k, 0);
        report::put(out, report::meta_funnel_line(*inputs_of(results).data, inputs_of(results).review, k));
    }
}

void print_all(const report::sink& out, void* results) {
    report::meta_print_report(out, *inputs_of(results).data, inputs_of(results).result);
}

void random_print(const report::sink& out, void* results) { random_draw(out, results); }

void funnel_print(const report::sink& out, void* results) {
    report::meta_funnel(out, *inputs_of(results).data, inputs_of(results).review);
}

enum view { pooled_view, studies_view, forest_view, random_view, funnel_view };

constexpr auto f5 = platform::key_f5;
constexpr auto f6 = platform::key_f6;
constexpr auto f7 = platform::key_f7;
constexpr auto f8 = platform::key_f8;
constexpr auto f9 = platform::key_f9;

}  // namespace

const char* const pooled_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Studies  <F7>=Forest plot";
const char* const studies_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Results  <F7>=Forest plot";
const char* const forest_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Results  <F6>=Studies";
const char* const random_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Results  <F6>=Studies";
const char* const more_views = "<F8>=Random effects (REML), bias  <F9>=Funnel plot";
const char* const random_bottom = "<F7>=Forest plot  <F9>=Funnel plot";
const char* const funnel_bottom = "<F7>=Forest plot  <F8>=Random effects (REML), bias";

namespace {

const ui::results_view views[] = {
    {pooled_keys,
     more_views,
     pooled_draw,
     print_all,
     {{f6, studies_view}, {f7, forest_view}, {f8, random_view}, {f9, funnel_view}}},
    {studies_keys,
     more_views,
     studies_draw,
     print_all,
     {{f5, pooled_view}, {f7, forest_view}, {f8, random_view}, {f9, funnel_view}}},
    {forest_keys,
     more_views,
     forest_draw,
     print_all,
     {{f5, pooled_view}, {f6, studies_view}, {f8, random_view}, {f9, funnel_view}}},
    {random_keys,
     random_bottom,
     random_draw,
     random_print,
     {{f5, pooled_view}, {f6, studies_view}, {f7, forest_view}, {f9, funnel_view}}},
    {random_keys,
     funnel_bottom,
     funnel_draw,
     funnel_print,
     {{f5, pooled_view}, {f6, studies_view}, {f7, forest_view}, {f8, random_view}}},
};

const ui::results_screen screen{"Meta-analysis",  "met.hlp", "MET", views, sizeof views / sizeof views[0], true, true,
                                ui::results_hint, nullptr};

}  // namespace

ui::results_outcome meta_results(void* data, const store::catalogue_record& record) {
    report::meta_analysis in = report::meta_analysed(*static_cast<const store::meta_data*>(data));
    return ui::results_run(screen, &in, record.number);
}

}  // namespace meta
