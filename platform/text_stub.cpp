// Placeholder bodies until this part of the layer is written; remove each
// one as its real definition lands.
#include "platform/detail/objects.h"
#include "platform/win.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace velmor::win {

HFONT CreateFontIndirectA(const LOGFONTA* font) { return {}; }
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) { return {}; }
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size) { return {}; }
BOOL GetTextExtentPoint32W(HDC dc, const WCHAR* text, int count, SIZE* size) { return {}; }
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) { return {}; }
BOOL TextOutW(HDC dc, int x, int y, const WCHAR* text, int count) { return {}; }

}  // namespace velmor::win

namespace velmor::win::detail {
void destroy_font(FontObject* font) {}
HFONT stock_system_font() { return nullptr; }
}  // namespace velmor::win::detail
