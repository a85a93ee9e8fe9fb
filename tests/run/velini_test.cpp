// Initialisation, its defaults, termination and the level rules between them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "lib/core/level.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/run/run.h"
#include "support/msg_capture.h"
#include "support/test_plot_sequence.h"
#include "velmor.h"

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Empty lines are kept, but the newline at the end of the text adds none: "a\n\nb\n" gives three
// lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One blank and 67 signs: one from the literal and 66 appended.
const std::string kRule = " <" + std::string(66, '<');

}  // namespace

TEST(Velini, WithoutDeviceTakesTheDefaultDeviceAndDefaults) {
  CaptureStdout();
  velini();
  // The default format has no writer: the plot goes on without a file.
  EXPECT_EQ(GetCapturedStdout(),
            " <<<< Warning 155: File format not available in velini!   (GKSL)\n");
  // The comparison above was with the whole output, so the missing writer is the one thing velini
  // reports before these defaults are read.
  const VelState* s = qqgglb();
  ASSERT_NE(s, nullptr);
  const CoreState& c = s->core;
  EXPECT_EQ(c.level, 1);
  EXPECT_EQ(c.device, 201);
  EXPECT_STREQ(c.file_format_name, "GKSL");
  EXPECT_EQ(c.nxpage, 2969);
  EXPECT_EQ(c.nypage, 2099);
  EXPECT_EQ(c.win_w, 853);
  EXPECT_EQ(c.win_h, 603);
  EXPECT_EQ(s->axes.axis_len[0], 1980);
  EXPECT_EQ(s->axes.axis_len[1], 1400);
  // Equal margins left and right: 2969 - 1980 leaves 989, and half of that is 494 in whole
  // numbers.
  EXPECT_EQ(s->axes.axis_pos_x, 494);
  EXPECT_EQ(s->axes.axis_pos_y, 1799);
  // The clipping limits equal the page size, so by default the whole page can be drawn on.
  EXPECT_EQ(s->draw.clip_xmax, 2969);
  EXPECT_EQ(s->draw.clip_ymax, 2099);
  EXPECT_EQ(s->draw.symbol_height, 36);
  EXPECT_EQ(s->draw.frmclr, -1);
  EXPECT_EQ(c.finish_delay, 10000);
  EXPECT_EQ(c.protocol_mode, 1);
  // Unit 6 prints messages; other tests here set 0 to count them without printing.
  EXPECT_EQ(c.msg_unit, 6);
  EXPECT_EQ(c.screen_mode, 0);
  EXPECT_EQ(c.screen_mode_prev, 0);
  EXPECT_EQ(c.callback_language, 1);
}

TEST(Velini, AutoScreenModeIsWhiteOnlyForPageDevicesAndNoreverseIsBlack) {
  // With "auto" the device decides: 2 for pdf and svg, 0 for gksl. The last row repeats pdf with
  // "norev" to show that an explicit mode wins over the device.
  const struct {
    const char* device;
    const char* mode;
    int screen_mode;
  } cases[] = {{"pdf", "auto", 2}, {"svg", "auto", 2}, {"gksl", "auto", 0}, {"pdf", "norev", 0}};
  // The files go to a scratch directory, not into the one the test runs in.
  char dir[] = "/tmp/velmor-velini-XXXXXX";
  // mkdtemp writes the final name over the X's, so dir has to be a writable array and not a
  // pointer to a literal.
  ASSERT_NE(mkdtemp(dir), nullptr);
  for (const auto& c : cases) {
    const std::string file = std::string(dir) + "/plot." + c.device;
    metafl(c.device);
    scrmod(c.mode);
    setfil(file.c_str());
    velini();
    EXPECT_EQ(qqgglb()->core.screen_mode, c.screen_mode) << c.device << " " << c.mode;
    // Keeps the protocol of each velfin out of the test's output.
    qqgglb()->core.msg_unit = 0;
    velfin();
    // The result is ignored on purpose, since gksl has no writer and leaves no file to remove.
    std::remove(file.c_str());
  }
  // rmdir succeeds on an empty directory alone, so this also checks that no plot left a second
  // file behind.
  EXPECT_EQ(rmdir(dir), 0);
}

