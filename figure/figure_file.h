// A figure written to a file: its format from the file's extension, the drawing made on a canvas
// of the page's size, written in full to a temporary file beside the target and renamed over it,
// so the target is either the whole new figure or left as it was.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "figure/canvas.h"

namespace figure {

enum class figure_format { svg, pdf, png };

// The format named by the path's extension (.svg, .pdf or .png, in any case); nullopt with a
// message in error for any other or none.
std::optional<figure_format> format_of_extension(const std::string& path, std::string& error);

inline constexpr double smallest_page = 10;  // mm, each way
inline constexpr double largest_page = 500;  // mm, each way

// The figure's bytes in a format: false with a message in error when the back end fails.
bool figure_bytes(const canvas& c, figure_format format, std::string& bytes, std::string& error);

// Draws the figure on a canvas of width x height mm (each from smallest_page to largest_page) and
// writes it to path in the format (PNG at 300 dpi). False with a message in error, and no file
// made or changed, when the size is out of range, the folder cannot be written or the writing fails.
bool write_figure(const std::string& path, figure_format format, double width_mm, double height_mm,
                  const std::function<void(canvas&)>& draw, std::string& error);

}  // namespace figure
