// Placeholder bodies until this part of the layer is written; remove each
// one as its real definition lands.
#include "platform/desktop.h"
#include "platform/detail/objects.h"
#include "platform/win.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace velmor::win {

// Gives the window, desktop and drawing functions bodies that ignore their arguments and keep no
// state, so calls may come in any order. An empty pair of braces value-initialises the return
// type: handles come back null, numbers 0 and BOOL results FALSE. Output parameters are never
// written. A program can link just one definition of each function.
WORD RegisterClassA(const WNDCLASSA* wc) { return {}; }
BOOL UnregisterClassA(LPCSTR class_name, HINSTANCE instance) { return {}; }
HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) { return {}; }
BOOL ShowWindow(HWND hwnd, int command) { return {}; }
BOOL SetForegroundWindow(HWND hwnd) { return {}; }
BOOL DestroyWindow(HWND hwnd) { return {}; }
BOOL IsWindow(HWND hwnd) { return {}; }
BOOL SetWindowTextA(HWND hwnd, LPCSTR text) { return {}; }
// The 0 comes without a terminator in buffer, so its old content stays.
int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) { return {}; }
BOOL GetClientRect(HWND hwnd, RECT* rect) { return {}; }
int GetSystemMetrics(int index) { return {}; }
HMENU GetSystemMenu(HWND hwnd, BOOL revert) { return {}; }
// 0 equals MF_ENABLED, whereas -1 would report a menu or item that does not exist.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) { return {}; }
int MessageBoxA(HWND hwnd, LPCSTR text, LPCSTR caption, UINT type) { return {}; }
HICON LoadIconA(HINSTANCE instance, std::uintptr_t resource) { return {}; }
HCURSOR LoadCursorA(HINSTANCE instance, std::uintptr_t resource) { return {}; }
// 0 is also the answer to WM_QUIT, so a loop that runs while the result is nonzero ends before its
// first message.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filter_min, UINT filter_max) { return {}; }
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove) { return {}; }
DWORD GetQueueStatus(UINT flags) { return {}; }
BOOL TranslateMessage(const MSG* msg) { return {}; }
LRESULT DispatchMessageA(const MSG* msg) { return {}; }
void PostQuitMessage(int exit_code) {}
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) { return {}; }
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) { return {}; }
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) { return {}; }
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) { return {}; }
DWORD GetCurrentThreadId() { return {}; }
void InitializeCriticalSection(CRITICAL_SECTION* section) {}
// Returns at once, without waiting for another thread or recording an owner.
void EnterCriticalSection(CRITICAL_SECTION* section) {}
void LeaveCriticalSection(CRITICAL_SECTION* section) {}
void DeleteCriticalSection(CRITICAL_SECTION* section) {}
void Sleep(DWORD milliseconds) {}

}  // namespace velmor::win

namespace velmor::win::desktop {
DisplayKind display_kind() { return DisplayKind::Offscreen; }
bool configure_offscreen(int width, int height, int bits) { return false; }
void reset_for_tests() {}
// Null agrees with CreateWindowExA, which hands out no handle.
HWND current_window() { return nullptr; }
void inject_mouse(HWND hwnd, UINT message, int x, int y) {}
void inject_key(HWND hwnd, int virtual_key) {}
void inject_char(HWND hwnd, int character) {}
void inject_close_box(HWND hwnd) {}
void inject_expose(HWND hwnd, RECT area) {}
bool write_snapshot(HWND hwnd, const char* path) { return false; }
bool close_enabled(HWND hwnd) { return false; }
}  // namespace velmor::win::desktop

namespace velmor::win::detail {
SurfacePtr window_surface(HWND hwnd) { return nullptr; }
// Leaves surface.dirty as it is, so the area is still marked after the call.
void present(Surface& surface) {}
// Fixed, and independent of GetSystemMetrics, which gives 0 even for SM_CXSCREEN.
int desktop_width() { return 1920; }
int desktop_height() { return 1080; }
int desktop_bits() { return 32; }
}  // namespace velmor::win::detail
