// A state record for pipeline tests without a window: window device code,
// one pixel per plot unit, a solid pattern, and a log of every pen command
// that reaches the window device.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/draw/linestyle.h"

namespace pipeline_test {

struct Pen {
  int x, y, pen;
};

inline void record_pen(void* context, int x, int y, int pen) {
  static_cast<std::vector<Pen>*>(context)->push_back({x, y, pen});
}

class PenLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = jqqlev(0, 3, "test");
    ASSERT_NE(s, nullptr);
    s->core.level = 1;
    s->core.device = 72;
    s->core.device_scale = 1.0;
    s->core.scale_factor = 1.0;
    set_clip(0, 0, 2969, 2099);
    set_pattern({1});
    s->draw.pen_observer = record_pen;
    s->draw.pen_observer_context = &log;
  }

  void set_clip(int xmin, int ymin, int xmax, int ymax) {
    s->draw.clip_xmin = xmin;
    s->draw.clip_ymin = ymin;
    s->draw.clip_xmax = xmax;
    s->draw.clip_ymax = ymax;
  }

  void set_pattern(std::vector<int> lengths) {
    qqlpat(s, lengths.data(), static_cast<int>(lengths.size()));
  }

  // strtqq to the first point, connqq to the others.
  void polyline(const std::vector<std::pair<double, double>>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i == 0) {
        strtqq(s, points[i].first, points[i].second);
      } else {
        connqq(s, points[i].first, points[i].second);
      }
    }
  }

  // The log as "M x,y" and "D x,y" items, flushing the buffer first.
  std::string commands() {
    qqstrk(s);
    std::string text;
    for (const Pen& p : log) {
      if (!text.empty()) text += ' ';
      text += p.pen == kPenMove ? 'M' : p.pen == kPenDraw ? 'D' : '?';
      text += std::to_string(p.x);
      text += ',';
      text += std::to_string(p.y);
    }
    return text;
  }

  // Drawn pieces of a line along x, as "a-b" items, touching pieces merged.
  std::string drawn_along_x() {
    qqstrk(s);
    std::vector<std::pair<int, int>> pieces;
    int pen_x = 0;
    for (const Pen& p : log) {
      if (p.pen == kPenDraw) {
        if (!pieces.empty() && pieces.back().second == pen_x) {
          pieces.back().second = p.x;
        } else {
          pieces.push_back({pen_x, p.x});
        }
      }
      pen_x = p.x;
    }
    std::string text;
    for (const auto& [a, b] : pieces) {
      if (!text.empty()) text += ' ';
      text += std::to_string(a) + "-" + std::to_string(b);
    }
    return text;
  }

  VelState* s = nullptr;
  std::vector<Pen> log;
};

}  // namespace pipeline_test
