// Figure files (figure_file.h): the extension's format, and the write through a temporary file
// in the target's folder (made with O_EXCL, so the umask sets its mode) renamed over the target.
#include "figure/figure_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "figure/cairo_canvas.h"
#include "figure/svg_canvas.h"

namespace figure {

namespace {

// Turns a drawing callback into an SVG, PDF or PNG file on disk. write_figure checks the size and
// the name, runs the callback on a canvas in memory and has figure_bytes encode it; only then does
// it touch the file system, with write_all sending the bytes to the temporary file. Failures come
// back as false or nullopt with a message in error.
std::string lower_case(std::string s) {
    for (char& ch : s) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return s;
}

// %g drops trailing zeros, so 10 prints as "10" and 12.5 as "12.5" in the range message.
std::string size_text(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Loops because write may take only part of the bytes. On false, errno holds the cause for the
// caller; an empty string succeeds without a write.
bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal came before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, and the caller's message needs one.
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<figure_format> format_of_extension(const std::string& path, std::string& error) {
    std::filesystem::path p(path);
    // Only the last suffix counts: "a.svg.PNG" gives ".png". A name that is just ".svg" has no
    // extension by the library's rule and is refused below.
    std::string extension = lower_case(p.extension().string());
    if (extension == ".svg") return figure_format::svg;
    if (extension == ".pdf") return figure_format::pdf;
    if (extension == ".png") return figure_format::png;
    if (p.filename().empty()) {
        error = "\"" + path + "\" names no file: give a file ending in .svg, .pdf or .png";
    } else if (extension.empty() || extension == ".") {
        error = "\"" + path + "\" has no extension to tell the format: end it in .svg, .pdf or .png";
    } else {
        error = "\"" + path + "\": " + p.extension().string() +
                " is not a figure format; end the file name in .svg, .pdf or .png";
    }
    return std::nullopt;
}

bool figure_bytes(const canvas& c, figure_format format, std::string& bytes, std::string& error) {
    switch (format) {
    case figure_format::svg: bytes = svg_document(c); return true;
    case figure_format::pdf: return pdf_document(c, bytes, error);
    case figure_format::png: return png_image(c, png_dots_per_inch, bytes, error);
    }
    error = "unknown figure format";
    return false;
}

bool write_figure(const std::string& path, figure_format format, double width_mm, double height_mm,
                  const std::function<void(canvas&)>& draw, std::string& error) {
    auto in_range = [](double v) { return std::isfinite(v) && v >= smallest_page && v <= largest_page; };
    if (!in_range(width_mm) || !in_range(height_mm)) {
        error = "a figure of " + size_text(width_mm) + " x " + size_text(height_mm) +
                " mm cannot be made: width and height must each be " + size_text(smallest_page) + " to " +
                size_text(largest_page) + " mm";
        return false;
    }
    namespace fs = std::filesystem;
    fs::path target(path);
    if (target.filename().empty()) {
        error = "\"" + path + "\" names no file";
        return false;
    }
    fs::path folder = target.parent_path();
    std::string folder_text = folder.empty() ? "." : folder.string();

    canvas c;
    c.width = width_mm;
    c.height = height_mm;
    draw(c);
    std::string bytes;
    // Encoding comes before the open, so a failing back end leaves no temporary file to remove.
    if (!figure_bytes(c, format, bytes, error)) return false;

    // A name no other writer in this process or another can have chosen.
    static std::atomic<unsigned> serial{0};
    int fd = -1;
    fs::path temporary;
    // Only a name already taken is worth another try, with the next serial; other errors end the
    // loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // For plot.svg in process 42 the first name is ".plot.svg.42.0.tmp". Sharing the target's
        // folder keeps the rename within one directory.
        temporary = folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                              std::to_string(serial++) + ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot write in the folder \"" + folder_text + "\": " + std::strerror(errno);
        return false;
    }
    bool written = write_all(fd, bytes);
    // Kept now because close may overwrite errno.
    int saved = errno;
    // close can report a write error that came late, so it counts as a failure too, but an earlier
    // error from write_all keeps its own message.
    if (::close(fd) != 0 && written) {
        written = false;
        saved = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        error = "cannot write \"" + path + "\": " + std::strerror(saved);
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        // Taken before unlink, which may change errno.
        saved = errno;
        ::unlink(temporary.c_str());
        error = "cannot write \"" + path + "\": " + std::strerror(saved);
        return false;
    }
    return true;
}

}  // namespace figure
