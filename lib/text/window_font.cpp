// Choosing and creating window fonts: the cell height for a text height, the
// face, weight and slant from the name, selecting the font into the current
// window's surface and measuring its width table.
#include <cstdint>
#include <cstring>

#include "common/convert.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/devices.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/text/text.h"
#include "lib/text/vector_font.h"
#include "lib/text/width_cache.h"
#include "lib/text/window_font.h"
#include "lib/window/window_internal.h"
#include "velmor.h"

namespace win = velmor::win;

namespace {

constexpr int kMetafileDevice = 221;
constexpr int kFaceMax = win::LF_FACESIZE - 1;

void warn_named(VelState* s, int number, const char* text, const char* routine) {
  char caller[kRoutineNameMax + 1];
  qqcopy(caller, s->core.routine_name, kRoutineNameMax);
  qqcopy(s->core.routine_name, routine, kRoutineNameMax);
  qqserr(s, text);
  warnin(s, number);
  qqcopy(s->core.routine_name, caller, kRoutineNameMax);
}

bool contains(const char* name, const char* word) { return std::strstr(name, word) != nullptr; }

// The face the name asks for; the families that come in several widths and
// weights are reduced to their plain name.
void face_of(const char* name, char face[win::LF_FACESIZE]) {
  const char* family = nullptr;
  if (contains(name, "Arial")) {
    family = "Arial";
  } else if (contains(name, "Courier")) {
    family = "Courier";
  } else if (contains(name, "Times")) {
    family = "Times";
  }
  qqcopy(face, family != nullptr ? family : name, kFaceMax);
  // A name handed over in a fixed-length buffer comes padded with blanks.
  int n = static_cast<int>(std::strlen(face));
  while (n > 0 && face[n - 1] == ' ') face[--n] = '\0';
}

win::LOGFONTA logical_font(const char* name, std::int32_t pixels, std::int32_t angle) {
  win::LOGFONTA lf{};
  lf.lfHeight = pixels;
  // Tenths of a degree; a whole number of turns changes nothing.
  lf.lfEscapement = (angle % 360) * 10;
  lf.lfWeight = contains(name, "Bold") ? win::FW_BOLD : 0;
  lf.lfItalic = contains(name, "Italic") ? 1 : 0;
  lf.lfCharSet = win::ANSI_CHARSET;
  face_of(name, lf.lfFaceName);
  return lf;
}

// Makes font the one selected in the surface; the font the surface had
// before the first window font is kept, later window fonts replace and
// delete their predecessor. False, with nothing changed, when the surface
// cannot take it.
bool select_font(WindowData* d, win::HFONT font) {
  win::HGDIOBJ replaced = win::SelectObject(d->dc, font);
  if (replaced == nullptr) return false;
  d->win_font = font;
  if (d->win_font_selected == 0) {
    d->win_font_saved = static_cast<win::HFONT>(replaced);
    d->win_font_selected = 1;
  } else if (replaced != d->win_font_saved) {
    win::DeleteObject(replaced);
  }
  return true;
}

std::int16_t tenths(win::LONG cx) {
  const std::int32_t v = jqqint(10.0 * cx);
  return static_cast<std::int16_t>(v > INT16_MAX ? INT16_MAX : (v < 0 ? 0 : v));
}

// False when a width could not be measured (it is then 0).
bool measure_widths(win::HDC dc, std::int16_t* widths, std::int32_t coding) {
  bool all = true;
  for (int c = 32; c < 32 + kWinCharWidths; ++c) {
    const char byte = static_cast<char>(qqgiso(c, coding, 1) & 0xFF);
    win::SIZE size{};
    const bool measured = win::GetTextExtentPoint32A(dc, &byte, 1, &size) != win::FALSE;
    widths[c - 32] = measured ? tenths(size.cx) : 0;
    all = all && measured;
  }
  return all;
}

}  // namespace

std::int32_t window_font_pixels(std::int32_t height, double device_scale) {
  const double factor = (height <= 29 || device_scale < 0.25) ? 16.0 : 13.0;
  const std::int32_t pixels = jqqint(factor * height * device_scale * 0.125 + 0.5);
  // A cell height of 0 would ask for the window system's default size.
  return pixels < 1 ? 1 : pixels;
}

void qqwfnt(VelState* s, const char* name, std::int32_t pixels, std::int32_t angle,
            std::int16_t* widths, std::int32_t coding, std::int32_t* error) {
  *error = 1;
  WindowData* d = qqwsurface(s);
  if (d == nullptr) return;
  d->win_font_angle = angle;
  const win::LOGFONTA lf = logical_font(name, pixels, angle);
  win::HFONT font = win::CreateFontIndirectA(&lf);
  if (font == nullptr) return;
  if (!select_font(d, font)) {
    win::DeleteObject(font);
    return;
  }
  win::SetBkMode(d->dc, win::TRANSPARENT);
  win::TEXTMETRICA tm{};
  d->win_font_leading =
      win::GetTextMetricsA(d->dc, &tm) ? tm.tmInternalLeading + tm.tmExternalLeading : 0;
  // Texts laid out with missing widths come out wrong: the warning says so.
  if (!cached_widths(lf, coding, widths)) {
    if (measure_widths(d->dc, widths, coding)) {
      keep_widths(lf, coding, widths);
    } else {
      qqwlost(s);
    }
  }
  *error = 0;
}

void qqwinfnt(VelState* s, const char* name) {
  const CoreState& c = s->core;
  // Window fonts draw into an open window, a raster file's surface or a
  // vector file (measured on its surface).
  const bool file = vector_file_device(c.device) || c.device == kMetafileDevice;
  if ((!surface_device(c) && !file) || qqwsurface(s) == nullptr) {
    warn_named(s, 153, "Window fonts cannot be used", s->core.routine_name);
    return;
  }
  char copy[kWinFontNameMax + 2];
  qqcopy(copy, name != nullptr ? name : "", kWinFontNameMax + 1);
  const std::int32_t pixels = window_font_pixels(s->text.height, c.device_scale);
  complx_load(s);
  s->text.font_kind = kFontVector;
  std::int32_t error = 0;
  qqwfnt(s, copy, pixels, s->text.angle, s->text.win_char_width, s->text.chacod, &error);
  if (error != 0) {
    warn_named(s, 154, "Windows font could not be loaded", "winfnt");
    return;
  }
  qqcopy(s->text.win_font_name, copy, kWinFontNameMax);
  s->text.font_kind = kFontWindow;
}

void winfnt(const char* name) { qqwinfnt(chkini("winfnt"), name); }

void x11fnt(const char* /*name*/) {
  VelState* s = chkini("x11fnt");
  qqserr(s, "X11 fonts cannot be used");
  warnin(s, 154);
}
