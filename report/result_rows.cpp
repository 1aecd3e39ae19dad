// The capture of the estimate and test lines on this thread, and the rows as CSV.
#include "report/result_rows.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/cp437.h"

namespace report {
namespace {

// Gathers the numbers of report lines while their text is being made. A live result_capture puts
// its address in this thread-local pointer; record_estimate and record_test then append rows with
// an empty section, and record_section fills that in for the rows added since its previous call.
// With no capture on the thread, the record calls return at once. results_csv turns the gathered
// rows into text.
thread_local result_capture* capturing = nullptr;

constexpr double none = std::numeric_limits<double>::quiet_NaN();

std::string trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A cell of text: UTF-8, quoted when it holds a comma, a quote or a line end.
std::string text_cell(const std::string& cp437) {
    std::string text = platform::cp437_to_utf8(trimmed(cp437));
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // A quote inside a quoted cell is doubled: 5" tube becomes "5"" tube".
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string number_cell(double v) {
    if (std::isnan(v)) return "";
    if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
    char text[32];
    // 17 significant digits read back as the same double, so 0.1 goes out as 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

}  // namespace

result_capture::result_capture() { capturing = this; }
// Clears the pointer without bringing back an earlier one: keep one capture at a time on a thread,
// and destroy it on the thread that made it.
result_capture::~result_capture() { capturing = nullptr; }

void record_estimate(const std::string& label, const stats::interval& v) {
    if (capturing == nullptr) return;
    capturing->rows.push_back({"", trimmed(label), v.estimate, v.lower, v.upper, none, none, none});
}

void record_test(const std::string& label, const stats::test_result& t) {
    if (capturing == nullptr) return;
    capturing->rows.push_back({"", trimmed(label), none, none, none, t.statistic, t.df, t.p});
}

void record_section(const std::string& section) {
    if (capturing == nullptr) return;
    for (std::size_t k = capturing->named; k < capturing->rows.size(); ++k)
        capturing->rows[k].section = trimmed(section);
    capturing->named = capturing->rows.size();
}

std::string results_csv(const std::vector<result_row>& rows) {
    std::string csv = "section,label,estimate,lower,upper,statistic,df,p\n";
    for (const result_row& r : rows) {
        csv += text_cell(r.section) + "," + text_cell(r.label) + "," + number_cell(r.estimate) + "," +
               number_cell(r.lower) + "," + number_cell(r.upper) + "," + number_cell(r.statistic) + "," +
               number_cell(r.df) + "," + number_cell(r.p) + "\n";
    }
    return csv;
}

}  // namespace report
