// The results screen of several groups: the groups with their means and the tests of equal means
// and variances; F8 Tukey's differences between every two groups, and back.
#include <memory>

#include "biostat/biostat_screens.h"
#include "platform/key_codes.h"
#include "report/grp_report.h"
#include "ui/results_hint.h"
#include "ui/results_screen.h"

namespace biostat {
namespace {

const report::grp_analysis& analysis_of(void* results) { return *static_cast<const report::grp_analysis*>(results); }

void means(const report::sink& out, void* results) { report::grp_means_view(out, analysis_of(results)); }
void tukey(const report::sink& out, void* results) { report::grp_tukey_view(out, analysis_of(results)); }

constexpr const char* key_bar = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print";
constexpr const char* tukey_offer = "<F8>=Tukey's honestly significant differences";
constexpr const char* tukey_key_bar = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Groups";

const ui::results_view views[] = {
    {key_bar, tukey_offer, means, means, {{platform::key_f8, 1}}},
    {tukey_key_bar, nullptr, tukey, tukey, {{platform::key_f8, 0}}},
};

const ui::results_screen screen{report::grp_analysis_name, "grp.hlp", "GRP", views, 2, true, false,
                                ui::results_hint,          nullptr};

}  // namespace

ui::results_outcome grp_results(void* data, const store::catalogue_record& record) {
    auto in = std::make_unique<report::grp_analysis>();
    report::grp_analyse(*static_cast<const store::grp_data*>(data), *in);
    return ui::results_run(screen, in.get(), record.number);
}

}  // namespace biostat
