// A scratch directory for plot files, the test plot drawn through the plain
// entry points, and the decoding of the files it writes.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "platform/desktop.h"
#include "velmor.h"

namespace win = velmor::win;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  std::uint32_t at(int x, int y) const {
    const std::uint8_t* p = &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
};

Picture read_png(const std::string& path);
Picture read_ppm(const std::string& path);
Picture read_bmp(const std::string& path);
Picture read_tiff(const std::string& path);
Picture read_gif(const std::string& path);

// The window's client pixels, read from its drawing surface.
Picture window_pixels(VelState* s, int w, int h);

inline bool exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Names of the entries of a directory.
std::vector<std::string> entries(const std::string& dir);

// Whether the file system of dir makes files without a name (O_TMPFILE).
inline bool unnamed_files_work(const std::string& dir) {
  const int fd = open(dir.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// The plot of the test program: axis system with names in a window font,
// symbols, a curve in an RGB colour, line segments, a text and a legend.
void draw_test_plot();

// The test program's level-0 settings with the given device.
inline void test_plot_settings(const char* device) {
  metafl(device);
  scrmod("reverse");
  x11mod("nostore");
  window(50, 50, 800, 600);
}

// A plot drawn by draw into the file of the given device, its protocol box
// left out.
void plot_into(const char* device, const std::string& file, void (*draw)() = draw_test_plot);

class FileTest : public ::testing::Test {
 protected:
  std::string dir;

  void SetUp() override {
    char name[] = "/tmp/velmor-file-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir = name;
    ASSERT_TRUE(win::desktop::configure_offscreen(1920, 1080, 32));
  }

  void TearDown() override {
    VelState* s = qqgglb();
    if (s != nullptr && s->core.level != 0) {
      s->core.msg_unit = 0;
      velfin();
    }
    std::string command = "rm -rf '" + dir + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  std::string path(const std::string& name) const { return dir + "/" + name; }
};
