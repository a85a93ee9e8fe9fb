// The settings of how a plot ends and where its messages go: finmod, finkey,
// findly, msgmod, prtmod, errout and errnam.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "support/comma_locale.h"
#include "velmor.h"

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// Asks for the record again on each call, so a check made after velini or velfin reads the values
// of that moment.
const CoreState& core() { return qqgglb()->core; }

// Leaves the plot at level 1, where finmod, msgmod and the like belong. metafl has to come before
// velini, as after it the call is a level error.
void start_window_plot() {
  metafl("xwin");
  window(10, 10, 200, 150);
  velini();
}

// The process id keeps test programs that run side by side apart. The function creates nothing; it
// just builds the name.
std::string temp_path(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (name + std::to_string(getpid()))).string();
}

// The output of a plot whose messages should go to the error file at path:
// two bad heights and the protocol.
std::string messages_for_error_file(const std::string& path) {
  // The target is named before velini and the protocol is sent there after it, so velini must
  // leave the errout and errnam settings alone.
  errout("file");
  errnam(path.c_str());
  start_window_plot();
  prtmod("file");
  // Capture starts after velini, so the result holds just what the two heights and velfin print.
  // An empty result means that the error file took everything.
  CaptureStdout();
  height(-5);
  height(-6);
  velfin();
  return GetCapturedStdout();
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A file that cannot be opened gives an empty string, which then fails the caller's search for a
// message.
std::string file_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(FinishSettings, KeywordsChooseTheWaitAndBadValuesChangeNothing) {
  start_window_plot();
  struct Case {
    const char* mode;
    int finish_mode;
  } cases[] = {{"button", 0}, {"KEEP", 1}, {"nowait", 2}, {"Close", 3}, {"delay", 4}, {"keys", 5}};
  // "KEEP" and "Close" show that the case of the letters does not matter. The last row leaves mode
  // 5 set, which the bad values below must not change.
  for (const Case& c : cases) {
    finmod(c.mode);
    EXPECT_EQ(core().finish_mode, c.finish_mode) << c.mode;
  }
  finkey("esc");
  EXPECT_EQ(core().finish_keys, 2);
  findly(3);
  // The argument is in seconds and the stored value in milliseconds: 3 becomes 3000.
  EXPECT_EQ(core().finish_delay, 3000);

  CaptureStdout();
  finmod("soon");
  finkey("space");
  findly(-1);
  // Refused like -1, but at the upper end; the delay of 3000 must survive both.
  findly(214749);
  const std::string out = GetCapturedStdout();
  EXPECT_NE(out.find("(soon)"), std::string::npos) << out;
  EXPECT_NE(out.find("(space)"), std::string::npos) << out;
  EXPECT_NE(out.find("-1"), std::string::npos) << out;
  EXPECT_EQ(core().finish_mode, 5);
  EXPECT_EQ(core().finish_keys, 2);
  EXPECT_EQ(core().finish_delay, 3000);
  // Without this the mode would still be "keys", and velfin would wait for a key.
  finmod("close");
  velfin();
}

TEST(FinishSettings, AreSettingsOfAPlotThatVeliniResets) {
  CaptureStdout();
  finmod("nowait");  // before velini: a level error
  const std::string out = GetCapturedStdout();
  EXPECT_NE(out.find("Warning"), std::string::npos) << out;
  start_window_plot();
  // 0 is the mode of "button", so velini has dropped whatever the early call left behind.
  EXPECT_EQ(core().finish_mode, 0);
  finmod("nowait");
  velfin();
  // Back at level 0 at once, with the window kept: the next plot starts.
  EXPECT_EQ(core().level, 0);
  start_window_plot();
  EXPECT_EQ(core().finish_mode, 0);
  finmod("close");
  velfin();
}

TEST(MessageSettings, WarningsOffAreCountedButNotPrinted) {
  metafl("png");
  setfil((std::filesystem::temp_directory_path() / ("msgmod" + std::to_string(getpid()) + ".png"))
             .c_str());
  velini();
  msgmod("off");
  CaptureStdout();
  height(-5);  // a bad value: warning 2
  velfin();
  EXPECT_EQ(GetCapturedStdout(), "") << "neither the warning nor the protocol is printed";
  // The bad height is the one warning: unlike the default format, png gives none in velini.
  EXPECT_EQ(core().warning_count, 1);
  std::filesystem::remove(qqgglb()->file.setfil_name);
}

TEST(MessageSettings, TheProtocolOffLeavesTheWarnings) {
  start_window_plot();
  prtmod("off");
  CaptureStdout();
  height(-5);
  velfin();
  const std::string out = GetCapturedStdout();
  EXPECT_NE(out.find("Warning"), std::string::npos) << out;
  // "Vectors" is a label in the protocol box, so its absence stands for that of the whole box.
  EXPECT_EQ(out.find("Vectors"), std::string::npos) << out;
}

TEST(MessageSettings, TheErrorFileTakesTheWarningsAndTheProtocol) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("velmor_err_" + std::to_string(getpid()) + ".err"))
          .string();
  CaptureStdout();
  // Both bad values are refused with a warning of their own: 2 for the unknown keyword, 37 for the
  // empty name.
  errout("never");
  errnam("");
  const std::string refused = GetCapturedStdout();
  EXPECT_NE(refused.find("Warning   2"), std::string::npos) << refused;
  EXPECT_NE(refused.find("Warning  37"), std::string::npos) << refused;

  EXPECT_EQ(messages_for_error_file(path), "");
  const std::string text = file_text(path);
  // One for each bad height. Numbers are right-aligned in three columns, so this text does not
  // match a warning such as 12 or 37.
  EXPECT_EQ(occurrences(text, "Warning   2"), 2u) << text;
  EXPECT_NE(text.find("Vectors"), std::string::npos) << text;
  std::filesystem::remove(path);
}

