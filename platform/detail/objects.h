// The objects behind the handles, as the three parts of the window-system
// layer share them: the raster part (surfaces, contexts, pens, brushes,
// bitmaps, palettes), the window part (windows, messages, displays) and the
// text part (fonts). Each part owns the objects of its kinds; the others only
// read them through these declarations.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/detail/handles.h"
#include "platform/win.h"

namespace velmor::win::detail {

// A 32-bit drawing surface: a window's client area or a memory bitmap.
// Pixels are 0x00RRGGBB, row by row from the top. `dirty` collects the area
// changed since the surface was last presented (exclusive right and bottom;
// empty when right <= left).
struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  RECT dirty{0, 0, 0, 0};
  HWND window = nullptr;  // set while this is the client surface of a window

  Surface(int w, int h, std::uint32_t fill);
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // Adds the rectangle (clipped to the surface) to the dirty area.
  void touch(int left, int top, int right, int bottom);
};

using SurfacePtr = std::shared_ptr<Surface>;

struct PenObject {
  int style = PS_SOLID;
  int width = 1;
  COLORREF colour = 0;
  bool stock = false;
};

struct BrushObject {
  COLORREF colour = 0;
  bool hollow = false;  // NULL_BRUSH
  bool stock = false;
};

struct BitmapObject {
  SurfacePtr surface;
  bool stock = false;   // the 1 x 1 bitmap a new memory context starts with
  HDC selected_in = nullptr;
};

struct PaletteObject {
  std::vector<PALETTEENTRY> entries;
  bool stock = false;
};

struct FontObject;  // defined by the text part

struct DcObject {
  SurfacePtr surface;        // where drawing lands
  HWND window = nullptr;     // window context: the window it belongs to
  bool memory = false;       // memory context from CreateCompatibleDC
  HBITMAP bitmap = nullptr;  // memory context: the selected bitmap
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HPALETTE palette = nullptr;
  COLORREF text_colour = 0;
  int bk_mode = OPAQUE;
  int fill_mode = ALTERNATE;
  int map_mode = MM_TEXT;
};

// ----------------------------------------------------- provided by the raster part
// Resolves a colour reference for drawing on the context: a plain 0x00BBGGRR
// reference gives its RGB; 0x01000000 | i gives entry i of the selected
// palette (entry 0 when i is out of range). Result as a 0x00RRGGBB pixel.
std::uint32_t resolve_colour(const DcObject& dc, COLORREF colour);

// Creates a context drawing on a window's client surface (GetDC, BeginPaint).
HDC create_window_dc(HWND hwnd, SurfacePtr surface);

// ----------------------------------------------------- provided by the window part
// The client surface of a live window, or null.
SurfacePtr window_surface(HWND hwnd);

// Called by every drawing call when it is done with a surface: for a window's
// surface, pushes the dirty area to the screen at once; clears the dirty area.
void present(Surface& surface);

// Desktop facts for GetDeviceCaps.
int desktop_width();
int desktop_height();
int desktop_bits();

// ------------------------------------------------------- provided by the text part
// Frees a font object (DeleteObject of a font handle).
void destroy_font(FontObject* font);
// The stock system font, created on first use.
HFONT stock_system_font();

}  // namespace velmor::win::detail
