// The two-by-two meta-analysis analysed once for its views, and every view printed in turn.
#include "report/meta_report.h"

namespace report {

void meta_print_report(const sink& out, const meta_analysis& in) {
    meta_pooled_report(out, *in.data, in.result);
    meta_study_report(out, *in.data, in.result);
    meta_forest(out, in);
}

meta_analysis meta_analysed(const store::meta_data& data) {
    meta_analysis in;
    in.data = &data;
    in.review = meta_review_of(data);
    in.result = stats::meta_statistics(in.review.studies, in.review.counts);
    return in;
}

void meta_reports(const sink& out, const store::meta_data& data) {
    meta_analysis in = meta_analysed(data);
    meta_print_report(out, in);
    meta_random_report(out, in);
    meta_funnel(out, in);
}

}  // namespace report
