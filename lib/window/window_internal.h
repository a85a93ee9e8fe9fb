// Routines and process-wide values shared by the files of the window device.
// Not part of the device's interface to the rest of the library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lib/window/window_state.h"
#include "platform/win.h"

struct VelState;

inline constexpr char kWindowClass[] = "velmain";
inline constexpr char kBoxCaption[] = "velini";
inline constexpr int kFinishIdle = 10;  // finish_state outside the finish wait

inline constexpr std::uint8_t kWindowClosed = 0;
inline constexpr std::uint8_t kWindowOpen = 1;
inline constexpr std::uint8_t kWindowKept = 3;

inline constexpr std::uint8_t kModelNone = 0;
inline constexpr std::uint8_t kModelPalette129 = 1;
inline constexpr std::uint8_t kModelPalette16 = 2;
inline constexpr std::uint8_t kModelTrueColour = 3;

inline constexpr int kTableSmall = 0;  // colour table SMAL: 9 entries
inline constexpr int kTableVga = 7;    // colour table VGA: 16 entries

// The module instance handle, which nothing sets in a console program.
struct WindowProcess {
  velmor::win::HINSTANCE hInstance;
};
const WindowProcess& qqwprocess();

// Objects that the first drawing surface had selected before the library's
// own, given back to every surface before it is deleted. They are shared by
// every thread's windows, so they are read and written under a lock.
struct WindowOriginals {
  velmor::win::HPEN hpen_org;
  velmor::win::HBITMAP hbitmap_org;
  velmor::win::HPALETTE hpal_org;
  std::uint8_t ifirst_org;
};
// Saves the objects a new surface had selected; true the first time since
// the windows last closed (ifirst_org was 0).
bool qqwsaveorg(velmor::win::HPEN pen, velmor::win::HBITMAP bitmap,
                velmor::win::HPALETTE palette);
WindowOriginals qqworg();
// All windows closed: the next surface saves its objects again.
void qqwforgetorg();

// Allocation of the device's records and the palette description; zero-filled
// memory or null. Replaceable so that tests can make it fail.
extern void* (*qqwcalloc)(std::size_t count, std::size_t size);

// The window device's records, created on first use; the process ends when
// they cannot be had.
WindowGlobals* qqwrecords(VelState* s);

// Colour model, palette and pen for g->bits_per_pixel, at the first opening.
void qqwcolourmodel(WindowGlobals* g);

// The window device's records of the state record, or null.
WindowGlobals* qqwglobals(VelState* s);
WindowData* qqwdata(VelState* s);

// Warning 53: a drawing operation or the window itself was lost because
// memory or a window-system object could not be had.
void qqwlost(VelState* s);

// Whether window index i (0..7) is open or kept open.
bool qqwisopen(const WindowData* d, int i);

// The records when the current window (or memory surface) is open and has a drawing surface,
// else null: every drawing operation checks this before touching anything.
WindowData* qqwsurface(VelState* s);

// The colour by which the surface shows colour-table index `index`, as
// qqwclr makes it current.
velmor::win::COLORREF qqwindexref(const WindowGlobals* g, const WindowData* d, int index);

// Whether the colour model uses a logical palette.
bool qqwpalettemodel(const WindowData* d);

// Sets a window's title from a format with the window number (and an
// optional second number).
void qqwtitle(velmor::win::HWND hwnd, const char* format, int number, int extra = 0);

// a + b, held within the 32-bit range: window and rectangle extents come
// from callers and may lie near its ends.
int qqwsum(int a, int b);

// Copies the memory bitmap of window index i to its window (store mode);
// false when the window's context cannot be had.
bool qqwblit(WindowData* d, int i);

void qqwopn(VelState* s, int device, double page_w, double page_h, int win_mode, int* x, int* y,
            int* w, int* h, int* usable_w, int* usable_h);
void qqwwmc(VelState* s, velmor::win::HWND hwnd);
velmor::win::LRESULT VelProc(velmor::win::HWND hwnd, velmor::win::UINT message,
                             velmor::win::WPARAM wparam, velmor::win::LPARAM lparam);
void qqwsel(VelState* s, int number);
void qqwcls(VelState* s, int number);
void qqwwcls(WindowGlobals* g);
void qqsclbut(WindowGlobals* g, int enable);

// Gives window index i's surface its saved objects back, deletes the surface
// (and its bitmap) and destroys the window; marks it closed.
void qqwclose1(WindowGlobals* g, int i);
