// A state record with a vector font loaded, for glyph tests: the pen-command
// log of the pipeline tests, the alphabet selected, and readers that turn a
// glyph record into text.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "draw/pipeline_pen_log.h"
#include "lib/text/vector_font.h"

namespace vfont_test {

class VectorFontTest : public pipeline_test::PenLogTest {
 protected:
  // Height h, angle 0, alphabet a with its parameters loaded; nothing
  // pending in the pipeline or the log.
  void select(int h, int a) {
    qqstrk(s);
    log.clear();
    s->text.measure_only = 0;
    s->text.height = h;
    s->text.angle_sin = 0.0;
    s->text.angle_cos = 1.0;
    s->text.alphabet = a;
    s->text.alph_loaded = 0;
    salfpa(s, a);
  }

  // The strokes of glyph index i of the loaded alphabet as
  // "(x,y)-(x,y); ..." with " +(dx,dy)" after a stroke that has an offset.
  std::string strokes(int index) {
    const TextState& t = s->text;
    GlyphCursor cursor = glyph_record(s, index);
    GlyphStroke stroke{};
    std::string text;
    while (gconpa(&cursor, &stroke)) {
      if (!text.empty()) text += "; ";
      for (int k = 0; k < stroke.count; ++k) {
        const std::int16_t w = t.alph_coords[t.alph_loaded][stroke.first - 1 + k];
        if (k > 0) text += '-';
        text += '(';
        text += std::to_string(static_cast<std::int8_t>(w & 0xFF));
        text += ',';
        text += std::to_string(static_cast<std::int8_t>(w >> 8));
        text += ')';
      }
      if (stroke.dx != 0.0 || stroke.dy != 0.0) {
        text += " +(";
        text += number(stroke.dx);
        text += ',';
        text += number(stroke.dy);
        text += ')';
      }
    }
    return text;
  }

  static constexpr int kPen = 1000;

  static std::string point(const pipeline_test::Pen& p) {
    return std::to_string(p.x - kPen) + "," + std::to_string(kPen - p.y);
  }

  static std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
  }

  // The segments drawn for glyph index i, in glyph units from the pen, as
  // a sorted set of "x1,y1>x2,y2" items with each segment's ends ordered:
  // the same picture gives the same text whatever the stroke order.
  std::string segments(int index) {
    s->text.text_pen_x = kPen;
    s->text.text_pen_y = kPen;
    const double xs = s->text.glyph_xscale;
    const double ys = s->text.glyph_yscale;
    s->text.glyph_xscale = 1.0;
    s->text.glyph_yscale = 1.0;
    log.clear();
    vector_glyph(s, index);
    qqstrk(s);
    s->text.glyph_xscale = xs;
    s->text.glyph_yscale = ys;
    std::vector<std::string> items;
    for (std::size_t k = 1; k < log.size(); ++k) {
      if (log[k].pen != kPenDraw) continue;
      std::string a = point(log[k - 1]);
      std::string b = point(log[k]);
      if (b < a) std::swap(a, b);
      items.push_back(a + ">" + b);
    }
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    std::string text;
    for (const std::string& item : items) text += item + " ";
    return text;
  }
};

}  // namespace vfont_test
