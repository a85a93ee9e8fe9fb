// A fresh off-screen desktop with one registered class whose procedure
// records every message it receives.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/desktop.h"
#include "platform/win.h"

namespace velmor::win::testing {

struct Received {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  DWORD thread;
  BOOL window_alive;  // IsWindow while the message was handled
};

inline std::vector<Received>& received() {
  static std::vector<Received> log;
  return log;
}

// What the recording procedure returns for WM_CREATE.
inline LRESULT& create_result() {
  static LRESULT result = 0;
  return result;
}

inline LRESULT recording_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  received().push_back({hwnd, message, wparam, lparam, GetCurrentThreadId(), IsWindow(hwnd)});
  if (message == WM_CREATE) return create_result();
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

inline int count_of(UINT message) {
  int n = 0;
  for (const Received& r : received()) n += r.message == message;
  return n;
}

class WinLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VELMOR_DISPLAY", "headless", 1);
    desktop::reset_for_tests();
    received().clear();
    create_result() = 0;
    ASSERT_NE(register_class("testwin", WHITE_BRUSH), 0);
  }
  void TearDown() override { desktop::reset_for_tests(); }

  static WORD register_class(const char* name, int stock_brush) {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = recording_proc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(stock_brush));
    wc.lpszClassName = name;
    return RegisterClassA(&wc);
  }

  // A window whose client area is w x h at (100, 100) on the screen.
  static HWND make_window(int w, int h, const char* cls = "testwin", const char* title = "test") {
    return CreateWindowExA(0, cls, title, WS_OVERLAPPEDWINDOW, 100 - 4, 100 - 27, w + 8, h + 31,
                           nullptr, nullptr, nullptr, nullptr);
  }
};

}  // namespace velmor::win::testing
