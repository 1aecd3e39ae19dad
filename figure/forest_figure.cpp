// The forest plot (forest_figure.h). The page is laid out in rows of one text line each: the
// headings, then each subgroup's heading, studies, diamonds and heterogeneity line, a blank row
// between subgroups, and the overall diamonds; under them the axis, its label, the favours labels
// and the notes. Across, the study names and data columns stand left of the plot and the estimates
// and weights right of it. Text shrinks from 8 pt, all together, when the rows would not fit the
// page's height or the columns would leave the plot less than a third of its width.
#include "figure/forest_figure.h"

#include <algorithm>
#include <cmath>

#include "figure/axis.h"
#include "figure/page_parts.h"
#include "figure/style.h"
#include "figure/text_metrics.h"

namespace figure {

namespace {

// Lays out a meta-analysis as rows of text beside a plot and draws it. rows_of flattens the groups
// into one list that points into the input, and the later steps walk that list: effect_axis picks
// the range, column_widths measures the text, and draw_forest derives one scale from the row count
// and widths and places everything with it. Positions along the axis are passed as fractions, 0 at
// its left end and 1 at its right; limits_line and diamond cut whatever falls outside and mark it
// with an arrow.
constexpr double infinity = std::numeric_limits<double>::infinity();

enum class row_kind { heading, study, pooled, note, space };

// Borrows from the forest_input, which must outlive the rows unchanged. The kind tells which
// pointer is set: study for a study, pooled for a diamond, text for a heading or note, none for a
// space.
struct row {
    row_kind kind;
    const forest_study* study = nullptr;
    const forest_pooled* pooled = nullptr;
    const std::string* text = nullptr;
    std::size_t pooled_index = 0;  // which diamond of its set: the first filled, the second open, ...
};

// The list's order is the page's order from top to bottom, and its length decides the text's scale
// and where the axis stands, so a line added to the table needs a row here.
std::vector<row> rows_of(const forest_input& in) {
    std::vector<row> rows;
    bool last_had_more = false;  // the last group had a heading or diamonds, so a gap before the overall ones
    for (std::size_t g = 0; g < in.groups.size(); ++g) {
        const forest_group& group = in.groups[g];
        if (g > 0) rows.push_back({row_kind::space});
        if (!group.heading.empty()) rows.push_back({row_kind::heading, nullptr, nullptr, &group.heading});
        for (const forest_study& s : group.studies) rows.push_back({row_kind::study, &s});
        for (std::size_t k = 0; k < group.pooled.size(); ++k)
            rows.push_back({row_kind::pooled, nullptr, &group.pooled[k], nullptr, k});
        if (!group.heterogeneity.empty()) rows.push_back({row_kind::note, nullptr, nullptr, &group.heterogeneity});
        // Overwritten on each pass, so after the loop it speaks for the last group. A plain list
        // of studies without heading or diamonds runs straight into the overall diamonds with no
        // blank row.
        last_had_more = !group.heading.empty() || !group.pooled.empty();
    }
    if (!in.overall.empty() && last_had_more) rows.push_back({row_kind::space});
    for (std::size_t k = 0; k < in.overall.size(); ++k)
        rows.push_back({row_kind::pooled, nullptr, &in.overall[k], nullptr, k});
    return rows;
}

// Widths of the text columns at 8 pt.
struct columns {
    double name = 0;
    std::vector<double> data;
    double estimate = 0, weight = 0;
};

// Each width is the widest of the heading and the cells under it, measured in the weight they are
// drawn in: bold for headings and diamonds, plain for studies. Heterogeneity lines are left out,
// so a long one does not widen the name column.
columns column_widths(const forest_input& in, const std::vector<row>& rows) {
    text_style plain = text_in(text_size);
    text_style bold = text_in(text_size);
    bold.bold = true;
    auto width = [](const std::string& s, const text_style& style) { return text_width(printable_text(s), style); };
    columns w;
    w.name = width(in.study_heading, bold);
    w.data.resize(in.column_headings.size());
    for (std::size_t j = 0; j < w.data.size(); ++j) w.data[j] = width(in.column_headings[j], bold);
    w.estimate = width(in.estimate_heading, bold);
    w.weight = width(in.weight_heading, bold);
    for (const row& r : rows) {
        if (r.kind == row_kind::heading) w.name = std::max(w.name, width(*r.text, bold));
        if (r.kind == row_kind::study) {
            w.name = std::max(w.name, width(r.study->name, plain));
            // Bounded by both counts, so a study with fewer cells than headings is allowed and
            // cells beyond the headings are ignored.
            for (std::size_t j = 0; j < w.data.size() && j < r.study->columns.size(); ++j)
                w.data[j] = std::max(w.data[j], width(r.study->columns[j], plain));
            w.estimate = std::max(w.estimate, width(r.study->estimate_text, plain));
            w.weight = std::max(w.weight, width(r.study->weight_text, plain));
        }
        if (r.kind == row_kind::pooled) {
            w.name = std::max(w.name, width(r.pooled->label, bold));
            w.estimate = std::max(w.estimate, width(r.pooled->estimate_text, bold));
            w.weight = std::max(w.weight, width(r.pooled->weight_text, bold));
        }
    }
    return w;
}

// Refuses NaN and infinity, and for a ratio also 0 and below, which have no place on a log axis.
bool usable_limit(const forest_input& in, double v) {
    return std::isfinite(v) && (in.scale == effect_scale::difference || v > 0);
}

// Uses the caller's ends when both are usable and in order; otherwise it chooses a range that
// covers the line of no effect, the estimates and, for ratios within bounds, the studies' limits.
axis effect_axis(const forest_input& in, const std::vector<row>& rows) {
    const bool ratio = in.scale == effect_scale::ratio;
    const double null = ratio ? 1 : 0;
    if (usable_limit(in, in.axis_lower) && usable_limit(in, in.axis_upper) && in.axis_lower < in.axis_upper) {
        // This axis serves only as a source of ticks; the ends passed on below are the caller's
        // own.
        axis wide = ratio ? log_axis(in.axis_lower, in.axis_upper) : linear_axis(in.axis_lower, in.axis_upper);
        std::vector<double> inside;
        for (double t : wide.ticks) {
            if (t >= in.axis_lower * (1 - 1e-9) && t <= in.axis_upper * (1 + 1e-9)) inside.push_back(t);
        }
        return fixed_axis(in.axis_lower, in.axis_upper, inside, ratio);
    }
    // Starting from the value of no effect keeps that line on the axis even when all studies lie
    // to one side, and leaves a defined range when there are no rows.
    double est_low = null, est_high = null, lim_low = null, lim_high = null;
    auto take = [&](double v, double& low, double& high) {
        // An infinite limit is skipped here instead of stretching the range; limits_line ends it
        // in an arrow.
        if (!usable_limit(in, v)) return;
        low = std::min(low, v);
        high = std::max(high, v);
    };
    for (const row& r : rows) {
        if (r.kind == row_kind::study) {
            take(r.study->estimate, est_low, est_high);
            take(r.study->lower, lim_low, lim_high);
            take(r.study->upper, lim_low, lim_high);
        }
        if (r.kind == row_kind::pooled) {  // a diamond is shown whole
            take(r.pooled->estimate, est_low, est_high);
            take(r.pooled->lower, est_low, est_high);
            take(r.pooled->upper, est_low, est_high);
        }
    }
    if (ratio) {
        // Study limits may widen the axis only as far as 0.01 and 100, while estimates and
        // diamonds are covered wherever they lie. With estimates from 0.5 to 2 and limits from
        // 0.001 to 40 the range is 0.01 to 40; an estimate of 0.005 would still pull the low end
        // to 0.005.
        double low = std::min(est_low, std::max(lim_low, 0.01));
        double high = std::max(est_high, std::min(lim_high, 100.0));
        return log_axis(low, high);
    }
    // The axis is symmetric about 0: values from -0.3 to 1.2 give a reach of 1.2 and a range of
    // -1.2 to 1.2.
    double reach = std::max({std::fabs(est_low), std::fabs(est_high), std::fabs(lim_low), std::fabs(lim_high)});
    // With no values, or only zeros, the range would have no width.
    if (reach == 0) reach = 1;
    return linear_axis(-reach, reach);
}

// Where a value falls along the axis as a fraction, with values off a log axis's domain and
// infinite ones at -infinity or +infinity (NaN stays NaN).
double fraction(const axis& a, double v) {
    if (std::isnan(v)) return v;
    if (a.log && v <= 0) return -infinity;
    if (std::isinf(v)) return v;
    return axis_fraction(a, v);
}

struct plot_frame {
    const axis* a;
    double left, right;  // the axis's ends in mm
    double scale;        // of the text, 1 at 8 pt
    // Not clamped, so callers must clip or test the fraction first. With ends at 80 and 140 mm,
    // 0.25 gives 95.
    double x(double f) const { return left + f * (right - left); }
};

// The tip touches the axis's end and the body lies inside it. At full scale it is 1.3 mm long and
// 1.43 mm high.
void arrow(canvas& c, const plot_frame& f, double y, bool to_right) {
    double length = 1.3 * f.scale;
    double tip = to_right ? f.right : f.left;
    double base = to_right ? tip - length : tip + length;
    draw_polygon(c, {{tip, y}, {base, y - 0.55 * length}, {base, y + 0.55 * length}}, filled(black), "arrow");
}

// The limits' line of a study from lower to upper, cut at the axis's ends with an arrow there.
void limits_line(canvas& c, const plot_frame& f, double y, double lower, double upper) {
    double fl = fraction(*f.a, lower), fu = fraction(*f.a, upper);
    if (std::isnan(fl) || std::isnan(fu)) return;
    // The whole interval lies off one end, so only the arrow is drawn, pointing to where it is.
    if (fu < 0) return arrow(c, f, y, false);
    if (fl > 1) return arrow(c, f, y, true);
    bool left_arrow = fl<0, right_arrow = fu> 1;
    double from = f.x(std::clamp(fl, 0.0, 1.0)), to = f.x(std::clamp(fu, 0.0, 1.0));
    double length = 1.3 * f.scale;
    // The line stops at the arrow's base, so its blunt end does not show around the tip.
    if (left_arrow) from += length;
    if (right_arrow) to -= length;
    // Room taken by an arrow can use up a short piece. If 0.6 mm of the interval is visible beside
    // a 1.3 mm arrow, only the arrow is drawn.
    if (to > from) draw_line(c, {from, y}, {to, y}, stroke{line_width, black}, "limits");
    if (left_arrow) arrow(c, f, y, false);
    if (right_arrow) arrow(c, f, y, true);
}

// The part of a polygon (x as axis fractions) between x = 0 and x = 1 (Sutherland and Hodgman).
std::vector<point> clip_between(std::vector<point> polygon) {
    // Each pass cuts against one edge, and the second works on what the first kept.
    for (int side = 0; side < 2; ++side) {
        auto inside = [side](point p) { return side == 0 ? p.x >= 0 : p.x <= 1; };
        double edge = side == 0 ? 0 : 1;
        std::vector<point> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            // The modulo joins the last corner to the first, so the closing edge is cut too.
            point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) kept.push_back(a);
            // The edge crosses the boundary, so a new corner goes where it meets it. The two x
            // values differ here, so the division is defined. From (0.8, 0) to (1.2, 2) with the
            // boundary at 1, t is 0.5 and the corner is (1, 1).
            if (inside(a) != inside(b)) {
                double t = (edge - a.x) / (b.x - a.x);
                kept.push_back({edge, a.y + t * (b.y - a.y)});
            }
        }
        polygon = std::move(kept);
        if (polygon.empty()) break;
    }
    return polygon;
}

