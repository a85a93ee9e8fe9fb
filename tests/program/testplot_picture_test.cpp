// The whole test plot drawn off-screen: its picture against the reference
// in tests/data, and the Fortran version of the program against this one.
//
// The reference is the program's own snapshot; run the test with
// VELMOR_UPDATE_PICTURES=1 to write it anew, and look at it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/picture_compare.h"
#include "support/png_picture.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

struct PlotRun {
  int status = -1;
  std::string out;
  Picture picture;
  bool has_picture = false;
};

std::string temp_png(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("velmor_" + std::to_string(::getpid()) + "_" + name + ".png"))
      .string();
}

// Runs the program off-screen; its picture is kept at keep_as when given.
PlotRun run_plot(const std::string& program, const char* name, const std::string& keep_as = "") {
  PlotRun run;
  const std::string png = temp_png(name);
  const std::string command =
      "VELMOR_DISPLAY=headless VELMOR_SNAPSHOT=" + png + " " + program + " 2>/dev/null";
  std::FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return run;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
  run.status = pclose(p);
  run.has_picture = read_png(png, run.picture);
  std::error_code ec;
  if (!keep_as.empty())
    std::filesystem::copy_file(png, keep_as, std::filesystem::copy_options::overwrite_existing, ec);
  std::filesystem::remove(png, ec);
  return run;
}

// The number after a label of the protocol box, or -1.
long protocol_number(const std::string& out, const std::string& label) {
  const std::size_t at = out.find(label);
  if (at == std::string::npos) return -1;
  return std::strtol(out.c_str() + at + label.size(), nullptr, 10);
}

// The protocol box without its line of date and time.
std::string protocol_without_date(const std::string& out) {
  std::string kept;
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(start, end - start);
    if (line.find("Date    :") == std::string::npos) kept += line + "\n";
    start = end + 1;
  }
  return kept;
}

// Where the window fonts draw, in pixels of the 799 / 2969 scale: the title
// (plot rows 175..224), the X axis labels and name below the ticks, the Y
// axis labels and name left of the ticks, and the legend texts right of
// the samples. Everything else (axes, ticks, symbols, curves, segments, the
// legend's samples, colours) does not depend on the font rasteriser.
const std::vector<PixelRect> kTextAreas = {
    {0, 35, 799, 70},     // title
    {0, 494, 799, 599},   // X labels and name
    {0, 0, 72, 494},      // Y labels and name
    {667, 100, 799, 180},  // legend texts
};

const std::string kProgram = std::string(VELMOR_TEST_BIN_DIR) + "/velmor-testplot";

}  // namespace

TEST(TestPlotPicture, MatchesTheReference) {
  const std::string path = std::string(VELMOR_TEST_SOURCE_DIR) + "/tests/data/testplot.png";
  if (std::getenv("VELMOR_UPDATE_PICTURES") != nullptr) {
    const PlotRun run = run_plot(kProgram, "update", path);
    ASSERT_TRUE(run.has_picture);
    GTEST_SKIP() << "wrote " << path;
  }
  Picture reference;
  ASSERT_TRUE(read_png(path, reference)) << path;
  const PlotRun run = run_plot(kProgram, "reference");
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.out;
  ASSERT_TRUE(run.has_picture);
  const Picture& p = run.picture;
  ASSERT_EQ(p.width, reference.width);
  ASSERT_EQ(p.height, reference.height);

  // Lines, symbols and colours pixel for pixel, texts within the tolerance
  // of the font rasteriser.
  EXPECT_EQ(picture_differences(reference, p, kTextAreas, kWhite), "");
}

TEST(TestPlotPicture, FortranProgramDrawsTheSamePlot) {
  const std::string fortran = std::string(VELMOR_TEST_BIN_DIR) + "/example_testplot_fortran";
  if (access(fortran.c_str(), X_OK) != 0) GTEST_SKIP() << "built without a Fortran compiler";
  const PlotRun c = run_plot(kProgram, "c");
  const PlotRun f = run_plot(fortran, "fortran");
  ASSERT_TRUE(WIFEXITED(f.status) && WEXITSTATUS(f.status) == 0) << f.out;
  ASSERT_TRUE(c.has_picture && f.has_picture);
  EXPECT_GT(protocol_number(c.out, "Vectors : "), 0) << c.out;
  EXPECT_EQ(protocol_number(f.out, "Vectors : "), protocol_number(c.out, "Vectors : "));
  EXPECT_EQ(protocol_without_date(f.out), protocol_without_date(c.out));
  ASSERT_EQ(f.picture.width, c.picture.width);
  ASSERT_EQ(f.picture.height, c.picture.height);
  EXPECT_TRUE(f.picture.pixels == c.picture.pixels);
}
