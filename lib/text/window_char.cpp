// Single characters in a window font: where the cell goes, whether the
// character is visible, its output, and its width measured on demand.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/convert.h"
#include "lib/core/devices.h"
#include "lib/core/state.h"
#include "lib/file/vector_device.h"
#include "lib/text/text.h"
#include "lib/text/window_font.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

constexpr std::int32_t kLastByte = 255;
constexpr std::int32_t kLastUnicode = 0x10FFFF;

// The UTF-16 units of a code above 255: one unit, or a surrogate pair above
// the basic plane; a code that is no character is sent as a blank.
int utf16_units(std::int32_t k, win::WCHAR units[2]) {
  if (k > kLastUnicode || (k >= 0xD800 && k <= 0xDFFF)) {
    units[0] = u' ';
    return 1;
  }
  if (k <= 0xFFFF) {
    units[0] = static_cast<win::WCHAR>(k);
    return 1;
  }
  const std::int32_t v = k - 0x10000;
  units[0] = static_cast<win::WCHAR>(0xD800 + (v >> 10));
  units[1] = static_cast<win::WCHAR>(0xDC00 + (v & 0x3FF));
  return 2;
}

int shifted(int v, std::int32_t by) {
  const std::int64_t r = static_cast<std::int64_t>(v) - by;
  return static_cast<int>(std::clamp<std::int64_t>(r, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

}  // namespace

void qqchar(VelState* s, std::int32_t code, double x, double y, double /*w*/) {
  const TextState& t = s->text;
  const DrawState& d = s->draw;
  const double h = t.height;
  const double xt = x - h * t.angle_sin;
  const double yt = y - h * t.angle_cos;
  // Only whole characters: one whose middle is clipped is left out.
  const double xc = xt + 0.5 * h * t.angle_sin;
  const double yc = yt + 0.5 * h * t.angle_cos;
  if (!(xc >= d.clip_xmin && xc <= d.clip_xmax && yc >= d.clip_ymin && yc <= d.clip_ymax)) return;
  if (vector_file_device(s->core.device)) {
    qqvcha(s, code, xt, yt, t.chacod);
    return;
  }
  const double scale = s->core.device_scale;
  qqwcha(s, code, jqqrnd(xt * scale), jqqrnd(yt * scale), t.chacod);
}

void qqwcha(VelState* s, std::int32_t code, int x, int y, std::int32_t coding) {
  WindowData* d = qqwsurface(s);
  if (d == nullptr) return;
  const double a = d->win_font_angle * 3.1415927 / 180.0;
  const double leading = d->win_font_leading;
  const int rx = shifted(x, jqqint(std::sin(a) * leading));
  const int ry = shifted(y, jqqint(std::cos(a) * leading));
  const std::int32_t k = qqgiso(code, coding, 1);
  win::BOOL drawn = win::FALSE;
  if (k <= kLastByte) {
    const char byte = static_cast<char>(k & 0xFF);
    drawn = win::TextOutA(d->dc, rx, ry, &byte, 1);
  } else {
    win::WCHAR units[2];
    drawn = win::TextOutW(d->dc, rx, ry, units, utf16_units(k, units));
  }
  if (drawn == win::FALSE) qqwlost(s);
}

void qqwcln(VelState* s, std::int32_t code, std::int32_t coding, std::int32_t* width) {
  *width = 0;
  WindowData* d = qqwsurface(s);
  if (d == nullptr) return;
  const std::int32_t k = qqgiso(code, coding, 1);
  win::SIZE size{};
  bool ok = false;
  if (k <= kLastByte) {
    const char byte = static_cast<char>(k & 0xFF);
    ok = win::GetTextExtentPoint32A(d->dc, &byte, 1, &size);
  } else {
    win::WCHAR units[2];
    ok = win::GetTextExtentPoint32W(d->dc, units, utf16_units(k, units), &size);
  }
  if (ok) {
    *width = jqqint(10.0 * size.cx);
  } else {
    qqwlost(s);
  }
}

std::int32_t jqqcln(VelState* s, std::int32_t code) {
  std::int32_t width = 0;
  qqwcln(s, code, s->text.chacod, &width);
  return width;
}
