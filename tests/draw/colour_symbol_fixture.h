// A plot at level 1 in an 800 x 600 window on the off-screen desktop (the test
// program's window), with the library's messages captured and the pen
// commands that reach the window device recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/core/convert.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"
#include "platform/desktop.h"
#include "platform/win.h"
#include "support/msg_capture.h"
#include "velmor.h"

namespace win = velmor::win;

struct PenCommand {
  int x, y, pen;
  int colour;  // current_colour when the command was sent
  bool operator==(const PenCommand&) const = default;
};

class PlotTest : public ::testing::Test {
 protected:
  VelState* s = nullptr;
  MsgCapture messages;
  std::vector<PenCommand> pens;

  // screen is the scrmod keyword: "reverse" gives the white background;
  // store is the x11mod keyword.
  void open(const char* screen = "reverse", const char* store = "nostore") {
    ASSERT_TRUE(win::desktop::configure_offscreen(1920, 1080, 32));
    metafl("xwin");
    scrmod(screen);
    x11mod(store);
    window(50, 50, 800, 600);
    velini();
    s = qqgglb();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->core.level, 1);
    ASSERT_NE(s->window.win_state, nullptr);
    s->core.msg_stream = messages.stream();
    s->draw.pen_observer = &PlotTest::observe;
    s->draw.pen_observer_context = this;
  }

  // Closes the window and forgets the desktop, so that the cases of one
  // binary also pass when they run in one process.
  void TearDown() override {
    if (s != nullptr && s->core.level != 0) velfin();
    // The record outlives the fixture: it must not call back into it.
    if (s != nullptr) s->draw.pen_observer = nullptr;
    win::desktop::reset_for_tests();
  }

  static void observe(void* context, int x, int y, int pen) {
    auto* self = static_cast<PlotTest*>(context);
    self->pens.push_back({x, y, pen, self->s->draw.current_colour});
  }

  // The window's pixel of a plot coordinate.
  int px(double v) const { return jqqrnd(v * s->core.device_scale); }

  // Hands the point buffer and the window device's pending polyline to the
  // drawing surface.
  void flush() {
    qqstrk(s);
    qqwdrw(s, 0, 0, kPenFlush);
  }

  // The pixel as 0x00BBGGRR, from the drawing surface.
  win::COLORREF pixel(int x, int y) const {
    return win::GetPixel(s->window.win_state->data->dc, x, y);
  }

  // The colour the window shows for an entry of the colour table.
  win::COLORREF table_colour(int index) const {
    const int e = s->draw.colour_table[index];
    return win::RGB((e >> 16) & 0xFF, (e >> 8) & 0xFF, e & 0xFF);
  }

  // Pixels in [x0, x1) x [y0, y1) that differ from the background.
  std::vector<std::pair<int, int>> marked(int x0, int y0, int x1, int y1,
                                          win::COLORREF background) const {
    std::vector<std::pair<int, int>> out;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (pixel(x, y) != background) out.emplace_back(x, y);
    return out;
  }
};

inline constexpr win::COLORREF kWhite = 0xFFFFFF;
inline constexpr win::COLORREF kBlack = 0x000000;
