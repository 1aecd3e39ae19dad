// The two-by-two meta-analysis analysed once for its views, and every view printed in turn.
#include "report/funnel_plot.h"
#include "report/meta_report.h"

namespace report {

void meta_print_report(const sink& out, const store::meta_data& data, const stats::meta_result& result) {
    meta_pooled_report(out, data, result);
    meta_study_report(out, data, result);
    meta_forest(out, data, result);
}

meta_analysis meta_analysed(const store::meta_data& data) {
    stats::study_counts counts[store::meta_studies];
    store::meta_counts_of(data, counts);
    return {&data, stats::meta_statistics(data.studies, counts), meta_review_of(data)};
}

void meta_reports(const sink& out, const store::meta_data& data) {
    meta_analysis in = meta_analysed(data);
    meta_print_report(out, data, in.result);
    meta_random_report(out, data, in.review);
    meta_funnel(out, data, in.review);
}

}  // namespace report
