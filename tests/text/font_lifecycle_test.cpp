// Window fonts outside an open window, across velfin and velini, and the
// fonts given back when the window closes.
#include <gtest/gtest.h>

#include <string>

#include "text_fixture.h"

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Ends the plot quietly, so that a following case starts at level 0.
void finish(VelState* s) {
  // The caller's capture is about to go out of scope, so the state must drop its stream first.
  s->core.msg_stream = stdout;
  s->core.msg_unit = 0;
  velfin();
  // Later cases in the same process compare message texts, so output has to be on again.
  s->core.msg_unit = 6;
}

}  // namespace

TEST(WindowFontLifecycle, BeforeVeliniNothingChanges) {
  // No capture stream is set at this point, so the warnings are collected from stdout.
  CaptureStdout();
  winfnt("Arial");
  height(30);
  angle(45);
  EXPECT_EQ(GetCapturedStdout(),
            " <<<< Warning   3: Incorrect level in winfnt!   (   0)\n"
            " <<<< Warning 153: Window fonts cannot be used in winfnt!\n"
            " <<<< Warning   3: Incorrect level in height!   (   0)\n"
            " <<<< Warning   3: Incorrect level in angle!   (   0)\n");
  const VelState* s = qqgglb();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->text.font_kind, kFontVector);
  EXPECT_STREQ(s->text.win_font_name, "");
  EXPECT_EQ(s->window.win_state, nullptr);
}

// A file format without a writer draws nothing, window fonts included.
TEST(WindowFontLifecycle, RefusedOnAFileDeviceWithoutAWriter) {
  metafl("cgm");
  velini();
  VelState* s = qqgglb();
  // The level is right even without a writer, so the refusal below is warning 153 alone, with no
  // level warning before it.
  ASSERT_EQ(s->core.level, 1);
  MsgCapture msgs;
  s->core.msg_stream = msgs.stream();
  winfnt("Arial");
  EXPECT_EQ(msgs.text(), " <<<< Warning 153: Window fonts cannot be used in winfnt!\n");
  EXPECT_EQ(s->text.font_kind, kFontVector);
  finish(s);
}

TEST(WindowFontLifecycle, X11FontsAreRefused) {
  // Even on the xwin device the X11 font is refused.
  metafl("xwin");
  velini();
  VelState* s = qqgglb();
  MsgCapture msgs;
  s->core.msg_stream = msgs.stream();
  x11fnt("fixed");
  EXPECT_EQ(msgs.text(), " <<<< Warning 154: X11 fonts cannot be used in x11fnt!\n");
  finish(s);
}

TEST_F(TextWindowTest, AfterVelfinTheClosedWindowIsNeverTouched) {
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  // Silences velfin so that the text compared below holds the later calls only.
  s->core.msg_unit = 0;
  velfin();
  ASSERT_EQ(s->core.level, 0);
  EXPECT_EQ(qqwsurface(s), nullptr);
  s->core.msg_unit = 6;
  winfnt("Tahoma");
  angle(45);
  height(40);
  // Unlike in the case before any velini, angle adds a warning 153 here, after a window font was
  // in use; height still gives the level warning alone.
  EXPECT_EQ(msgs.text(),
            " <<<< Warning   3: Incorrect level in winfnt!   (   0)\n"
            " <<<< Warning 153: Window fonts cannot be used in winfnt!\n"
            " <<<< Warning   3: Incorrect level in angle!   (   0)\n"
            " <<<< Warning 153: Window fonts cannot be used in angle!\n"
            " <<<< Warning   3: Incorrect level in height!   (   0)\n");
  // The refused calls leave no trace: the name is not Tahoma and the height is not 40.
  EXPECT_STREQ(s->text.win_font_name, "Arial");
  EXPECT_EQ(s->text.height, 36);
  // The next velini starts with the vector font again.
  s->core.msg_stream = stdout;
  velini();
  EXPECT_EQ(s->text.font_kind, kFontVector);
  EXPECT_STREQ(s->text.win_font_name, "");
  // The 45 degrees refused at level 0 must not show up after velini either.
  EXPECT_EQ(s->text.angle, 0);
  EXPECT_EQ(s->text.height, 36);
}

TEST_F(TextWindowTest, ClosingTheWindowSelectsTheSavedFontBackAndDeletesTheLast) {
  // SelectObject returns the object it replaces, so a stock font is selected briefly to learn the
  // original, which the next line puts back.
  const win::HGDIOBJ original = win::SelectObject(d()->dc, win::GetStockObject(win::SYSTEM_FONT));
  win::SelectObject(d()->dc, original);
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  const win::HFONT first = d()->win_font;
  EXPECT_EQ(d()->win_font_saved, original);
  ASSERT_NO_FATAL_FAILURE(use_font("Tahoma"));
  const win::HFONT last = d()->win_font;
  // Choosing the second font already deletes the first, so only the last one is left for velfin.
  EXPECT_EQ(win::text::font_object(first), nullptr);
  EXPECT_EQ(d()->win_font_saved, original) << "the saved font is kept from the first selection";
  // Fetched before velfin, since the selection flag is read through it after the window has
  // closed.
  WindowData* data = d();
  s->core.msg_unit = 0;
  velfin();
  EXPECT_EQ(win::text::font_object(last), nullptr);
  EXPECT_EQ(data->win_font_selected, 0);
}
