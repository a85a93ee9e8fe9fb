// A memory context for text tests: a bitmap filled with one colour, fonts
// made by face name and selected into it, and the ink the text left.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/detail/objects.h"
#include "platform/win.h"

namespace velmor::win::testing {

inline LOGFONTA logfont(const char* face, LONG height, LONG escapement = 0, LONG weight = 0,
                        BYTE italic = 0) {
  // Zeroed first, so the fields not set below, among them the width and the character set, ask for
  // defaults.
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfEscapement = escapement;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  // At most 31 bytes are copied and longer names are cut. The last byte stays zero from the
  // initialisation, so the name is terminated.
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

inline HFONT make_font(const char* face, LONG height, LONG escapement = 0, LONG weight = 0,
                       BYTE italic = 0) {
  LOGFONTA lf = logfont(face, height, escapement, weight, italic);
  return CreateFontIndirectA(&lf);
}

// Ink: the pixels that differ from the background, and their bounding box.
struct Ink {
  int count = 0;
  // With no ink, right and bottom lie one before left and top, so a width taken as right - left +
  // 1 is 0.
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
};

struct TextCanvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ original_bitmap = nullptr;
  // Owned by the canvas; the last one is the font most recently made by use().
  std::vector<HFONT> fonts;
  int width = 0;
  int height = 0;
  std::uint32_t background = 0xFFFFFF;  // 0x00RRGGBB

  TextCanvas(int w, int h, std::uint32_t fill = 0xFFFFFF) : width(w), height(h), background(fill) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, w, h);
    // The bitmap has to be selected before surface() is called, since the pixels are reached
    // through the context.
    original_bitmap = SelectObject(dc, bitmap);
    std::fill(surface().pixels.begin(), surface().pixels.end(), fill);
    SetBkMode(dc, TRANSPARENT);
  }
  ~TextCanvas() {
    // The original bitmap goes back first so that ours is no longer selected when deleted. The
    // fonts follow the context that may still hold one.
    SelectObject(dc, original_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    for (HFONT f : fonts) DeleteObject(f);
  }
  // A copy would release the same handles twice.
  TextCanvas(const TextCanvas&) = delete;
  TextCanvas& operator=(const TextCanvas&) = delete;

  detail::Surface& surface() const {
    return *detail::lookup<detail::DcObject>(dc, detail::Kind::Dc)->surface;
  }
  const std::vector<std::uint32_t>& pixels() const { return surface().pixels; }

  // Creates the font and selects it; false when creation failed.
  bool use(const char* face, LONG height, LONG escapement = 0, LONG weight = 0, BYTE italic = 0) {
    HFONT f = make_font(face, height, escapement, weight, italic);
    if (!f) return false;
    fonts.push_back(f);
    SelectObject(dc, f);
    return true;
  }

  TEXTMETRICA metrics() const {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    return tm;
  }

  int extent(const std::string& text) const {
    // If the call fails and leaves s alone, the result is -1, which no real width equals.
    SIZE s{-1, -1};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &s);
    return s.cx;
  }

  Ink ink() const {
    Ink ink;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        if (pixels()[static_cast<std::size_t>(y) * width + x] == background) continue;
        // The first ink pixel becomes the box by itself; otherwise the starting zeros would hold
        // left and top at 0.
        if (ink.count++ == 0) ink.left = ink.right = x, ink.top = ink.bottom = y;
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      }
    return ink;
  }
};

}  // namespace velmor::win::testing
