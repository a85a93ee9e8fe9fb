// A memory context with a white bitmap selected, and a picture of its pixels
// as text: '.' white, '#' black, 'o' any other colour.
#pragma once

#include <string>

#include "platform/win.h"

namespace velmor::win::testing {

struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ original = nullptr;
  int width = 0;
  int height = 0;

  Canvas(int w, int h) : width(w), height(h) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, w, h);
    original = SelectObject(dc, bitmap);
    RECT all{0, 0, w, h};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Canvas() {
    SelectObject(dc, original);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Rows top to bottom, each ended by a newline.
  std::string picture() const {
    std::string text;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        COLORREF c = GetPixel(dc, x, y);
        text += c == RGB(255, 255, 255) ? '.' : c == RGB(0, 0, 0) ? '#' : 'o';
      }
      text += '\n';
    }
    return text;
  }

  // Polyline through a list of points.
  BOOL polyline(std::initializer_list<POINT> points) {
    return Polyline(dc, points.begin(), static_cast<int>(points.size()));
  }
};

// Joins picture rows given one string per row.
inline std::string rows(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) (text += line) += '\n';
  return text;
}

}  // namespace velmor::win::testing