TEST(Velini, SettingBeforeVeliniIsStoredThenReset) {
  CaptureStdout();
  hsymbl(24);
  // The number in brackets is the current level. The setter warns and still stores its value, as
  // the next check shows.
  EXPECT_EQ(GetCapturedStdout(), " <<<< Warning   3: Incorrect level in hsymbl!   (   0)\n");
  VelState* s = qqgglb();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->draw.symbol_height, 24);
  velini();
  // The same pointer is read before and after velini, which resets the record in place.
  EXPECT_EQ(s->draw.symbol_height, 36);
  EXPECT_EQ(s->core.warning_count, 1);  // only the default format's missing writer
}

TEST(Velini, SecondVeliniOnlyWarns) {
  velini();
  VelState* s = qqgglb();
  // Differs from the default of 36, so a second velini that reset the settings would be noticed.
  s->draw.symbol_height = 50;
  CaptureStdout();
  velini();
  EXPECT_EQ(GetCapturedStdout(), " <<<< Warning   3: Incorrect level in velini!   (   1)\n");
  EXPECT_EQ(s->core.level, 1);
  EXPECT_EQ(s->draw.symbol_height, 50);
  EXPECT_EQ(s->core.warning_count, 2);  // the default format's missing writer and the level
}

TEST(Velfin, WithoutVeliniOrTwiceOnlyWarns) {
  CaptureStdout();
  velfin();
  EXPECT_EQ(GetCapturedStdout(), " <<<< Warning   3: Incorrect level in velfin!   (   0)\n");

  velini();
  // Switches the protocol off, so that velfin ends the plot without printing its box.
  qqgglb()->core.protocol_mode = 0;
  velfin();
  EXPECT_EQ(qqgglb()->core.level, 0);
  EXPECT_EQ(qqgglb()->core.finished, 1);
  CaptureStdout();
  velfin();
  // The first velfin brought the level back to 0, so the second gets the same message as one
  // without velini.
  EXPECT_EQ(GetCapturedStdout(), " <<<< Warning   3: Incorrect level in velfin!   (   0)\n");
}

TEST(Velfin, ProtocolBoxLineByLine) {
  velini();
  VelState* s = qqgglb();
  MsgCapture out;
  // Diverted after velini, so the warning about the default format is counted but does not appear
  // in the captured text.
  s->core.msg_stream = out.stream();
  s->core.msg_unit = 0;
  metafl("xwin");  // wrong level: counted, not printed
  s->core.msg_unit = 6;
  // A value set by hand, to show that the box prints this counter.
  s->draw.vector_count = 4711;
  velfin();

  const std::vector<std::string> lines = lines_of(out.text());
  // A blank line, the rule, title, date, counts and metafile lines, then the rule and a blank line
  // again.
  ASSERT_EQ(lines.size(), 8u) << out.text();
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], kRule);
  EXPECT_EQ(lines[2], " <<" + std::string(16, ' ') + "END OF VELMOR / VERSION 10.0 " + std::string(17, ' ') + "<<");
  // Date and time change from run to run, so this line is matched by its form and not by its text.
  EXPECT_TRUE(std::regex_match(
      lines[3], std::regex(R"( <<  Date    : \d\d\.\d\d\.\d{4}  Time    : \d\d:\d\d:\d\d  Pageformat: DA4L  <<)")))
      << lines[3];
  EXPECT_EQ(lines[4], " <<  Vectors : 4711        Warnings: 2         Fileformat: GKSL  <<");
  // The two warnings are the missing writer in velini and the metafl call that was not printed.
  EXPECT_EQ(lines[5], " <<  Metafile: " + std::string(48, ' ') + "  <<");
  EXPECT_EQ(lines[6], kRule);
  EXPECT_EQ(lines[7], "");
}

