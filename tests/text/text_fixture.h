// Fixtures of the text tests: the test program's window (800 x 600 at 50, 50,
// white, no-store) opened by velini off-screen, with the messages captured;
// and a record without a window whose window font is a made-up width table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "lib/core/level.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/text/text.h"
#include "lib/text/window_font.h"
#include "lib/window/window_internal.h"
#include "platform/text/font_object.h"
#include "platform/win.h"
#include "support/msg_capture.h"
#include "support/test_plot_sequence.h"
#include "velmor.h"

namespace win = velmor::win;

inline constexpr double kTestScale = 799.0 / 2969.0;

class TextWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_plot::open_page();
    s = qqgglb();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->core.level, 1);
    ASSERT_NE(qqwsurface(s), nullptr);
    s->core.msg_stream = msgs.stream();
  }

  // The finish wait is answered by the simulated user; a later case in the
  // same process starts from level 0 again.
  void TearDown() override {
    if (s == nullptr || s->core.level == 0) return;
    s->core.msg_unit = 0;
    velfin();
    s->core.msg_stream = stdout;
    s->core.msg_unit = 6;
  }

  // Chooses a window font.
  void use_font(const char* name) {
    winfnt(name);
    ASSERT_EQ(s->text.font_kind, kFontWindow) << msgs.text();
  }

  WindowData* d() { return qqwsurface(s); }
  const win::detail::FontObject* font() { return win::text::font_object(d()->win_font); }

  // Pixels of the window that are not white, within a rectangle of pixels.
  int ink(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += win::GetPixel(d()->dc, x, y) != 0xFFFFFF;
    return n;
  }
  // The whole window within the page's border line.
  int ink() { return ink(5, 5, 790, 590); }

  // Width in plot units that the width table gives a code.
  double table_width(int code) { return s->text.win_char_width[code - 32] / (10.0 * kTestScale); }

  VelState* s = nullptr;
  MsgCapture msgs;
};

// A record at level 1 without a window: window device, one pixel per plot
// unit, and a window font whose table gives code c a width of c - 30 pixels.
class FakeFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = jqqlev(0, 3, "test");
    ASSERT_NE(s, nullptr);
    s->core.level = 1;
    s->core.device = 72;
    s->core.device_scale = 1.0;
    s->core.nxpage = 2969;
    s->core.nypage = 2099;
    s->core.msg_stream = msgs.stream();
    s->core.msg_unit = 6;
    s->core.warnings_on = 1;
    s->core.warning_count = 0;
    s->draw = DrawState{};
    s->draw.clip_xmax = 2969;
    s->draw.clip_ymax = 2099;
    s->text = TextState{};
    TextState& t = s->text;
    t.height = 30;
    t.angle_cos = 1.0;
    t.base_alphabet = 1;
    t.alphabet = 1;
    t.alph_maxglyph[1] = 231;
    for (int c = 32; c < 32 + kWinCharWidths; ++c)
      t.win_char_width[c - 32] = static_cast<std::int16_t>(10 * (c - 30));
    t.font_kind = kFontWindow;
  }

  void TearDown() override {
    s->core.msg_stream = stdout;
    s->core.level = 0;
  }

  // The text pen, where the next character starts.
  std::pair<double, double> pen() const { return {s->text.text_pen_x, s->text.text_pen_y}; }

  VelState* s = nullptr;
  MsgCapture msgs;
};
