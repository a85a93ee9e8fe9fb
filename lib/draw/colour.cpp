// The current colour: colour keywords, true colours from components, making a
// colour current on the device, and reading a colour back as components.
#include <cstdint>

#include "lib/core/convert.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/devices.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/file/vector_device.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

// The component bounds are the single-precision values of -0.001 and 1.001.
constexpr double kComponentMin = static_cast<double>(-0.001f);
constexpr double kComponentMax = static_cast<double>(1.001f);

bool component_ok(double c) { return kComponentMin <= c && c <= kComponentMax; }

// c * 255 is rounded to a double before 0.5 is added, so 0.3 gives 77.
int component_byte(double c) {
  const double scaled = c * 255.0;
  return jqqrnd(scaled);
}

bool is_true_colour(std::int32_t value) {
  return (static_cast<std::uint32_t>(value) >> 24) == 1u;
}

}  // namespace

int intrgb(double red, double green, double blue) {
  if (!component_ok(red) || !component_ok(green) || !component_ok(blue)) return -1;
  return true_colour(component_byte(red), component_byte(green), component_byte(blue));
}

void setrgb(double red, double green, double blue) {
  VelState* s = jqqlev(1, 3, "setrgb");
  if (s == nullptr) return;
  const int value = intrgb(red, green, blue);
  if (value == -1) {
    warnin(s, 2);
    return;
  }
  qqsclr(s, value);
}

void color(const char* cname) {
  VelState* s = jqqlev(1, 3, "color");
  if (s == nullptr) return;
  const int position = jqqind(s, "WHIT+RED +GREE+YELL+BLUE+ORAN+CYAN+MAGE+BLAC+FORE+BACK", 11,
                              cname != nullptr ? cname : "");
  if (position == 0) return;
  const DrawState& d = s->draw;
  if (position == 10)
    qqsclr(s, d.fore_colour);
  else if (position == 11)
    qqsclr(s, d.back_colour);
  else
    qqsclr(s, d.named_colours[position - 1]);
}

void qqsclr(VelState* s, int value) {
  // Lines already in the buffer keep the colour they were given in.
  if (!s->draw.stroking) qqstrk(s);
  s->draw.current_colour = value;
  if (screen_device(s->core)) qqwclr(s, value);
  if (vector_file_device(s->core.device)) qqvclr(s, value);
}

void qqgrgb(const VelState* s, int value, double* red, double* green, double* blue) {
  int r, g, b;
  if (is_true_colour(value)) {
    r = value & 0xFF;
    g = (value >> 8) & 0xFF;
    b = (value >> 16) & 0xFF;
  } else {
    const std::int32_t e = s->draw.colour_table[((value % 256) + 256) % 256];
    r = (e >> 16) & 0xFF;
    g = (e >> 8) & 0xFF;
    b = e & 0xFF;
  }
  *red = r / 255.0;
  *green = g / 255.0;
  *blue = b / 255.0;
}