TEST(MessageSettings, AnErrorFileThatCannotBeOpenedIsReportedOnceAndTheMessagesStay) {
  // The directory is never made, so opening a file in it must fail. The FIFO exists but has no
  // reader, the second way to fail.
  const std::string path = temp_path("velmor_no_dir_") + "/messages.err";
  const std::string fifo = temp_path("velmor_err_fifo_");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  alarm(60);  // a FIFO nobody reads must not hold the plot
  for (const std::string& target : {path, fifo}) {
    const std::string out = messages_for_error_file(target);
    EXPECT_EQ(occurrences(out, "Warning  36: File error"), 1u) << out;
    EXPECT_NE(out.find("(" + target + ")"), std::string::npos) << out;
    EXPECT_EQ(occurrences(out, "Warning   2"), 2u) << out;
    EXPECT_NE(out.find("Vectors"), std::string::npos) << out;
    // Two bad heights and one file error. The second round gives 3 again because velini starts the
    // count anew.
    EXPECT_EQ(core().warning_count, 3) << target;
  }
  // A pending alarm would otherwise end the process in the middle of a later test.
  alarm(0);
  std::filesystem::remove(fifo);
}

TEST(MessageSettings, AnErrorFileOnAFullDiskIsReportedAtTheEnd) {
  // /dev/full can be opened, but writes to it fail for lack of space, so here the error arises
  // after the open and not in it.
  const std::string out = messages_for_error_file("/dev/full");
  EXPECT_EQ(occurrences(out, "Warning  36: File error"), 1u) << out;
  EXPECT_NE(out.find("(/dev/full)"), std::string::npos) << out;
}

TEST(MessageSettings, AnErrorFileThatIsAFifoWithAReaderTakesTheMessages) {
  const std::string fifo = temp_path("velmor_err_fifo_");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Without O_NONBLOCK this open would wait for a writer, which comes later in this same thread,
  // and the test would hang.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(messages_for_error_file(fifo), "");
  char text[8192];
  // The plot has ended by now, but the pipe keeps what was written until it is read.
  const ssize_t n = read(reader, text, sizeof text);
  ASSERT_GT(n, 0);
  const std::string got(text, static_cast<std::size_t>(n));
  EXPECT_EQ(occurrences(got, "Warning   2"), 2u) << got;
  EXPECT_NE(got.find("Vectors"), std::string::npos) << got;
  close(reader);
  std::filesystem::remove(fifo);
}

TEST(MessageSettings, TheProtocolKeepsItsDecimalPointUnderACommaLocale) {
  // The macro also switches the process to the comma locale, so it must stand before the plot
  // whose output is checked.
  VELMOR_SKIP_WITHOUT_COMMA_LOCALE();
  start_window_plot();
  CaptureStdout();
  velfin();
  const std::string out = GetCapturedStdout();
  EXPECT_NE(out.find("VERSION 10.0"), std::string::npos) << out;
}

TEST(DisplayNotes, NameAnUnreachableDisplayAndAnUnknownChoice) {
  setenv("VELMOR_DISPLAY", "wayland", 1);
  setenv("DISPLAY", ":987", 1);
  unsetenv("VELMOR_SNAPSHOT");
  // These notes go to standard error, not to standard output with the warnings. Capture starts
  // before velini, and the environment is set before that.
  CaptureStderr();
  start_window_plot();
  finmod("close");
  velfin();
  const std::string err = GetCapturedStderr();
  EXPECT_NE(err.find("VELMOR_DISPLAY=\"wayland\" is not a display choice"), std::string::npos) << err;
  EXPECT_NE(err.find("the X display \":987\" cannot be reached; windows are drawn off-screen"),
            std::string::npos)
      << err;
}
