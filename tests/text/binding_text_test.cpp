// The by-reference entry points of texts and fonts read their texts only as
// far as the hidden lengths (and the buffers) allow.
#include <gtest/gtest.h>

#include <string>

#include "text_fixture.h"

TEST_F(TextWindowTest, ByReferenceTextsAreCutToTheirLengthAndBuffer) {
  const char keywords[] = "iso2utf8";  // not terminated after each keyword
  chacod_(keywords, 4);
  EXPECT_EQ(s->text.chacod, kCodingIso2);
  chacod_(keywords + 4, 4);
  EXPECT_EQ(s->text.chacod, kCodingUtf8);

  const int h = 30, a = 0;
  const double spacing = 2.5;
  height_(&h);
  angle_(&a);
  linesp_(&spacing);
  EXPECT_EQ(s->text.height, 30);
  EXPECT_EQ(s->text.linesp, 2.5);

  // A font name of 100 characters arrives as 80, of which 79 are kept.
  const std::string name = "Arial" + std::string(95, 'x');
  winfnt_(name.c_str(), name.size());
  ASSERT_EQ(s->text.font_kind, kFontWindow) << msgs.text();
  EXPECT_EQ(std::string(s->text.win_font_name), name.substr(0, 79));
  EXPECT_STREQ(font()->request.lfFaceName, "Arial");

  // Only the given length of a text is drawn.
  const char text[] = "HHHHxxxx";
  const int x = 500, y = 500;
  messag_(text, &x, &y, 4);
  EXPECT_NEAR(s->text.text_pen_x, 500 + 4 * (table_width('H') + 3.0), 1e-9);
  EXPECT_GT(ink(), 0);
  EXPECT_EQ(msgs.text(), "");
}
