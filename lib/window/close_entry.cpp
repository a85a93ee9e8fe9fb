// Enabling or greying the Close entry of the current window's system menu:
// the window cannot be closed while the program draws into it.
#include "lib/window/window_internal.h"

namespace win = velmor::win;

void qqsclbut(WindowGlobals* g, int enable) {
  WindowData* d = g != nullptr ? g->data : nullptr;
  if (d == nullptr || d->hwnd == nullptr) return;
  win::HMENU menu = win::GetSystemMenu(d->hwnd, win::FALSE);
  if (menu == nullptr) return;
  const win::UINT state = enable != 0 ? win::MF_ENABLED : win::MF_GRAYED;
  win::EnableMenuItem(menu, win::SC_CLOSE, win::MF_BYCOMMAND | state);
}
