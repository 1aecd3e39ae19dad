// The regression's scatter plot: the pairs the report analysed, its fitted line, the line's 95%
// confidence band on a grid across the points and the equation of the line with r².
#include <cmath>

#include "cli/plot_inputs.h"
#include "report/estimate_line.h"
#include "stats/regression_band.h"
#include "store/cp437_text.h"

namespace cli {
namespace {

constexpr int band_points = 101;

// "Weight = -40.00 + 0.7000 × Height, r² = 0.9990, with its 95% confidence band"
std::string equation(const std::string& x, const std::string& y, const stats::regression_results& r, bool band) {
    std::string slope = report::estimate_number(std::fabs(r.b));
    std::string text = y + " = " + report::estimate_number(r.a) + (r.b < 0 ? " - " : " + ") + slope + " × " + x;
    if (!std::isnan(r.r)) text += ", r² = " + report::estimate_number(r.r * r.r);
    if (band) text += ", with its 95% confidence band";
    return text;
}

std::string name_or(const char* field, const char* otherwise) {
    std::string name = store::field_utf8(field);
    return name.empty() ? otherwise : name;
}

}  // namespace

figure::scatter_input regression_figure(const report::regression_analysis& a) {
    figure::scatter_input in;
    in.title = store::field_utf8(a.set->title);
    in.x_label = name_or(a.set->x_name, "X");
    in.y_label = name_or(a.set->y_name, "Y");
    for (int i = 0; i < a.count; ++i) in.points.push_back({a.x[i], a.y[i]});
    const stats::regression_results& r = a.results;
    if (r.status != stats::regression_done) return in;
    in.intercept = r.a;
    in.slope = r.b;
    stats::regression_band band =
        stats::regression_band_of(a.x, a.y, a.count, r, stats::regression_band_grid(a.x, a.count, band_points));
    bool any = false;
    for (double v : band.lower) any = any || std::isfinite(v);
    if (any) {
        in.band_x = band.x;
        in.band_lower = band.lower;
        in.band_upper = band.upper;
    }
    in.fit_text = equation(in.x_label, in.y_label, r, any);
    return in;
}

}  // namespace cli