TEST(Velfin, ProtocolFileLinesByMode) {
  velini();
  VelState* s = qqgglb();
  // At 60 characters the name is longer than its field, so the expected line shows it cut to 48.
  std::snprintf(s->core.plot_file_name, sizeof s->core.plot_file_name, "%s",
                (std::string(60, 'p')).c_str());
  std::snprintf(s->core.errfil_name, sizeof s->core.errfil_name, "velmor.err");
  const std::string metafile = " <<  Metafile: " + std::string(48, 'p') + "  <<";
  const std::string empty_metafile = " <<  Metafile:" + std::string(49, ' ') + "  <<";
  // The name takes 10 of the 48 columns, and 38 blanks fill the rest.
  const std::string errfile = " <<  Err-file: velmor.err" + std::string(38, ' ') + "  <<";
  const struct {
    int mode;
    std::vector<std::string> file_lines;
  } cases[] = {
      {0, {empty_metafile}}, {1, {metafile}}, {10, {errfile}}, {11, {metafile, errfile}},
  };
  // The ones digit of the mode asks for the metafile name and the tens digit for the error file:
  // 11 prints both lines. Mode 0 still prints a metafile line, with the name left blank.
  for (const auto& c : cases) {
    MsgCapture out;
    s->core.msg_stream = out.stream();
    dprcol(s, c.mode);
    const std::vector<std::string> lines = lines_of(out.text());
    // Seven lines are common to every mode; the file lines come after the first five of them.
    ASSERT_EQ(lines.size(), 7u + c.file_lines.size()) << c.mode;
    for (std::size_t i = 0; i < c.file_lines.size(); ++i) {
      EXPECT_EQ(lines[5 + i], c.file_lines[i]) << c.mode;
    }
  }
  MsgCapture silent;
  s->core.msg_stream = silent.stream();
  s->core.protocol_mode = 0;
  // Mode 0 printed a box in the loop above, so the silence here comes from protocol_mode and not
  // from the argument.
  dprcol(s, 0);
  EXPECT_EQ(silent.text(), "");
}

// The window device runs off-screen in tests.
TEST(Velini, WindowOfTheTestProgram) {
  test_plot::page_settings();
  velini();
  const VelState* s = qqgglb();
  ASSERT_EQ(s->core.level, 1);
  EXPECT_EQ(s->core.device, 72);
  EXPECT_EQ(s->core.win_slot, 1);
  EXPECT_EQ(s->core.screen_mode, 2);
  // The window is 800 pixels wide, which makes 799 steps from the first pixel to the last, spread
  // over 2969 page units.
  EXPECT_DOUBLE_EQ(s->core.device_scale, 799.0 / 2969.0);
  // The window in slot 1 has its scale and page size at index 0.
  EXPECT_DOUBLE_EQ(s->core.win_scales[0], 799.0 / 2969.0);
  EXPECT_EQ(s->core.win_pages[0][0], 2969);
}

TEST(Erase, ClearsWithTheBackgroundAndKeepsTheCurrentColour) {
  test_plot::page_settings();
  velini();
  VelState* s = qqgglb();
  ASSERT_EQ(s->core.level, 1);
  // The lowest byte is red, the next green, the third blue: FF, 80 and 00 give the RGB(255, 128,
  // 0) expected below.
  const int orange = 0x010080FF;
  qqsclr(s, orange);
  erase();
  EXPECT_EQ(s->draw.current_colour, orange);
  // The colour is kept twice, in the record and in the window's drawing state; erase has to put
  // back both.
  EXPECT_EQ(s->window.win_state->data->colour, velmor::win::RGB(255, 128, 0));

  // A second plot on a different background is erased by velini, which
  // leaves the foreground current.
  s->core.protocol_mode = 0;
  s->core.finish_mode = 3;  // close without waiting
  velfin();
  // Set between the plots, at level 0, so that the next velini picks it up.
  scrmod("erase");
  velini();
  // The foreground check below is meant for colour depths above 8, so the test stops here on any
  // other.
  ASSERT_GT(s->core.color_depth, 8);
  EXPECT_EQ(s->draw.current_colour, s->draw.fore_colour);
}

