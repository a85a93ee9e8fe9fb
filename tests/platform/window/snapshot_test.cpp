// Snapshots: the client area as a PNG, on request and on the first wait.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/detail/objects.h"
#include "support/png_picture.h"
#include "tests/platform/window/window_fixture.h"

namespace velmor::win::testing {
namespace {

// Checks snapshots by a round trip: pixels are set directly in a window's surface, a PNG is
// written by request or by a blocking wait, and the file is read back and compared. The fixture
// gives the process its own temporary directory and removes it afterwards. Tests of the automatic
// kind must set VELMOR_SNAPSHOT before the wait that should write.
class WinSnapshotTest : public WinLayerTest {
 protected:
  void SetUp() override {
    WinLayerTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("velmor_snap_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The variable belongs to the whole process; left set, waits in later tests would write files
    // too.
    unsetenv("VELMOR_SNAPSHOT");
    std::filesystem::remove_all(dir_);
    WinLayerTest::TearDown();
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(WinSnapshotTest, WrittenPictureHasTheClientSizeAndPixels) {
  HWND hwnd = make_window(7, 5);
  detail::SurfacePtr surface = detail::window_surface(hwnd);
  surface->at(0, 0) = 0xFF0000u;
  surface->at(6, 0) = 0x00FF00u;
  // Distinct colours at three corners and one inner pixel would reveal swapped channels or a
  // mirrored picture.
  surface->at(6, 4) = 0x0000FFu;
  surface->at(3, 2) = 0x123456u;
  ASSERT_TRUE(desktop::write_snapshot(hwnd, path("shot.png").c_str()));
  Picture picture;
  ASSERT_TRUE(read_png(path("shot.png"), picture));
  EXPECT_EQ(picture.width, 7);
  EXPECT_EQ(picture.height, 5);
  EXPECT_EQ(picture.pixels, surface->pixels);
  EXPECT_FALSE(desktop::write_snapshot(hwnd, path("missing/dir/shot.png").c_str()));
}

TEST_F(WinSnapshotTest, EachWaitWithANewCurrentWindowWritesTheNextNumberedFile) {
  setenv("VELMOR_SNAPSHOT", path("plot.png").c_str(), 1);
  HWND first = make_window(10, 6);
  detail::window_surface(first)->at(1, 1) = 0xABCDEFu;
  MSG msg;
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);  // blocks: the snapshot is taken
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);  // same window: no second file
  HWND second = make_window(4, 3);
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
  DestroyWindow(second);
  DestroyWindow(first);
  // Both earlier windows are gone, yet the numbering goes on with 3 instead of overwriting the
  // first file.
  HWND third = make_window(2, 2);
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
  (void)third;

  Picture picture;
  ASSERT_TRUE(read_png(path("plot.png"), picture));
  EXPECT_EQ(picture.width, 10);
  EXPECT_EQ(picture.at(1, 1), 0xABCDEFu);
  ASSERT_TRUE(read_png(path("plot-2.png"), picture));
  EXPECT_EQ(picture.width, 4);
  ASSERT_TRUE(read_png(path("plot-3.png"), picture));
  EXPECT_EQ(picture.width, 2);
  // Four waits but three files, since the second wait saw the same window as the first.
  EXPECT_FALSE(std::filesystem::exists(path("plot-4.png")));
}

TEST_F(WinSnapshotTest, AWaitWithMessagesToDeliverTakesNoSnapshot) {
  setenv("VELMOR_SNAPSHOT", path("plot.png").c_str(), 1);
  HWND hwnd = make_window(10, 6);
  PostMessageA(hwnd, WM_CHAR, 'a', 0);
  MSG msg;
  // The queued character lets the call return without blocking, so no picture is taken.
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
  EXPECT_FALSE(std::filesystem::exists(path("plot.png")));
}

}  // namespace
}  // namespace velmor::win::testing
