// The window part of the layer: a message's trip through the queue to the
// window procedure, and pushing a drawn rectangle to the screen (off-screen,
// where only the bookkeeping remains, and on an X server when Xvfb exists).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/desktop.h"
#include "platform/detail/objects.h"
#include "platform/win.h"
#include "tests/support/xvfb.h"

using namespace velmor::win;

namespace {

LRESULT quiet_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

// A fresh desktop of the given kind with one shown 800 x 600 window.
HWND open_window(const char* display_kind) {
  setenv("VELMOR_DISPLAY", display_kind, 1);
  desktop::reset_for_tests();
  WNDCLASSA wc{};
  wc.lpfnWndProc = quiet_proc;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "benchwin";
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowExA(0, "benchwin", "bench", WS_OVERLAPPEDWINDOW, 0, 0, 808, 631,
                              nullptr, nullptr, nullptr, nullptr);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  return hwnd;
}

void BM_PostPeekDispatch(benchmark::State& state) {
  HWND hwnd = open_window("headless");
  MSG msg;
  for (auto _ : state) {
    PostMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(10, 20));
    PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    benchmark::DoNotOptimize(DispatchMessageA(&msg));
  }
  desktop::reset_for_tests();
}
BENCHMARK(BM_PostPeekDispatch);

// Presents a square of side state.range(0) that moves over the window.
void present_squares(benchmark::State& state, HWND hwnd) {
  auto surface = detail::window_surface(hwnd);
  int side = static_cast<int>(state.range(0));
  int i = 0;
  for (auto _ : state) {
    int x = (i * 37) % (800 - side);
    int y = (i * 53) % (600 - side);
    ++i;
    surface->touch(x, y, x + side, y + side);
    detail::present(*surface);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PresentOffscreen(benchmark::State& state) {
  present_squares(state, open_window("headless"));
  desktop::reset_for_tests();
}
BENCHMARK(BM_PresentOffscreen)->Arg(1)->Arg(64);

void BM_PresentX11(benchmark::State& state) {
  static std::unique_ptr<XvfbServer> server;
  if (!server) server = std::make_unique<XvfbServer>();
  if (!server->ok()) {
    state.SkipWithError("Xvfb is not available");
    return;
  }
  setenv("DISPLAY", server->display().c_str(), 1);
  present_squares(state, open_window("x11"));
  desktop::reset_for_tests();
}
BENCHMARK(BM_PresentX11)->Arg(1)->Arg(64)->Arg(400);

}  // namespace
