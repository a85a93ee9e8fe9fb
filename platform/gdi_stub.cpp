// Placeholder bodies until this part of the layer is written; remove each
// one as its real definition lands.
#include "platform/detail/objects.h"
#include "platform/win.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace velmor::win {

HDC GetDC(HWND hwnd) { return {}; }
int ReleaseDC(HWND hwnd, HDC dc) { return {}; }
int GetDeviceCaps(HDC dc, int index) { return {}; }
HDC CreateCompatibleDC(HDC dc) { return {}; }
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) { return {}; }
BOOL DeleteDC(HDC dc) { return {}; }
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int src_x, int src_y, DWORD rop) { return {}; }
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) { return {}; }
BOOL DeleteObject(HGDIOBJ object) { return {}; }
HGDIOBJ GetStockObject(int index) { return {}; }
int SetMapMode(HDC dc, int mode) { return {}; }
int GetMapMode(HDC dc) { return {}; }
HPEN CreatePen(int style, int width, COLORREF colour) { return {}; }
HBRUSH CreateSolidBrush(COLORREF colour) { return {}; }
BOOL Polyline(HDC dc, const POINT* points, int count) { return {}; }
BOOL Polygon(HDC dc, const POINT* points, int count) { return {}; }
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) { return {}; }
COLORREF GetPixel(HDC dc, int x, int y) { return {}; }
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) { return {}; }
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) { return {}; }
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int x_start, int y_start, int x_end, int y_end) { return {}; }
BOOL Chord(HDC dc, int left, int top, int right, int bottom, int x_start, int y_start, int x_end, int y_end) { return {}; }
COLORREF SetTextColor(HDC dc, COLORREF colour) { return {}; }
int SetBkMode(HDC dc, int mode) { return {}; }
int SetPolyFillMode(HDC dc, int mode) { return {}; }
HPALETTE CreatePalette(const LOGPALETTE* palette) { return {}; }
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL force_background) { return {}; }
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) { return {}; }
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) { return {}; }
UINT RealizePalette(HDC dc) { return {}; }
UINT SetSystemPaletteUse(HDC dc, UINT use) { return {}; }

}  // namespace velmor::win

namespace velmor::win::detail {
Surface::Surface(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
void Surface::touch(int left, int top, int right, int bottom) {}
std::uint32_t resolve_colour(const DcObject& dc, COLORREF colour) { return 0; }
HDC create_window_dc(HWND hwnd, SurfacePtr surface) { return nullptr; }
}  // namespace velmor::win::detail
