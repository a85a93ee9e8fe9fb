// Opening the window device: its records, the window class, the colour model
// chosen from the desktop's depth, the pen, and the window itself.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

constexpr std::uint8_t kStoreMode = 0;
constexpr std::uint8_t kNoStoreMode = 1;
constexpr int kPixmapMode = 3;

// The process cannot go on without the device's records. The failure must
// not look like success to the caller's shell, so the exit code is non-zero.
[[noreturn]] void fail_no_memory() {
  const char text[] = "Not enough memory for windows output";
  std::printf("%s\n", text);
  std::fflush(stdout);
  win::MessageBoxA(nullptr, text, kBoxCaption, win::MB_OK | win::MB_ICONSTOP);
  std::exit(EXIT_FAILURE);
}

void init_data(WindowData* d) {
  for (win::PALETTEENTRY& e : d->colours) e.peFlags = win::PC_NOCOLLAPSE;
  d->shown = 1;
  d->finish_state = kFinishIdle;
  d->previous = -1;
}

}  // namespace

WindowGlobals* qqwrecords(VelState* s) {
  WindowGlobals* g = s->window.win_state;
  if (g == nullptr) {
    g = static_cast<WindowGlobals*>(qqwcalloc(1, sizeof(WindowGlobals)));
    if (g == nullptr) fail_no_memory();
    s->window.win_state = g;
    qqsrls(RecordPart::windows, qqwfree);
  }
  if (g->data == nullptr) {
    auto* d = static_cast<WindowData*>(qqwcalloc(1, sizeof(WindowData)));
    if (d == nullptr) fail_no_memory();
    init_data(d);
    g->data = d;
  }
  return g;
}

namespace {

// The class "velmain"; with the thread registry on, each thread registers a
// class of its own, so that one thread's background (the class's brush)
// never becomes another's and each thread unregisters what it registered.
void name_class(WindowData* d) {
  if (jqqthr() == 0) {
    std::snprintf(d->class_name, sizeof d->class_name, "%s", kWindowClass);
  } else {
    std::snprintf(d->class_name, sizeof d->class_name, "%s-%u", kWindowClass,
                  static_cast<unsigned>(win::GetCurrentThreadId()));
  }
}

void register_class(WindowGlobals* g) {
  // A class this record registered earlier stays until its windows close.
  if (g->data->class_registered == 0) name_class(g->data);
  win::WNDCLASSA wc{};
  wc.style = win::CS_HREDRAW | win::CS_VREDRAW;
  wc.lpfnWndProc = VelProc;
  wc.hInstance = qqwprocess().hInstance;
  wc.hIcon = win::LoadIconA(nullptr, win::IDI_APPLICATION);
  wc.hCursor = win::LoadCursorA(nullptr, win::IDC_ARROW);
  const int brush = g->screen_mode == 2 ? win::WHITE_BRUSH : win::BLACK_BRUSH;
  wc.hbrBackground = static_cast<win::HBRUSH>(win::GetStockObject(brush));
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = g->data->class_name;
  if (win::RegisterClassA(&wc) != 0) g->data->class_registered = 1;
}

void read_desktop(WindowGlobals* g) {
  win::HDC screen = win::GetDC(nullptr);
  g->screen_w = win::GetDeviceCaps(screen, win::HORZRES);
  g->screen_h = win::GetDeviceCaps(screen, win::VERTRES);
  g->bits_per_pixel =
      win::GetDeviceCaps(screen, win::PLANES) * win::GetDeviceCaps(screen, win::BITSPIXEL);
  win::ReleaseDC(nullptr, screen);
}

// A logical palette of `count` black entries that keep their own system
// palette slots; without memory for it the device works without a palette.
void create_palette(WindowData* d, int count) {
  const std::size_t bytes =
      sizeof(win::LOGPALETTE) + static_cast<std::size_t>(count - 1) * sizeof(win::PALETTEENTRY);
  auto* lp = static_cast<win::LOGPALETTE*>(qqwcalloc(1, bytes));
  if (lp == nullptr) {
    win::MessageBoxA(nullptr, "Not enough memory to create color table", kBoxCaption,
                     win::MB_OK | win::MB_ICONSTOP);
    d->colour_model = kModelNone;
    return;
  }
  lp->palVersion = 0x300;
  lp->palNumEntries = static_cast<win::WORD>(count);
  for (int i = 0; i < count; ++i) {
    lp->palPalEntry[i] = win::PALETTEENTRY{0, 0, 0, win::PC_NOCOLLAPSE};
    d->colours[i] = lp->palPalEntry[i];
  }
  d->palette = win::CreatePalette(lp);
  std::free(lp);
}

}  // namespace

void qqwcolourmodel(WindowGlobals* g) {
  WindowData* d = g->data;
  if (g->bits_per_pixel == 4) {
    d->colour_model = kModelPalette16;
    d->colour_count = 16;
  } else if (g->bits_per_pixel == 8) {
    d->colour_model = kModelPalette129;
    d->colour_count = 129;
  } else {
    d->colour_model = kModelTrueColour;
    d->colour_count = 256;
  }
  if (qqwpalettemodel(d)) create_palette(d, d->colour_count);
  d->pen = win::CreatePen(win::PS_SOLID, 1, win::RGB(255, 255, 255));
}

int qqwini(VelState* s, int device, double page_w, double page_h, int win_mode, int* x, int* y,
           int* w, int* h, int* depth, int /*palette_variant*/, int* usable_w, int* usable_h,
           int x11mod, int screen_mode) {
  WindowGlobals* g = qqwrecords(s);
  WindowData* d = g->data;

  // AUTO and PIXMAP draw into a memory bitmap; PIXMAP never shows the window.
  d->shown = x11mod == kPixmapMode ? 0 : 1;
  d->store_mode = x11mod == kNoStoreMode ? kNoStoreMode : kStoreMode;

  g->screen_mode = static_cast<std::uint8_t>(screen_mode);
  register_class(g);
  read_desktop(g);

  d->device_window = device >= 72 && device <= 79 ? device - 71 : 1;

  if (d->initialised == 0) {
    qqwcolourmodel(g);
    // Without the pen every line is drawn in the surface's default pen.
    if (d->pen == nullptr) qqwlost(s);
  }
  if (d->colour_model == kModelTrueColour) {
    const win::BYTE v = screen_mode == 2 ? 255 : 0;
    d->colours[0].peRed = d->colours[0].peGreen = d->colours[0].peBlue = v;
  }

  *depth = g->bits_per_pixel;
  qqwopn(s, device, page_w, page_h, win_mode, x, y, w, h, usable_w, usable_h);
  d->initialised = 1;
  return 0;
}
