// The window device's two records, reached from the state record's field
// `win_state`: WindowGlobals (one per state record) and WindowData (the
// windows themselves, their surfaces, pen, palette and pending drawing).
#pragma once

#include <cstdint>

#include "platform/win.h"

inline constexpr int kMaxWindows = 8;
inline constexpr int kPendingPoints = 50;

struct WindowData {
  velmor::win::HWND hwnd;
  velmor::win::HWND hwnds[kMaxWindows];
  velmor::win::HDC dc;
  velmor::win::HDC dcs[kMaxWindows];
  velmor::win::HBITMAP bitmap;
  velmor::win::HBITMAP bitmaps[kMaxWindows];
  velmor::win::HPEN pen;
  velmor::win::HPALETTE palette;
  velmor::win::PALETTEENTRY colours[256];
  velmor::win::COLORREF colour;
  std::int32_t points[kPendingPoints][2];
  std::int32_t* polygon;
  std::int32_t polygon_capacity;
  std::int32_t logical_w, logical_h;
  std::int32_t logical_ws[kMaxWindows], logical_hs[kMaxWindows];
  std::int32_t bitmap_w, bitmap_h;
  std::int32_t bitmap_ws[kMaxWindows], bitmap_hs[kMaxWindows];
  std::uint8_t shown;
  std::uint8_t initialised;
  std::uint8_t finish_state;
  std::uint8_t moved_only;
  std::int32_t point_count;
  std::int32_t polygon_count;
  std::int32_t current;
  std::int32_t device_window;
  std::int32_t client_ws[kMaxWindows], client_hs[kMaxWindows];
  std::int32_t previous;
  std::int32_t last_event;
  std::int32_t colour_count;
  std::uint8_t colour_model;
  std::uint8_t store_mode;
  std::uint8_t finish_keys;
  std::uint8_t create_pending;
  std::uint8_t class_registered;
  char class_name[24];  // "velmain"; with the thread registry on, one class per thread
  std::uint8_t waiting;
  std::uint8_t window_state[kMaxWindows];

  // window font of the current surface
  velmor::win::HFONT win_font;
  velmor::win::HFONT win_font_saved;
  std::uint8_t win_font_selected;
  std::int32_t win_font_leading;
  std::int32_t win_font_angle;
};

struct WindowGlobals {
  std::int32_t screen_w, screen_h;
  std::int32_t client_w, client_h;
  std::int32_t clip_left, clip_top, clip_right, clip_bottom;
  std::int32_t bits_per_pixel;
  std::uint8_t screen_mode;
  WindowData* data;
  std::uint8_t callback_language;
  std::uint8_t table_red[256], table_green[256], table_blue[256];
  std::int32_t table_id;
  std::int32_t last_value;
  std::uint8_t pen_rgb[4];
};

struct WindowState {
  WindowGlobals* win_state;
};