TEST(Velini, SecondPlotKeepsTheLevelZeroSettings) {
  test_plot::page_settings();
  velini();
  VelState* s = qqgglb();
  s->core.protocol_mode = 0;
  s->core.finish_mode = 3;  // close without waiting
  // This and dot() change plot settings away from their defaults, so that the second velini has
  // something to reset.
  s->draw.frmclr = 5;
  dot();
  velfin();
  ASSERT_EQ(s->core.level, 0);

  velini();
  ASSERT_EQ(s->core.level, 1);
  // Device, format, screen mode and window size were chosen at level 0 and last into the next
  // plot. The finish mode, frame and line pattern checked after them belong to one plot and start
  // anew.
  EXPECT_EQ(s->core.device, 72);
  EXPECT_STREQ(s->core.file_format_name, "XWIN");
  EXPECT_EQ(s->core.scrmod, 2);
  EXPECT_EQ(s->core.x11mod, 1);
  EXPECT_EQ(s->core.win_mode, 1);
  EXPECT_EQ(s->core.window_args[2], 800);
  EXPECT_EQ(s->core.finish_mode, 0);
  EXPECT_EQ(s->draw.frmclr, -1);
  EXPECT_EQ(s->draw.pattern_len, 1);
  EXPECT_EQ(s->draw.line_type, 0);
  EXPECT_DOUBLE_EQ(s->core.device_scale, 799.0 / 2969.0);
  // velfin had set this to 1; the new plot clears it.
  EXPECT_EQ(s->core.finished, 0);
}

TEST(Velfin, ErrorFileTakesTheWarningsAndTheProtocolAndIsClosed) {
  char path[] = "/tmp/velmor-errfil-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  // mkstemp is used for a unique name; the descriptor is closed because the library opens the file
  // by itself.
  close(fd);
  // Comes before the error file is set up, so the warning about the default format does not land
  // in that file.
  velini();
  VelState* s = qqgglb();
  CoreState& c = s->core;
  c.errdev_mode = 2;  // append to a named file
  c.errfil_named = 1;
  std::snprintf(c.errfil_name, sizeof c.errfil_name, "%s", path);
  c.protocol_mode = 2;
  erase();
  // The bad parameter gives the first message since the file was named, and the file is open after
  // it.
  window(-1, 0, 10, 10);
  ASSERT_EQ(c.errfil_open, 1);
  EXPECT_NE(c.msg_stream, stdout);
  velfin();
  // The file is closed and no stream is left pointing at it.
  EXPECT_EQ(c.errfil_open, 0);
  EXPECT_EQ(c.msg_stream, stdout);
  EXPECT_EQ(c.err_stream, stdout);

  std::FILE* f = std::fopen(path, "r");
  ASSERT_NE(f, nullptr);
  std::string text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  std::remove(path);
  const std::vector<std::string> lines = lines_of(text);
  // One warning and the eight lines of the protocol, so each protocol line stands one place later
  // than in the box test.
  ASSERT_EQ(lines.size(), 9u) << text;
  EXPECT_EQ(lines[0], " <<<< Warning   2: Incorrect parameter in window!   (  -1)");
  // The count includes the warning from velini, although the file holds just the one from window.
  EXPECT_EQ(lines[5], " <<  Vectors : 0           Warnings: 2         Fileformat: GKSL  <<");
  // With protocol mode 2 the error file's name stands where the metafile line would be.
  EXPECT_TRUE(lines[6].starts_with(" <<  Err-file: /tmp/velmor-errfil-")) << lines[6];
}