// The corners are the lower limit, the estimate above and below the row's middle, and the upper
// limit, with x as a fraction and y already in mm. If any of the three values is NaN, neither the
// diamond nor its arrows are drawn.
void diamond(canvas& c, const plot_frame& f, double y, double half_height, const forest_pooled& p, std::size_t index) {
    double fl = fraction(*f.a, p.lower), fe = fraction(*f.a, p.estimate), fu = fraction(*f.a, p.upper);
    if (std::isnan(fl) || std::isnan(fe) || std::isnan(fu)) return;
    const double far = 1e6;  // infinite ends, as far as the clipping needs
    // An infinite corner could make t in clip_between infinity over infinity, which is NaN; a
    // large finite one keeps the cut edge close to the right slope.
    auto bound = [far](double v) { return std::clamp(v, -far, far); };
    std::vector<point> shape =
        clip_between({{bound(fl), y}, {bound(fe), y - half_height}, {bound(fu), y}, {bound(fe), y + half_height}});
    // A diamond wholly off the axis is clipped to nothing, and only the arrow below shows it.
    if (shape.size() >= 3) {
        for (point& q : shape) q.x = f.x(q.x);
        paint look = index % 2 == 0 ? paint{black, stroke{axis_width, black}} : paint{white, stroke{line_width, black}};
        draw_polygon(c, std::move(shape), look, "diamond");
    }
    if (fl < 0) arrow(c, f, y, false);
    if (fu > 1) arrow(c, f, y, true);
}

}  // namespace

