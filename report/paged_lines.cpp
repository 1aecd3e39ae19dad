// Splitting a view's lines into screen pages.
#include "report/paged_lines.h"

namespace report {
namespace {

struct page_span {
    std::vector<int> head;  // the title and the heading repeated at the top
    std::size_t from = 0, to = 0;
};

// The page that starts at line `from` (a later page when `from` > 0).
page_span span_at(const paged_lines& v, std::size_t from, int rows) {
    page_span s;
    if (from > 0) {
        while (from < v.lines.size() && v.lines[from].empty()) ++from;
        if (v.title >= 0) s.head.push_back(v.title);
        int heading = from < v.lines.size() ? v.heading_of[from] : -1;
        if (heading >= 0 && heading != static_cast<int>(from) && heading != v.title) s.head.push_back(heading);
    }
    s.from = from;
    std::size_t room = static_cast<std::size_t>(rows) - s.head.size();
    s.to = from + room < v.lines.size() ? from + room : v.lines.size();
    // A line that goes with the one before it takes that one to the next page.
    while (s.to < v.lines.size() && v.with_previous[s.to] && s.to > from + 1) --s.to;
    return s;
}

std::vector<page_span> spans_of(const paged_lines& v, int rows) {
    std::vector<page_span> spans{span_at(v, 0, rows)};
    while (spans.back().to < v.lines.size()) {
        page_span next = span_at(v, spans.back().to, rows);
        if (next.from >= v.lines.size()) break;  // only blank lines were left
        spans.push_back(next);
    }
    return spans;
}

}  // namespace

void add_line(paged_lines& view, const std::string& line, bool with_previous) {
    view.lines.push_back(line);
    view.heading_of.push_back(view.heading);
    view.with_previous.push_back(with_previous);
}

void add_heading(paged_lines& view, const std::string& line) {
    view.heading = static_cast<int>(view.lines.size());
    add_line(view, line);
}

bool with_previous(const std::string& line) {
    return line.rfind(" Test of overall effect ", 0) == 0 || line.rfind("   (", 0) == 0;
}

void end_heading(paged_lines& view) { view.heading = -1; }

int page_count(const paged_lines& view, int rows) { return static_cast<int>(spans_of(view, rows).size()); }

std::vector<std::string> page_of(const paged_lines& view, int page, int rows) {
    std::vector<page_span> spans = spans_of(view, rows);
    if (page < 0 || page >= static_cast<int>(spans.size())) return {};
    const page_span& s = spans[static_cast<std::size_t>(page)];
    std::vector<std::string> lines;
    for (int k : s.head) lines.push_back(view.lines[static_cast<std::size_t>(k)]);
    for (std::size_t i = s.from; i < s.to; ++i) lines.push_back(view.lines[i]);
    return lines;
}

}  // namespace report
