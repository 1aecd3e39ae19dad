// A view whose lines can run past the screen: every line knows the column heading it stands
// under, so that each later page starts again with the title and that heading. Printed, the
// lines go out once, one after another.
#pragma once
#include <string>
#include <vector>

namespace report {

inline constexpr int screen_page_lines = 21;  // screen rows 2 to 22

struct paged_lines {
    std::vector<std::string> lines;
    std::vector<int> heading_of;      // per line: the index of the heading it stands under, -1 none
    std::vector<bool> with_previous;  // per line: kept on the page of the line before it (a test, a note)
    int title = -1;                   // the line at the top of every later page (-1: none)
    int heading = -1;                 // the heading that lines added now stand under
};

// A line under the current heading (with_previous: on the same page as the line before it); a
// heading, under which the lines after it stand.
void add_line(paged_lines& view, const std::string& line, bool with_previous = false);
void add_heading(paged_lines& view, const std::string& line);
// Whether a line of the estimate-line layout goes with the one before it: a test of overall
// effect, or a note under a test.
bool with_previous(const std::string& line);

// Lines added after this stand under no heading.
void end_heading(paged_lines& view);

// The pages of rows lines each (at least 1), and page p's lines: the first page from the first
// line, a later one from the title and its first line's heading, blank lines at its top left out.
int page_count(const paged_lines& view, int rows = screen_page_lines);
std::vector<std::string> page_of(const paged_lines& view, int page, int rows = screen_page_lines);

}  // namespace report