// Works in a fixed order: rows and axis, then the scale, then positions across, then drawing down
// the page with y as the running position. The heights stepped through at the end must agree with
// the line count that set the scale.
void draw_forest(canvas& c, const forest_input& in) {
    const std::vector<row> rows = rows_of(in);
    const axis a = effect_axis(in, rows);
    const bool ratio = in.scale == effect_scale::ratio;

    const double top = margin + draw_title(c, in.title);
    const double page_width = c.width - 2 * margin;
    const double page_height = c.height - margin - top;

    // The text's scale: what fits the rows in the height and leaves the plot a third of the width.
    const columns w8 = column_widths(in, rows);
    const double gap8 = 2.5;
    // There is one gap for each data column and three more, after the names, before the estimates
    // and before the weights. Widths of 30, 28 and 11 mm with two data columns of 9 mm give 76.5 +
    // 23 = 99.5 mm.
    double text8 = w8.name + w8.estimate + w8.weight + 3 * gap8;
    for (double d : w8.data) text8 += d + gap8;
    std::string favours_left = in.treatment_right ? in.control : in.treatment;
    std::string favours_right = in.treatment_right ? in.treatment : in.control;
    bool favours = !favours_left.empty() || !favours_right.empty();
    std::size_t notes = !in.heterogeneity.empty() + !in.overall_test.empty() + !in.subgroup_differences.empty();
    // Height in text lines: 1.3 for the headings, the rows, 0.5 above the axis, 1 for tick labels,
    // one each for the axis label and favours, and the notes with 0.3 before them. Ten rows with
    // both labels and two notes make 17.1. Change this together with the steps in y below.
    double lines8 = 1.3 + static_cast<double>(rows.size()) + 0.5 + 1 + !in.axis_label.empty() + favours +
                    static_cast<double>(notes) + (notes > 0 ? 0.3 : 0);
    // Reserved at full size although the ticks are drawn at tick_length * scale; with a scale of
    // at most 1 the reserve is enough.
    const double fixed = tick_length + 0.6 + 0.8;  // the axis's ticks and the rule under the headings
    // If 120 mm remain for lines that would take 160 mm at 8 pt, the scale is 0.75.
    double scale = std::min(1.0, (page_height - fixed) / (lines8 * line_pitch(text_size)));
    // Text columns may take two thirds of the width: on 180 usable mm, columns of 150 mm at 8 pt
    // are scaled to 0.8, which is 120 mm.
    scale = std::min(scale, (page_width * 2 / 3) / text8);
    // Keeps the scale positive when the title and margins leave no height; the content may then
    // run past the page.
    scale = std::max(scale, 0.05);
    const double size = text_size * scale;
    const double pitch = line_pitch(size);
    const double drop = baseline_drop(size);
    const double gap = gap8 * scale;

    text_style plain = text_in(size);
    text_style bold = text_in(size);
    bold.bold = true;
    // Works on a copy of the style, so plain and bold keep their own alignment.
    auto aligned = [](text_style s, anchor where) {
        s.align = where;
        return s;
    };

    // Across: the columns' left edges (data columns by their middles) and the plot's ends.
    double x = margin;
    const double name_x = x;
    x += w8.name * scale + gap;
    std::vector<double> data_middle;
    for (double d : w8.data) {
        data_middle.push_back(x + d * scale / 2);
        x += d * scale + gap;
    }
    const double weight_right = c.width - margin;
    // Measured back from the right margin: weights end at the margin, and estimates start at a
    // common left edge before them.
    const double estimate_x = weight_right - w8.weight * scale - gap - w8.estimate * scale;
    const double plot_left = x, plot_right = estimate_x - gap;
    // Half of an end tick's label can stick out past the axis, and half the column gap absorbs
    // part of it. A label of 8 mm with a gap of 2.5 at full scale needs 4 - 1.25 + 0.5 = 3.25 mm.
    double pad = std::max(0.0, widest_label(a, size) / 2 - gap / 2) + 0.5 * scale;
    // At least 1 mm is kept between the ends, so fractions still run from left to right when the
    // columns leave no room.
    const plot_frame frame{&a, plot_left + pad, std::max(plot_left + pad + 1, plot_right - pad), scale};

    // Down: the headings, the rows, the axis.
    double y = top + pitch * 0.65;
    draw_text(c, {name_x, y + drop}, in.study_heading, bold, "heading");
    for (std::size_t j = 0; j < data_middle.size(); ++j)
        draw_text(c, {data_middle[j], y + drop}, in.column_headings[j], aligned(bold, anchor::middle), "heading");
    draw_text(c, {estimate_x, y + drop}, in.estimate_heading, bold, "heading");
    draw_text(c, {weight_right, y + drop}, in.weight_heading, aligned(bold, anchor::end), "heading");
    y += pitch * 0.65 + 0.4;
    draw_line(c, {margin, y}, {c.width - margin, y}, stroke{axis_width, black}, "rule");
    y += 0.4;
    const double rows_top = y;
    const double axis_y = rows_top + static_cast<double>(rows.size()) * pitch + pitch * 0.5;

    const double null_f = axis_fraction(a, ratio ? 1.0 : 0.0);
    // Ends set by the caller may leave out the value of no effect, as with a ratio axis from 2 to
    // 10; then no line is drawn.
    if (null_f >= 0 && null_f <= 1)
        draw_line(c, {frame.x(null_f), rows_top}, {frame.x(null_f), axis_y}, stroke{axis_width, black}, "no-effect");
    if (!in.overall.empty()) {
        // Only the first overall diamond gets a dashed line. A NaN estimate fails both comparisons
        // below and draws none.
        double pooled_f = fraction(a, in.overall[0].estimate);
        if (pooled_f >= 0 && pooled_f <= 1)
            draw_line(c, {frame.x(pooled_f), rows_top}, {frame.x(pooled_f), axis_y},
                      stroke{axis_width, grey, {1.0 * scale, 0.8 * scale}}, "pooled-line");
    }

    double heaviest = 0;
    // Taken over all groups, so squares can be compared between subgroups.
    for (const row& r : rows) {
        if (r.kind == row_kind::study && std::isfinite(r.study->weight)) heaviest = std::max(heaviest, r.study->weight);
    }
    const double largest_square = 0.78 * pitch;

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const row& r = rows[i];
        const double middle = rows_top + (static_cast<double>(i) + 0.5) * pitch;
        const double base = middle + drop;
        switch (r.kind) {
        case row_kind::space: break;
        case row_kind::heading: draw_text(c, {name_x, base}, *r.text, bold, "group-heading"); break;
        case row_kind::note: draw_text(c, {name_x, base}, *r.text, plain, "subgroup-heterogeneity"); break;
        case row_kind::study: {
            const forest_study& s = *r.study;
            draw_text(c, {name_x, base}, s.name, plain, "study-name");
            for (std::size_t j = 0; j < data_middle.size() && j < s.columns.size(); ++j)
                draw_text(c, {data_middle[j], base}, s.columns[j], aligned(plain, anchor::middle), "data");
            draw_text(c, {estimate_x, base}, s.estimate_text, plain, "estimate");
            draw_text(c, {weight_right, base}, s.weight_text, aligned(plain, anchor::end), "weight");
            // Drawn before the square, so the square lies over its line.
            limits_line(c, frame, middle, s.lower, s.upper);
            double f = fraction(a, s.estimate);
            // NaN fails these comparisons, so a study without an estimate or weight, or with its
            // estimate off the axis, keeps its text and any limits line but has no square.
            if (f >= 0 && f <= 1 && s.weight > 0 && heaviest > 0) {
                // The square root makes area, not side, follow the weight: a weight of 5 beside a
                // heaviest of 20 gets half the side. The minimum keeps tiny weights visible.
                double side = std::max(largest_square * std::sqrt(s.weight / heaviest), 0.35 * scale);
                draw_rectangle(c, {frame.x(f) - side / 2, middle - side / 2}, side, side, filled(blue), "study");
            }
            break;
        }
        case row_kind::pooled: {
            const forest_pooled& p = *r.pooled;
            draw_text(c, {name_x, base}, p.label, bold, "pooled-label");
            draw_text(c, {estimate_x, base}, p.estimate_text, bold, "pooled-estimate");
            draw_text(c, {weight_right, base}, p.weight_text, aligned(bold, anchor::end), "weight");
            diamond(c, frame, middle, 0.36 * pitch, p, r.pooled_index);
            break;
        }
        }
    }

    // The axis (its ticks and labels keep to the text's scale), its label, favours, notes.
    {
        const stroke pen{axis_width, black};
        draw_line(c, {frame.left, axis_y}, {frame.right, axis_y}, pen, "axis");
        for (std::size_t i = 0; i < a.ticks.size(); ++i) {
            double tx = axis_position(a, a.ticks[i], frame.left, frame.right);
            draw_line(c, {tx, axis_y}, {tx, axis_y + tick_length * scale}, pen, "tick");
            draw_text(c, {tx, axis_y + tick_length * scale + 0.4 * scale + 2 * drop}, a.labels[i],
                      aligned(plain, anchor::middle), "tick-label");
        }
    }
    y = axis_y + tick_length * scale + 0.4 * scale + pitch;
    const double plot_middle = (frame.left + frame.right) / 2;
    if (!in.axis_label.empty()) {
        draw_text(c, {plot_middle, y + pitch / 2 + drop}, in.axis_label, aligned(plain, anchor::middle), "axis-label");
        y += pitch;
    }
    if (favours) {
        // The two favours labels meet at the line of no effect; if that is off the axis, they meet
        // at the nearer end.
        double null_x = frame.x(std::clamp(null_f, 0.0, 1.0));
        if (!favours_left.empty())
            draw_text(c, {null_x - 1.5 * scale, y + pitch / 2 + drop}, "Favours " + favours_left,
                      aligned(plain, anchor::end), "favours");
        if (!favours_right.empty())
            draw_text(c, {null_x + 1.5 * scale, y + pitch / 2 + drop}, "Favours " + favours_right, plain, "favours");
        y += pitch;
    }
    y += 0.3 * pitch;
    for (auto [text, role] :
         {std::pair{&in.heterogeneity, "heterogeneity"}, std::pair{&in.overall_test, "overall-test"},
          std::pair{&in.subgroup_differences, "subgroup-differences"}}) {
        // An empty note takes no line, which matches the count in notes above.
        if (text->empty()) continue;
        draw_text(c, {name_x, y + pitch / 2 + drop}, *text, plain, role);
        y += pitch;
    }
}

}  // namespace figure
