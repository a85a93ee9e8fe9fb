// Raster files: the same pixels as the window, every format's encoding, the
// file's name and its replacement only at velfin, and the failures.
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "file/file_fixture.h"
#include "file/axis_kinds.h"
#include "file/bar_kinds.h"
#include "file/grid_kinds.h"
#include "file/threed_kinds.h"
#include "file/plot_kinds.h"
#include "file/surface_kinds.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"
#include "support/msg_capture.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// A plot drawn by draw in the off-screen window in the given store mode;
// its client pixels.
Picture window_picture(const char* store = "nostore", void (*draw)() = draw_test_plot) {
  test_plot_settings("xwin");
  x11mod(store);
  velini();
  VelState* s = qqgglb();
  s->core.finish_mode = 3;  // close at once instead of waiting for a click
  draw();
  qqstrk(s);
  qqwdrw(s, 0, 0, kPenFlush);
  Picture p = window_pixels(s, 799, 599);
  s->core.msg_unit = 0;
  velfin();
  return p;
}

// How a file's picture compares with the window's over the window's client
// area: the pixels that differ, and those that are not white in the file.
struct WindowComparison {
  int differ = 0;
  int drawn = 0;
};

WindowComparison compare_with_window(const Picture& file, const Picture& shown) {
  WindowComparison c;
  for (int y = 0; y < 599; ++y) {
    for (int x = 0; x < 799; ++x) {
      c.differ += file.at(x, y) != shown.at(x, y);
      c.drawn += file.at(x, y) != 0xFFFFFF;
    }
  }
  return c;
}

}  // namespace

TEST_F(FileTest, PngOfTheTestPlotIsTheWindowPixelForPixel) {
  const Picture shown = window_picture();
  ASSERT_EQ(shown.width, 799);
  plot_into("png", path("plot.png"));
  const Picture file = read_png(path("plot.png"));
  ASSERT_EQ(file.width, 800);
  ASSERT_EQ(file.height, 600);
  const WindowComparison c = compare_with_window(file, shown);
  EXPECT_EQ(c.differ, 0);
  EXPECT_GT(c.drawn, 5000);  // axes, texts, symbols, curves and legend are there
}

TEST_F(FileTest, PngOfThePlotKindsIsTheWindowInEitherStoreMode) {
  // The everyday plot kinds, the plots of grids (whose image and colour bar
  // are blocks of pixels, drawn past the pipeline), bar graphs, a 3-D axis
  // system, one with logarithmic axes and the surfaces.
  const struct {
    const char* name;
    void (*draw)();
    int drawn;  // at least this many pixels are not white
  } pages[] = {{"kinds", draw_plot_kinds, 40000},
               {"grids", draw_grid_kinds, 150000},
               {"bars", draw_bar_kinds, 30000},
               {"threed", draw_threed_kinds, 4000},
               {"logthreed", draw_log_threed_kinds, 4000},
               {"surfaces", draw_surface_kinds, 30000}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    const std::string name = path(std::string(page.name) + ".png");
    plot_into("png", name, page.draw);
    const Picture file = read_png(name);
    ASSERT_EQ(file.width, 800);
    for (const char* store : {"store", "nostore"}) {
      SCOPED_TRACE(store);
      const Picture shown = window_picture(store, page.draw);
      ASSERT_EQ(shown.width, 799);
      const WindowComparison c = compare_with_window(file, shown);
      EXPECT_EQ(c.differ, 0);
      EXPECT_GT(c.drawn, page.drawn);  // the solid area alone is more
    }
  }
}

TEST_F(FileTest, PngOfTheAxisKindsIsTheWindowInEitherStoreMode) {
  plot_into("png", path("axes.png"), draw_axis_kinds);
  const Picture file = read_png(path("axes.png"));
  ASSERT_EQ(file.width, 800);
  for (const char* store : {"store", "nostore"}) {
    SCOPED_TRACE(store);
    const Picture shown = window_picture(store, draw_axis_kinds);
    ASSERT_EQ(shown.width, 799);
    const WindowComparison c = compare_with_window(file, shown);
    EXPECT_EQ(c.differ, 0);
    EXPECT_GT(c.drawn, 10000);  // the grid alone is more
  }
}

