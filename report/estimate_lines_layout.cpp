// The fixed layout of the estimate lines: label in columns 1-38, estimate right-aligned to column
// 48, the limits right-aligned to 60 and 74 with " to " between, a test's P from column 51.
#include "report/estimate_line.h"

#include <cmath>
#include <limits>

#include "report/line_text.h"
#include "report/result_rows.h"

namespace report {
namespace {

// Lays out estimate and test lines by column. A line starts as 80 blanks, its parts are put at
// fixed columns, and the trailing blanks are cut at the end. The public functions also record the
// label and numbers through record_estimate or record_test, while the private helpers only format,
// so one helper can serve several of them without recording twice.
std::string finished(std::string line) {
    line.resize(line.find_last_not_of(' ') + 1);
    return line;
}

std::string value_line(const std::string& label, double estimate) {
    std::string line(line_width, ' ');
    put_left(line, label, label_column, label_width);
    put_right(line, estimate_number(estimate), estimate_end);
    return finished(line);
}

// The label may fill columns 0 to 49; column 50 stays blank so that it cannot touch the P at
// column 51.
std::string p_line(const std::string& label, double p) {
    std::string line(line_width, ' ');
    put_left(line, label, 0, p_column - 1);
    put_left(line, p_text(p), p_column, line_width - p_column);
    return finished(line);
}

}  // namespace

std::string label_with_reason(const std::string& label, const std::string& reason) {
    std::string joined = label + "; " + reason;
    return joined.size() <= static_cast<std::size_t>(label_width) ? joined : label;
}

std::string estimate_heading() {
    std::string line(line_width, ' ');
    put_right(line, "Estimate", estimate_end);
    put_left(line, "95% confidence limits", p_column + 1, 24);
    return finished(line);
}

std::string estimate_line(const std::string& label, double estimate) {
    record_estimate(label, {estimate, std::nan(""), std::nan("")});
    return value_line(label, estimate);
}

std::string estimate_line(const std::string& label, const stats::interval& v) {
    record_estimate(label, v);
    std::string line = value_line(label, v.estimate);
    // value_line returns a trimmed line, so it is widened to 80 columns again before the limits
    // are put at their places.
    line.resize(line_width, ' ');
    put_right(line, estimate_number(v.lower), lower_end);
    put_left(line, " to ", to_column, 4);
    put_right(line, estimate_number(v.upper), upper_end);
    return finished(line);
}

std::string whole_line(const std::string& label, const stats::interval& v) {
    record_estimate(label, v);
    // Finite values lose their decimals: 12.4 prints as 12, where estimate_number would give
    // 12.40. Infinity and NaN keep the wording of estimate_number.
    auto whole = [](double x) { return std::isfinite(x) ? statistic_number(x, 0) : estimate_number(x); };
    std::string line(line_width, ' ');
    put_left(line, label, label_column, label_width);
    put_right(line, whole(v.estimate), estimate_end);
    put_right(line, whole(v.lower), lower_end);
    put_left(line, " to ", to_column, 4);
    put_right(line, whole(v.upper), upper_end);
    return finished(line);
}

std::string test_line(const std::string& label, double p) {
    // Only P is known here, so the statistic and df are recorded as NaN.
    record_test(label, {std::nan(""), std::nan(""), p});
    return p_line(label, p);
}

std::string test_line(const std::string& label, const stats::test_result& t) {
    record_test(label, t);
    return p_line(label, t.p);
}

std::string note_line(const std::string& text) { return text.substr(0, line_width); }

std::string missing_line(const std::string& label, const std::string& reason) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    std::string joined = label_with_reason(label, reason);
    // label_with_reason returns the label unchanged when the reason does not fit, so a difference
    // means that the reason is already in it.
    if (joined != label) return estimate_line(joined, none);
    std::string line = estimate_line(label, none);
    // The overload without limits leaves the line ending at the estimate in column 48; padding to
    // 51 characters makes the reason start in column 51.
    line.resize(p_column, ' ');
    return note_line(line + reason);
}

std::string missing_test_line(const std::string& label, const std::string& reason) {
    // "P = -" ends in column 55 and "; " takes 56 and 57, so 22 characters of the reason fit
    // before note_line cuts the line.
    return note_line(test_line(label, std::numeric_limits<double>::quiet_NaN()) + "; " + reason);
}

}  // namespace report
