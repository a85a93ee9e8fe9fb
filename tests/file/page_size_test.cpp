// The page size and the picture size chosen before velini: a raster file of
// the size winsiz gives, a vector page of the page's size at 0.1 mm a plot
// unit, and the page filling the picture.
#include <regex>

#include "file/file_fixture.h"

namespace {

// Width and height in points of an SVG file's page.
std::pair<double, double> svg_size(const std::string& text) {
  std::smatch m;
  const std::regex size(R"re(<svg[^>]*width="([0-9.]+)(pt)?"[^>]*height="([0-9.]+)(pt)?")re");
  if (!std::regex_search(text, m, size)) return {0.0, 0.0};
  return {std::stod(m[1]), std::stod(m[3])};
}

}  // namespace

TEST_F(FileTest, WinsizSetsTheRasterPictureAndThePageFillsIt) {
  metafl("png");
  scrmod("reverse");
  setfil(path("p.png").c_str());
  page(1000, 1000);
  winsiz(400, 300);
  velini();
  const VelState* s = qqgglb();
  ASSERT_EQ(s->core.level, 1);
  EXPECT_EQ(s->core.nxpage, 1000);
  EXPECT_STREQ(s->core.page_format_name, "USER");
  // The whole page fits the shorter side; no limit to the default page's
  // scale shrinks it further.
  EXPECT_DOUBLE_EQ(s->core.device_scale, 299.0 / 1000.0);
  line(0, 999, 999, 999);
  velfin();
  const Picture p = read_png(path("p.png"));
  ASSERT_EQ(p.width, 400);
  ASSERT_EQ(p.height, 300);
  EXPECT_NE(p.at(150, 299), 0xFFFFFFu);
}

TEST_F(FileTest, PageSetsTheVectorPaper) {
  metafl("svg");
  setfil(path("p.svg").c_str());
  page(2000, 1000);
  velini();
  velfin();
  const auto [w, h] = svg_size(slurp(path("p.svg")));
  EXPECT_NEAR(w, 2000 * 72.0 / 254.0, 0.01);
  EXPECT_NEAR(h, 1000 * 72.0 / 254.0, 0.01);
}

TEST_F(FileTest, BadPageAndPictureSizesChangeNothing) {
  testing::internal::CaptureStdout();
  page(99, 1000);
  page(1000, 100001);
  winsiz(0, 300);
  winsiz(300, -5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            " <<<< Warning   2: Incorrect parameter in page!   (  99)\n"
            " <<<< Warning   2: Incorrect parameter in page!   (100001)\n"
            " <<<< Warning   2: Incorrect parameter in winsiz!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in winsiz!   (  -5)\n");
  const VelState* s = qqgglb();
  EXPECT_EQ(s->core.page_width, 2969.0);
  EXPECT_EQ(s->core.win_mode, 0);
}

TEST_F(FileTest, WinsizAfterWindowKeepsThePosition) {
  window(50, 60, 800, 600);
  winsiz(320, 240);
  const CoreState& c = qqgglb()->core;
  EXPECT_EQ(c.win_mode, 1);
  EXPECT_EQ(c.window_args[0], 50);
  EXPECT_EQ(c.window_args[2], 320);
  EXPECT_EQ(c.window_args[3], 240);
}