// The test plot, and bars and histograms in solid fills and hatches.
TEST_F(FileTest, EveryRasterFormatHoldsThePicture) {
  const struct {
    const char* name;
    void (*draw)();
  } pages[] = {{"plot", draw_test_plot}, {"bars", draw_bar_kinds}};
  const struct {
    const char* device;
    const char* extension;
    Picture (*read)(const std::string&);
  } formats[] = {{"ppm", ".ppm", read_ppm},
                 {"bmp", ".bmp", read_bmp},
                 {"tiff", ".tif", read_tiff},
                 {"gif", ".gif", read_gif}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    plot_into("png", path(std::string(page.name) + ".png"), page.draw);
    const Picture png = read_png(path(std::string(page.name) + ".png"));
    ASSERT_EQ(png.width, 800);
    for (const auto& f : formats) {
      SCOPED_TRACE(f.device);
      const std::string file = path(page.name + std::string(f.extension));
      plot_into(f.device, file, page.draw);
      const Picture p = f.read(file);
      ASSERT_EQ(p.width, 800);
      ASSERT_EQ(p.height, 600);
      EXPECT_TRUE(p.rgb == png.rgb);
    }
  }
}

TEST_F(FileTest, DefaultNameAndSizeAndTheProtocolNamesTheFile) {
  // No setfil is called, so the default name is relative and lands in the current directory; the
  // change of directory makes that the scratch one.
  ASSERT_EQ(chdir(dir.c_str()), 0);
  metafl("ppm");
  velini();
  MsgCapture out;
  qqgglb()->core.msg_stream = out.stream();
  velfin();
  // The ten characters of the name and the 38 blanks make a column of 48 before the closing mark,
  // so another default name would need another count of blanks.
  EXPECT_NE(out.text().find(" <<  Metafile: velmor.ppm" + std::string(38, ' ') + "  <<"),
            std::string::npos)
      << out.text();
  const Picture p = read_ppm(path("velmor.ppm"));
  EXPECT_EQ(p.width, 853);
  EXPECT_EQ(p.height, 603);
  EXPECT_EQ(p.at(400, 300), 0x000000u);  // the default screen mode is black
  EXPECT_EQ(entries(dir), std::vector<std::string>{"velmor.ppm"});
}

