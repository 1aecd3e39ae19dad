// plot_command: the figure of a data set written to a file, its format from the file's
// extension (figure/figure_file.h), whole or not at all.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/data_set_choice.h"
#include "cli/kind_figures.h"
#include "cli/kind_reports.h"
#include "cli/messages.h"
#include "figure/figure_file.h"

namespace cli {
namespace {

constexpr double default_width = 160, default_height = 100;  // mm: a journal's column and a half

std::string millimetres(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The size given with option (or the default): exit_done, or the status of usage_fault for a
// value that is not a number of millimetres within the pages figure_file makes.
int size_of(bool given, const std::string& text, const char* option, double otherwise, double& mm) {
    mm = otherwise;
    if (!given) return exit_done;
    char* end = nullptr;
    mm = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(mm) || mm < figure::smallest_page || mm > figure::largest_page)
        return usage_fault(std::string("plot: ") + option + " takes millimetres from " +
                           millimetres(figure::smallest_page) + " to " + millimetres(figure::largest_page) + ", not '" +
                           text + "'");
    return exit_done;
}

}  // namespace

int plot_command(const arguments& args) {
    command_options options;
    if (int status = command_options_read(args, "plot", takes_title | takes_figure, options); status != exit_done)
        return status;
    if (options.operands.size() != 3) return usage_fault("plot: KIND, N and FILE are needed");
    const store::data_kind* kind = kind_named(options.operands[0], "plot");
    if (kind == nullptr) return exit_usage;
    kind_figure figure_maker = figure_of(*kind);
    if (figure_maker == nullptr)
        return fault(std::string("plot: ") + kind->name + " data sets have no figure; " + figure_kind_names() +
                     " have one");
    if (options.funnel && !takes_funnel(*kind))
        return usage_fault(std::string("plot: --funnel is for the meta-analyses, not ") + kind->name);
    if (options.limits && !takes_limits(*kind))
        return usage_fault(std::string("plot: --limits is for survival (SUR), not ") + kind->name);
    double width = 0, height = 0;
    if (int status = size_of(options.width_given, options.width, "--width", default_width, width); status != exit_done)
        return status;
    if (int status = size_of(options.height_given, options.height, "--height", default_height, height);
        status != exit_done)
        return status;
    std::string file = options.operands[2];
    std::string error;
    std::optional<figure::figure_format> format = figure::format_of_extension(file, error);
    if (!format) return fault(error);
    // FILE is where the command was given, as export's is, whatever folder --dir names.
    if (options.dir_given && file[0] != '/') file = (std::filesystem::current_path() / file).string();

    if (int status = data_folder_enter(options, false); status != exit_done) return status;
    // --title is the figure's: the data set is named by its number.
    command_options choice = options;
    choice.title_given = false;
    auto sets = std::make_unique<store::data_sets>();
    chosen_data_set chosen;
    arguments rest;
    if (int status = data_set_choose("plot", choice, *sets, chosen, rest); status != exit_done) return status;
    const std::string which = std::string(kind->name) + " " + std::to_string(chosen.position);
    if (store::data_check check = kind->check(chosen.data); !check.complete())
        return fault(which + ": " + check_words(check) + "; no figure is drawn");
    figure_choices choices;
    choices.title = options.title_given ? options.title : "";
    choices.funnel = options.funnel;
    choices.limits = options.limits;
    figure_drawing draw = figure_maker(chosen.data, choices);
    if (!figure::write_figure(file, *format, width, height, draw, error)) return fault(error);
    return exit_done;
}

}  // namespace cli
