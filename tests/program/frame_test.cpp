// The test program's millisecond wait and a whole run off-screen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "program/cekejms.h"

TEST(Cekejms, WaitsAtLeastTheGivenTime) {
  for (int n : {0, -5}) cekejms(&n);
  cekejms(nullptr);
  const int n = 30;
  const auto start = std::chrono::steady_clock::now();
  cekejms(&n);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), 30);
}

TEST(TestPlot, RunsOffScreenAndEndsWithTheProtocol) {
  const std::string command =
      "VELMOR_DISPLAY=headless " + std::string(VELMOR_TEST_BIN_DIR) + "/velmor-testplot 2>/dev/null";
  std::FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int status = pclose(p);
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;

  const std::string rule = " <" + std::string(66, '<');
  EXPECT_NE(out.find("END OF VELMOR / VERSION 10.0"), std::string::npos) << out;
  // No call is wrong: no numbered warning. A text that the window font
  // draws past the page's edge is reported and counted, so the protocol
  // counts as many warnings as there are report lines.
  int reports = 0;
  const std::string warning = "<<<< Warning";
  for (std::size_t at = out.find(warning); at != std::string::npos;
       at = out.find(warning, at + 1)) {
    EXPECT_EQ(out.compare(at + warning.size(), 1, ":"), 0) << out.substr(at, 60);
    ++reports;
  }
  const std::size_t count = out.find("Warnings: ");
  ASSERT_NE(count, std::string::npos) << out;
  EXPECT_EQ(std::atoi(out.c_str() + count + 10), reports) << out;
  EXPECT_NE(out.find("Fileformat: XWIN"), std::string::npos) << out;
  EXPECT_NE(out.find(" <<  Metafile: " + std::string(48, ' ') + "  <<"), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.size() - rule.size() - 2), rule + "\n\n") << out;
}
