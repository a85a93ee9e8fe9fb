// A plot inside the test program's axis system, (300, 1800) with 1980 x 1400
// plot units, in the 800 x 600 off-screen window, with the legend's text
// height 30 and line spacing 2.5, a legend buffer, and the pen commands that
// reach the window device recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "draw/colour_symbol_fixture.h"
#include "lib/core/convert.h"
#include "lib/core/state.h"
#include "lib/legend/legend.h"
#include "support/test_plot_sequence.h"

class LegendTest : public PlotTest {
 protected:
  char buf[256];

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(open());
    // The record outlives a case: the legend starts as in a new record.
    s->legend = LegendState{};
    legend_defaults(s);
    AxesState& a = s->axes;
    a.axis_pos_x = 300;
    a.axis_pos_y = 1800;
    a.axis_len[0] = 1980;
    a.axis_len[1] = 1400;
    a.axis_right_x = 2279;
    a.axis_top_y = 401;
    s->core.level = 2;
    height(30);
    linesp(2.5);
    std::memset(buf, ' ', sizeof buf);
  }

  // One pixel per plot unit, so that pen commands read in plot units.
  void plot_units() { s->core.device_scale = 1.0; }

  // Pen commands sent in another colour than the given one (the texts'
  // colour), as "M x,y" and "D x,y" items.
  std::string pens_except(int colour) const {
    std::string text;
    for (const PenCommand& p : pens) {
      if (p.colour == colour) continue;
      if (!text.empty()) text += ' ';
      text += (p.pen == 3 ? "M" : "D") + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    return text;
  }

  // The three-entry legend of the test plot, entries and patterns defined.
  void test_plot_legend() {
    legini(buf, test_plot::kLegendLines, test_plot::kLegendChars);
    test_plot::legend_entries(buf, 2299, 401);
  }
};
