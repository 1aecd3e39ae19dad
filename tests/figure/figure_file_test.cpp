// Figure files: the format from the extension, the PDF (text kept as text, the page's size) and
// the PNG (pixels at 300 dpi) of a figure, and the refusals, none of which leaves a file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

#include "figure/figure_file.h"
#include "figure/forest_figure.h"
#include "figure/survival_figure.h"
#include "tests/figure/svg_reading.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace figure;
namespace fs = std::filesystem;

// Runs the command through the shell and collects what it prints. Standard error is merged in, so
// a tool's complaint shows up in the message of the check that fails. The exit status is dropped,
// and a pipe that cannot be opened gives an empty text.
std::string output_of(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    // Exactly n bytes are appended, because fread does not end the buffer with a zero; a count of
    // 0 means the end or an error and stops the loop.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// Asks the shell whether it can find the program, and silences the answer so that only the exit
// status counts. The name goes into the command unquoted, so it must be a plain word.
bool have(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The set sorts the names, so the order in which the system lists a folder does not matter. It
// does not go down into subfolders; their contents need a listing of their own.
std::set<std::string> listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The printed estimates and weights are separate fields from the numbers that place the marks, so
// a change to one has to be made in the other too.
forest_input small_forest() {
    forest_input in;
    in.title = "Small forest";
    in.groups = {{"",
                  {{"Hansen 2019", {}, "0.70 (0.50, 0.98)", "55%", 0.7, 0.5, 0.98, 55},
                   {"Okafor 2021", {}, "1.10 (0.70, 1.73)", "45%", 1.1, 0.7, 1.73, 45}},
                  {},
                  ""}};
    in.overall = {{"Fixed effect", "0.86 (0.67, 1.10)", "100%", 0.86, 0.67, 1.10}};
    in.treatment = "statin";
    in.control = "usual care";
    return in;
}

// Reads four bytes, the highest first, as PNG stores its integers; at + 3 must lie inside the
// text. The bytes 00 00 07 62 give 7 * 256 + 98 = 1890.
std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
    // The step through unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise turn negative and fill the upper bits with ones.
    auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// Only what follows the last dot counts, in any case of letters: "roc.v2.Png" is a PNG and
// "forest.svg.bak" is refused. A name that is nothing but ".svg" counts as having no extension.
TEST(FigureFile, FormatOfExtension) {
    struct {
        const char* path;
        std::optional<figure_format> format;
        const char* message_part;  // in the refusal
    } cases[] = {
        {"forest.svg", figure_format::svg, ""},
        {"out/KM.PDF", figure_format::pdf, ""},
        {"roc.v2.Png", figure_format::png, ""},
        {"forest.jpg", std::nullopt, ".jpg is not a figure format"},
        {"forest.svg.bak", std::nullopt, ".bak is not a figure format"},
        {"forest", std::nullopt, "no extension"},
        {"forest.", std::nullopt, "no extension"},
        {".svg", std::nullopt, "no extension"},
        {"figures/", std::nullopt, "names no file"},
        {"", std::nullopt, "names no file"},
    };
    for (const auto& k : cases) {
        std::string error;
        std::optional<figure_format> format = format_of_extension(k.path, error);
        EXPECT_EQ(format, k.format) << k.path;
        // The error text is checked only for refusals; for an accepted path the test asks nothing
        // of it.
        if (k.format) continue;
        EXPECT_NE(error.find(k.message_part), std::string::npos) << k.path << ": " << error;
        EXPECT_NE(error.find(".svg, .pdf or .png"), std::string::npos) << error;
    }
}

TEST(FigureFile, SvgPdfAndPngOfOneFigureEach) {
    // The figures are written under relative names but listed from dir.path, so the test relies on
    // the scratch folder being the working folder. It has to exist before the first write.
    file_test::scratch_dir dir;
    const forest_input forest = small_forest();
    std::string error;
    // The drawing is passed as a function that takes a canvas, so one and the same draw_forest
    // call serves both the SVG and the PDF.
    ASSERT_TRUE(write_figure(
        "forest.svg", figure_format::svg, 160, 100, [&](canvas& c) { draw_forest(c, forest); }, error))
        << error;
    figure_test::svg_read svg = figure_test::read_svg(file_test::file_bytes("forest.svg"));
    ASSERT_TRUE(svg.ok) << svg.error;
    EXPECT_EQ(svg.with_role("study").size(), 2u);

    ASSERT_TRUE(write_figure(
        "forest.pdf", figure_format::pdf, 160, 100, [&](canvas& c) { draw_forest(c, forest); }, error))
        << error;
    const std::string pdf = file_test::file_bytes("forest.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.rfind("%%EOF"), std::string::npos);
    // These tools may be absent on a machine; the test then says so and goes on with the checks
    // that need none of them.
    if (have("pdfinfo") && have("pdftotext") && have("pdffonts")) {
        std::string info = output_of("pdfinfo forest.pdf");
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        // A point is 1/72 inch, so 160 / 25.4 * 72 = 453.543 and 100 / 25.4 * 72 = 283.465.
        EXPECT_NE(info.find(" 453.543 x 283.465 pts\n"), std::string::npos) << info;  // 160 x 100 mm
        EXPECT_NE(info.find(" Small forest\n"), std::string::npos) << info;           // the title
        // The last dash sends the text to standard output, where output_of picks it up. Finding
        // the words there shows that the letters were kept as text and not turned into outlines.
        std::string text = output_of("pdftotext -layout forest.pdf -");
        for (const char* kept :
             {"Hansen 2019", "Okafor 2021", "Favours statin", "Favours usual care", "0.86 (0.67, 1.10)"})
            EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
        std::string fonts = output_of("pdffonts forest.pdf");
        // The name is searched for, not compared whole, because a font embedded as a subset is
        // listed with a prefix before its name.
        EXPECT_NE(fonts.find("DejaVuSans"), std::string::npos) << fonts;
    } else {
        std::printf("pdfinfo, pdftotext or pdffonts missing: only the PDF's header and trailer checked\n");
    }

    survival_input km;
    km.groups = {{"Arm A", {{0, 1}, {2, 0.8}, {5, 0.5}}, {}, {}, {{3, 0.8}}, {2, 3, 5, 6}, no_value}};
    ASSERT_TRUE(write_figure(
        "km.png", figure_format::png, 160, 100, [&](canvas& c) { draw_survival(c, km); }, error))
        << error;
    const std::string png = file_test::file_bytes("km.png");
    // The checks below read up to byte 49, so a shorter file has to stop the test here.
    ASSERT_GT(png.size(), 60u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The 8-byte signature is followed by the chunk's length in 4 bytes and its type at 12; the
    // data then starts at 16 with the width, and the height follows at 20.
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // 160 / 25.4 * 300 = 1889.76 and 100 / 25.4 * 300 = 1181.10, each rounded to the nearest whole
    // pixel.
    EXPECT_EQ(big_endian(png, 16), 1890u);  // 160 mm at 300 dpi
    EXPECT_EQ(big_endian(png, 20), 1181u);  // 100 mm
    // The IHDR chunk ends at 8 + 4 + 4 + 13 + 4 = 33; four bytes of length come next, which puts
    // the following chunk's type at 37.
    ASSERT_EQ(png.substr(37, 4), "pHYs");   // right after IHDR: 300 dpi in pixels a metre
    // 300 dots an inch are 300 / 0.0254 = 11811.02 a metre, stored as a whole number once for each
    // direction.
    EXPECT_EQ(big_endian(png, 41), 11811u);
    EXPECT_EQ(big_endian(png, 45), 11811u);
    // The unit byte: 1 says that the two densities are per metre, while 0 would make them only a
    // ratio.
    EXPECT_EQ(png[49], 1);
    // Nothing but the figures in the folder: no temporary file is left.
    EXPECT_EQ(listing(dir.path), (std::set<std::string>{"forest.svg", "forest.pdf", "km.png"}));
}

TEST(FigureFile, AWriteReplacesTheTargetWhole) {
    file_test::scratch_dir dir;
    file_test::file_put("forest.svg", "old figure");
    std::string error;
    const forest_input forest = small_forest();
    ASSERT_TRUE(write_figure(
        "forest.svg", figure_format::svg, 100, 60, [&](canvas& c) { draw_forest(c, forest); }, error));
    // Had the new bytes been added to the old text, or written over only part of it, the file
    // would no longer read as SVG.
    EXPECT_TRUE(figure_test::read_svg(file_test::file_bytes("forest.svg")).ok);
    EXPECT_EQ(listing(dir.path), std::set<std::string>{"forest.svg"});
}

TEST(FigureFile, RefusalsLeaveNoFile) {
    file_test::scratch_dir dir;
    fs::create_directory("figures");
    fs::create_directory("taken.svg");  // a folder where the file should go
    file_test::file_put("plain.txt", "not a folder");
    file_test::file_put("kept.svg", "the old figure");
    fs::create_directory("locked");
    // Without the owner's write bit no file can be created in the folder, while the read bit still
    // lets the test list it.
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes in any folder whatever its mode; the system's /sys takes no new files from anyone.
    const std::string unwritable = ::geteuid() == 0 ? "/sys/corvale_figure_test.svg" : "locked/forest.svg";
    const std::string unwritable_folder = ::geteuid() == 0 ? "/sys" : "locked";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The refused sizes aim at kept.svg, so the same cases also show that a refusal leaves an
    // existing figure as it was. NaN has a case of its own because it compares false with both
    // limits, so a test for "too small or too large" alone would let it through.
    struct {
        std::string path;
        double width, height;
        std::string message_part;
    } cases[] = {
        {"missing/forest.svg", 160, 100, "cannot write in the folder \"missing\""},
        {"plain.txt/forest.svg", 160, 100, "cannot write in the folder \"plain.txt\""},
        {unwritable, 160, 100, "cannot write in the folder \"" + unwritable_folder + "\""},
        {"taken.svg", 160, 100, "cannot write \"taken.svg\""},
        {"kept.svg", 0, 100, "must each be 10 to 500 mm"},
        {"kept.svg", 160, nan, "must each be 10 to 500 mm"},
        {"kept.svg", 600, 100, "must each be 10 to 500 mm"},
        {"figures/", 160, 100, "names no file"},
    };
    // Taken after the setup and before the first write, so that any later difference comes from
    // write_figure.
    const std::set<std::string> before = listing(dir.path);
    const forest_input forest = small_forest();
    for (const auto& k : cases) {
        std::string error;
        // Each refusal must hold for all three formats, since the checks of path and size do not
        // depend on what is drawn.
        for (figure_format format : {figure_format::svg, figure_format::pdf, figure_format::png}) {
            EXPECT_FALSE(write_figure(
                k.path, format, k.width, k.height, [&](canvas& c) { draw_forest(c, forest); }, error))
                << k.path;
            EXPECT_NE(error.find(k.message_part), std::string::npos) << k.path << ": " << error;
        }
        EXPECT_EQ(listing(dir.path), before) << k.path;
        // The listing of the scratch folder does not show what is inside its subfolders, so a
        // stray temporary file there has to be looked for separately.
        EXPECT_TRUE(listing("figures").empty());
        EXPECT_TRUE(listing("taken.svg").empty());
        EXPECT_TRUE(listing("locked").empty());
    }
    EXPECT_EQ(file_test::file_bytes("kept.svg"), "the old figure");
    // When the test runs as root this target lies outside the scratch folder, where the listings
    // above would not notice it.
    EXPECT_FALSE(fs::exists("/sys/corvale_figure_test.svg"));
    // The rights are given back while dir still exists, so that whatever clears the scratch folder
    // later can work in it.
    fs::permissions("locked", fs::perms::owner_all);
}

}  // namespace
