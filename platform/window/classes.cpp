// Window classes: a name, the window procedure and the background colour that
// windows of the class start with.
#include "platform/detail/fail_safe.h"
#include "platform/window/layer.h"

namespace velmor::win {
using namespace detail;

namespace {

// The colour of a solid brush as a pixel; white for anything else (no brush,
// a hollow brush or a value that is no brush handle).
std::uint32_t background_of(HBRUSH brush) {
  const auto* object = lookup<BrushObject>(brush, Kind::Brush);
  if (!object || object->hollow) return 0xFFFFFF;
  COLORREF c = object->colour;
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

}  // namespace

WORD RegisterClassA(const WNDCLASSA* wc) {
  return fail_safe<WORD>(0, [&]() -> WORD {
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return 0;
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    std::string key = lower_case(wc->lpszClassName);  // class names ignore case
    if (st.classes.count(key)) return 0;
    WindowClass cls;
    cls.name = wc->lpszClassName;
    cls.proc = wc->lpfnWndProc;
    cls.background = background_of(wc->hbrBackground);
    st.classes.emplace(std::move(key), std::move(cls));
    WORD atom = st.next_atom;
    st.next_atom = st.next_atom == 0xFFFF ? 0xC000 : static_cast<WORD>(st.next_atom + 1);
    return atom;
  });
}

BOOL UnregisterClassA(LPCSTR class_name, HINSTANCE) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    if (!class_name) return FALSE;
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    auto it = st.classes.find(lower_case(class_name));
    // A class with live windows stays registered.
    if (it == st.classes.end() || it->second.windows > 0) return FALSE;
    st.classes.erase(it);
    return TRUE;
  });
}

}  // namespace velmor::win