// A plot file is drawn in memory: it opens no display, so a batch job that
// writes files waits on no X server and prints no note about displays.
TEST_F(FileTest, PlotFilesOpenNoDisplay) {
  testing::internal::CaptureStderr();
  for (const char* device : {"png", "pdf"}) {
    const std::string file = path(std::string("p.") + device);
    plot_into(device, file);
    EXPECT_TRUE(exists(file)) << device;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // A window's display announces itself on standard error.
  testing::internal::CaptureStderr();
  win::desktop::display_kind();
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST_F(FileTest, WithoutAWindowSizeTheFileIs853By603) {
  metafl("bmp");
  setfil(path("p.bmp").c_str());
  velini();
  VelState* s = qqgglb();
  EXPECT_EQ(s->core.win_w, 853);
  // The scale is pixels less one over page units, the smaller of the two directions: 602 / 2099 =
  // 0.28680 down against 852 / 2969 = 0.28697 across, so the height decides.
  EXPECT_DOUBLE_EQ(s->core.device_scale, 602.0 / 2099.0);
  s->core.msg_unit = 0;
  velfin();
  EXPECT_EQ(read_bmp(path("p.bmp")).width, 853);
}

TEST_F(FileTest, FileThatCannotBeCreatedWarnsAndGoesBackToLevelZero) {
  const std::string missing = path("no/such/dir/plot.png");
  metafl("png");
  setfil(missing.c_str());
  CaptureStdout();
  velini();
  EXPECT_EQ(GetCapturedStdout(),
            " <<<< Warning  36: File error in velini!   (" + missing + ")\n");
  VelState* s = qqgglb();
  // A failed velini leaves the library at level 0, so there is no plot to finish: the velfin below
  // only warns, and TearDown skips its own.
  EXPECT_EQ(s->core.level, 0);
  EXPECT_EQ(s->core.plot_file, nullptr);
  EXPECT_EQ(s->window.win_state, nullptr);  // no surface was made
  EXPECT_TRUE(entries(dir).empty());
  CaptureStdout();
  velfin();
  EXPECT_EQ(GetCapturedStdout(), " <<<< Warning   3: Incorrect level in velfin!   (   0)\n");
}

// The directory is there before velini, so the refusal comes at once; a directory that appears
// later is noticed only in velfin, as the last test shows.
TEST_F(FileTest, ADirectoryOfTheNameIsNotReplaced) {
  ASSERT_EQ(mkdir(path("plot.png").c_str(), 0700), 0);
  metafl("png");
  setfil(path("plot.png").c_str());
  CaptureStdout();
  velini();
  EXPECT_NE(GetCapturedStdout().find("Warning  36: File error"), std::string::npos);
  EXPECT_EQ(qqgglb()->core.level, 0);
  EXPECT_EQ(entries(dir), std::vector<std::string>{"plot.png"});
}

TEST_F(FileTest, ExistingFileIsReplacedOnlyAtVelfin) {
  const std::string target = path("plot.png");
  std::ofstream(target) << "old plot";
  metafl("png");
  setfil(target.c_str());
  velini();
  draw_test_plot();
  EXPECT_EQ(slurp(target), "old plot");
  // The picture so far is written to a file without a name, or where the
  // file system has none, under a name that says what it is.
  const std::vector<std::string> names = entries(dir);
  if (unnamed_files_work(dir)) {
    EXPECT_EQ(names, std::vector<std::string>{"plot.png"});
  } else {
    ASSERT_EQ(names.size(), 2u);
    // The order of a directory's entries is not fixed, so the temporary file is whichever of the
    // two is not the target.
    const std::string temp = names[0] == "plot.png" ? names[1] : names[0];
    EXPECT_EQ(temp.rfind("plot.png.unfinished-", 0), 0u) << temp;
  }
  qqgglb()->core.msg_unit = 0;
  velfin();
  EXPECT_EQ(read_png(target).width, 853);
  EXPECT_EQ(entries(dir), std::vector<std::string>{"plot.png"});
}

TEST_F(FileTest, KilledBeforeVelfinLeavesNoFileOfThePlotsName) {
  const std::string target = path("plot.png");
  // The plot runs in a child so that the signal ends that process and not the test program.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    metafl("png");
    setfil(target.c_str());
    velini();
    draw_test_plot();
    // SIGKILL cannot be caught, so no cleanup of the library runs. A file without a name
    // disappears with its last descriptor, while a named temporary one stays, but never under the
    // plot's name.
    raise(SIGKILL);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(exists(target));
  if (unnamed_files_work(dir)) {
    EXPECT_TRUE(entries(dir).empty());
  } else {
    for (const std::string& name : entries(dir)) EXPECT_EQ(name.rfind("plot.png.unfinished-", 0), 0u);
  }
}

// A thread that ends in the middle of its plot, with the thread registry on,
// gives its record back: its unfinished files go with it, and so does the
// memory of their pages.
TEST_F(FileTest, ThreadEndingBeforeVelfinLeavesNoFileBehind) {
  ASSERT_EQ(thrini(2), 0);
  for (const char* device : {"pdf", "png"}) {
    const std::string target = path(std::string("plot.") + device);
    // The thread returns at level 1 without velfin. join waits for its end, so the directory is
    // looked at only after the record has been given back.
    std::thread([&] {
      metafl(device);
      setfil(target.c_str());
      velini();
      draw_test_plot();
    }).join();
    EXPECT_TRUE(entries(dir).empty()) << device;
  }
  thrfin();
}

TEST_F(FileTest, TemporaryNameIsNeverFollowedThroughASymbolicLink) {
  // Whatever lies beside the target, the plot file is a new file of its own.
  const std::string victim = path("victim");
  std::ofstream(victim) << "keep";
  // The link stands at the target's name and points to the victim; opening that name for writing
  // would follow it and overwrite the victim's text.
  ASSERT_EQ(symlink(victim.c_str(), path("plot.ppm").c_str()), 0);
  metafl("ppm");
  setfil(path("plot.ppm").c_str());
  velini();
  qqgglb()->core.msg_unit = 0;
  velfin();
  EXPECT_EQ(slurp(victim), "keep");
  EXPECT_EQ(read_ppm(path("plot.ppm")).width, 853);  // the link itself was replaced
}

TEST_F(FileTest, SetfilChecksItsLevelAndName) {
  CaptureStdout();
  setfil("");
  setfil(std::string(300, 'a').c_str());
  const std::string padded = path("named.ppm") + "   ";
  // This entry point takes the length separately, and the three trailing blanks are not part of
  // the name: the file found at the end is "named.ppm". That also shows that the refused late call
  // changed nothing.
  setfil_(padded.c_str(), padded.size());
  EXPECT_EQ(GetCapturedStdout(),
            " <<<< Warning  37: Incorrect filename in setfil!   ()\n"
            " <<<< Warning  37: Incorrect filename in setfil!   (" + std::string(300, 'a') + ")\n");
  metafl("ppm");
  velini();
  CaptureStdout();
  setfil(path("late.ppm").c_str());
  EXPECT_EQ(GetCapturedStdout(), " <<<< Warning   3: Incorrect level in setfil!   (   1)\n");
  qqgglb()->core.msg_unit = 0;
  velfin();
  EXPECT_EQ(entries(dir), std::vector<std::string>{"named.ppm"});
}

TEST_F(FileTest, FormatsWithoutAWriterWarnAndWriteNothing) {
  ASSERT_EQ(chdir(dir.c_str()), 0);
  for (const char* device : {"cgm", "hpgl", "wmf", "imag", "java"}) {
    SCOPED_TRACE(device);
    metafl(device);
    CaptureStdout();
    velini();
    EXPECT_EQ(GetCapturedStdout(), " <<<< Warning 155: File format not available in velini!   (" +
                                       std::string(qqgglb()->core.file_format_name) + ")\n");
    // Unlike a file that cannot be created, a format without a writer still brings the library to
    // level 1, so velfin is needed before the next device can be set.
    EXPECT_EQ(qqgglb()->core.level, 1);
    qqgglb()->core.msg_unit = 0;
    velfin();
    // The unit was set to 0 to silence velfin and outlasts it; it goes back to 6 so that the next
    // round's warning reaches the captured output.
    qqgglb()->core.msg_unit = 6;
  }
  EXPECT_TRUE(entries(dir).empty());
}

TEST_F(FileTest, SurfaceThatCannotBeHadWarnsAndLeavesNoFile) {
  metafl("png");
  setfil(path("huge.png").c_str());
  // 70000 x 70000 is 4.9 billion pixels, more than a 32-bit count holds and about 19.6 GB at four
  // bytes a pixel.
  window(0, 0, 70000, 70000);
  CaptureStdout();
  velini();
  EXPECT_EQ(GetCapturedStdout(), " <<<< Warning  53: Not enough memory in velini!\n");
  EXPECT_EQ(qqgglb()->core.level, 0);
  EXPECT_TRUE(entries(dir).empty());
}

TEST_F(FileTest, FileThatCannotTakeItsNameAtVelfinWarnsAndLeavesNothingBehind) {
  metafl("ppm");
  setfil(path("plot.ppm").c_str());
  velini();
  ASSERT_EQ(mkdir(path("plot.ppm").c_str(), 0700), 0);  // the name is taken meanwhile
  MsgCapture out;
  qqgglb()->core.msg_stream = out.stream();
  qqgglb()->core.protocol_mode = 0;
  velfin();
  // Only the first line is compared, up to and including its newline. If nothing was printed, find
  // gives npos, npos + 1 wraps to 0, and the empty text fails the comparison.
  EXPECT_EQ(out.text().substr(0, out.text().find('\n') + 1),
            " <<<< Warning  36: File error in velfin!   (" + path("plot.ppm") + ")\n");
  // The one entry left is the directory made above; the picture written so far is gone.
  EXPECT_EQ(entries(dir), std::vector<std::string>{"plot.ppm"});
}
