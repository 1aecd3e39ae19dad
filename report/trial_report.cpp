// The announcement's texts and the pages of the trial's list.
#include "report/trial_report.h"

#include <algorithm>
#include <cstring>

#include "store/trial_hash.h"

namespace report {
namespace {

// A name field without its trailing blanks.
std::string trimmed(const char* field, int width = store::name_width) {
    // strnlen stops at the width, so a field filled to its end without a terminator is not read
    // past it. A field of blanks alone gives an empty string, which trial_allocated_text relies
    // on.
    std::size_t length = strnlen(field, static_cast<std::size_t>(width));
    while (length > 0 && field[length - 1] == ' ') --length;
    return std::string(field, length);
}

// The treatments the list shows: every one of the definition, and any beyond it that an old file's
// records hold (its number of treatments was lowered after they were randomized).
int arms_shown(const store::trial_data& trial) {
    // With 2 treatments defined and a record holding treatment 3, this gives 3. The cap keeps the
    // result within the arrays sized by trial_treatment_most.
    int arms = trial.definition.treatment_count;
    for (const store::trial_allocation& a : trial.allocations) arms = std::max(arms, a.treatment);
    return std::min(arms, store::trial_treatment_most);
}

// The legend: "Treatments: 1=Placebo  2=Aspirin ...", broken into two lines of at most 80 (nine
// names of 10 characters take 80 and 66).
void legend_lines(const store::trial_data& trial, std::string lines[2]) {
    lines[0] = "Treatments:";
    lines[1].clear();
    int line = 0;
    bool first_on_line = true;
    for (int t = 0; t < arms_shown(trial); ++t) {
        std::string item = std::to_string(t + 1);
        item.append("=").append(trimmed(trial.definition.treatment_names[t]));
        // The 2 stands for the blanks between items. With names of 10 characters an item takes 12:
        // the first ends at column 24, the fifth at exactly 80, and the sixth would reach 94, so
        // it opens the second line. The break happens once; whatever remains stays on that line.
        if (line == 0 && lines[0].size() + 2 + item.size() > 80) {
            line = 1;
            // Eleven blanks match the length of "Treatments:", so the items of both lines start in
            // the same column.
            lines[1] = std::string(11, ' ');
            first_on_line = true;
        }
        lines[line] += (first_on_line ? " " : "  ") + item;
        first_on_line = false;
    }
}

int allocation_pages(const store::trial_data& trial) {
    int n = static_cast<int>(trial.allocations.size());
    // Rounds up: 15 allocations take one page and 16 take two. A trial without allocations still
    // gets one page, which shows its heading.
    return std::max(1, (n + trial_page_lines - 1) / trial_page_lines);
}

int count_lines(const store::trial_data& trial) {
    // Without factors there are no strata to list, and the line for all patients stands alone.
    return 1 + (trial.definition.factor_count > 0 ? store::trial_stratum_count(trial.definition) : 0);
}

// The levels of stratum s (from 0; the first factor varies slowest).
void stratum_levels(const store::trial_definition& d, int s, std::int32_t* levels) {
    // Works from the last factor like the digits of a number, so the last varies fastest. With
    // factors of 2 and 3 levels, s = 4 gives 4 % 3 + 1 = 2 for the second, leaves s = 1, and gives
    // 2 for the first. Level counts must be above zero.
    for (int f = d.factor_count - 1; f >= 0; --f) {
        int n = d.factors[f].level_count;
        levels[f] = s % n + 1;
        s /= n;
    }
}

// The widths repeat those in allocation_lines, so change both together. No newline ends the
// heading, because each line below begins with its own.
void allocation_heading(const sink& out, const store::trial_data& trial) {
    format(out, "  Seq %-24s Trt %-20s %s", "Randomization time", "Patient name",
           trial.definition.factor_count > 0 ? "Chart number         Str" : "Chart number");
}

// The page's allocations: how many lines they took.
int allocation_lines(const sink& out, const store::trial_data& trial, int page) {
    int n = static_cast<int>(trial.allocations.size());
    // Page 1 of 20 allocations runs from index 15 up to 20 and reports 5 lines, which
    // trial_list_page uses to fill up the page.
    int end = std::min(n, (page + 1) * trial_page_lines);
    for (int k = page * trial_page_lines; k < end; ++k) {
        const store::trial_allocation& a = trial.allocations[static_cast<std::size_t>(k)];
        std::string digits = trial_stratum_digits(trial.definition, a.levels);
        // The precision in %-20.20s cuts long names as well as padding short ones, keeping the
        // stratum digits in their column.
        format(out, "\n%5d %-24s %3d %-20.20s %-20.20s%s%s", a.sequence, a.time, a.treatment, a.patient_name,
               a.chart_number, digits.empty() ? "" : " ", digits.c_str());
    }
    return std::max(0, end - page * trial_page_lines);
}

// The counts' columns: six characters an arm, then the total; the label takes what is left.
int label_width(const store::trial_data& trial) { return 79 - 6 * (arms_shown(trial) + 1); }

void count_heading(const sink& out, const store::trial_data& trial) {
    // Two arms leave 79 - 18 = 61 characters for the label, so heading and count lines are both 79
    // wide. " Total" fills the last six.
    format(out, "%-*.*s", label_width(trial), label_width(trial), "Patients per arm");
    for (int t = 1; t <= arms_shown(trial); ++t) format(out, "%6d", t);
    put(out, " Total");
}

// Goes through all the allocations on each call and counts those whose level matches in every
// factor. Null levels skip the comparison, so every patient is counted.
void count_line(const sink& out, const store::trial_data& trial, const std::string& label, const std::int32_t* levels) {
    int arms = arms_shown(trial);
    int counts[store::trial_treatment_most] = {};
    int total = 0;
    const store::trial_definition& d = trial.definition;
    for (const store::trial_allocation& a : trial.allocations) {
        bool in = true;
        for (int f = 0; levels != nullptr && f < d.factor_count; ++f) in = in && a.levels[f] == levels[f];
        if (!in) continue;
        // Treatments are numbered from 1, so treatment 1 is counted in counts[0].
        ++counts[a.treatment - 1];
        ++total;
    }
    int width = label_width(trial);
    format(out, "\n%-*.*s", width, width, label.c_str());
    for (int t = 0; t < arms; ++t) format(out, "%6d", counts[t]);
    format(out, "%6d", total);
}

// The page's counts: how many lines they took.
int count_lines_of_page(const sink& out, const store::trial_data& trial, int page) {
    const store::trial_definition& d = trial.definition;
    int first = page * trial_page_lines;
    int end = std::min(count_lines(trial), first + trial_page_lines);
    for (int k = first; k < end; ++k) {
        if (k == 0) {
            count_line(out, trial, "All patients", nullptr);
            continue;
        }
        std::int32_t levels[store::trial_factor_most] = {};
        stratum_levels(d, k - 1, levels);
        std::string label = "Stratum ";
        // Gives a label such as "Stratum 12 <60/F": the level numbers, then the level names.
        // count_line cuts it to the label width.
        label.append(trial_stratum_digits(d, levels)).append(" ");
        for (int f = 0; f < d.factor_count; ++f)
            label.append(f == 0 ? "" : "/").append(trimmed(d.factors[f].levels[levels[f] - 1]));
        count_line(out, trial, label, levels);
    }
    return std::max(0, end - first);
}

}  // namespace

std::string trial_stratum_text(const store::trial_definition& d, const std::int32_t* levels) {
    std::string text;
    for (int f = 0; f < d.factor_count; ++f) {
        // A level outside its factor's range is passed over, since it would index beyond the
        // names.
        if (levels[f] < 1 || levels[f] > d.factors[f].level_count) continue;
        text += (f == 0 ? "" : ", ") + trimmed(d.factors[f].name) + " " + trimmed(d.factors[f].levels[levels[f] - 1]);
    }
    return text;
}

std::string trial_stratum_digits(const store::trial_definition& d, const std::int32_t* levels) {
    std::string digits;
    // One character for each factor, which is a digit as long as the level is at most 9.
    for (int f = 0; f < d.factor_count; ++f) digits += static_cast<char>('0' + levels[f]);
    return digits;
}

std::string trial_receipt(const store::trial_data& trial, const store::trial_allocation& allocation) {
    // The hash serves as a receipt in the chained layout alone; the empty result makes
    // trial_announcement_line leave out that part.
    if (trial.layout != store::trial_layout::chained) return "";
    return store::trial_hash_hex(allocation.hash, store::trial_receipt_digits);
}

std::string trial_allocated_text(const store::trial_definition& d, const store::trial_allocation& a) {
    std::string chart = trimmed(a.chart_number, store::trial_patient_width);
    // A chart number of blanks alone counts as missing, and the patient's name takes its place.
    std::string id = chart.empty() ? trimmed(a.patient_name, store::trial_patient_width) : chart;
    // The range checked is that of the name array, not the defined number of treatments, so a
    // treatment beyond a lowered count still shows its name. Outside the array the bare number is
    // shown.
    std::string treatment = a.treatment >= 1 && a.treatment <= store::trial_treatment_most
                                ? trimmed(d.treatment_names[a.treatment - 1])
                                : std::to_string(a.treatment);
    return "Patient " + id + " is allocated to " + treatment;
}

std::string trial_announcement_line(const store::trial_data& trial, const store::trial_allocation& a) {
    std::string line = trial_allocated_text(trial.definition, a) + ": sequence " + std::to_string(a.sequence);
    std::string stratum = trial_stratum_text(trial.definition, a.levels);
    if (!stratum.empty()) line += ", stratum " + stratum;
    line += ", " + std::string(a.time);
    std::string receipt = trial_receipt(trial, a);
    if (!receipt.empty()) line += ", receipt " + receipt;
    return line;
}

int trial_list_pages(const store::trial_data& trial) {
    // The counts always have the overall line, so they add at least one page. With 20 allocations
    // and 16 strata the list has 2 + 2 = 4 pages.
    return allocation_pages(trial) + (count_lines(trial) + trial_page_lines - 1) / trial_page_lines;
}

bool trial_list_page(const sink& out, const store::trial_data& trial, int page) {
    int pages = trial_list_pages(trial);
    heading(out, "Clinical Trial");
    if (page == 0) date_line(out);
    else format(out, "  -more-%62s\n", out.date_time);
    format(out, "%s\n", trial.title);
    std::string legend[2];
    legend_lines(trial, legend);
    // Both legend lines are written even when the second is empty, so the columns below start on
    // the same row.
    format(out, "%s\n%s\n", legend[0].c_str(), legend[1].c_str());
    int lines = 0;
    // Allocation pages come first; after them the page number is reduced by their count, because
    // count_lines_of_page starts again from 0.
    if (page < allocation_pages(trial)) {
        allocation_heading(out, trial);
        lines = allocation_lines(out, trial, page);
    } else {
        count_heading(out, trial);
        lines = count_lines_of_page(out, trial, page - allocation_pages(trial));
    }
    bool more = page + 1 < pages;
    // The last page ends after its last line, without blank lines to fill it and without a
    // newline.
    if (!more) return false;
    // "-more-" under the fifteenth line, however many the page has.
    for (; lines < trial_page_lines; ++lines) put(out, "\n");
    put(out, "\n  -more-");
    return true;
}

void trial_reports(const sink& out, const store::trial_data& trial) {
    int pages = trial_list_pages(trial);
    for (int page = 0; page < pages; ++page) {
        // A page leaves its last line open. On screen the newline comes between pages; in print it
        // follows each page, the last included.
        if (page > 0 && !out.printing) put(out, "\n");
        trial_list_page(out, trial, page);
        if (out.printing) put(out, "\n");
    }
}

}  // namespace report
