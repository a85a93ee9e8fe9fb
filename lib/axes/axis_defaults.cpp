// Defaults of the axis system, its axes and number labels.
#include "lib/axes/axes.h"
#include "lib/axes/label_formats.h"
#include "lib/core/state.h"

void axis_defaults(VelState* s) {
  AxesState& a = s->axes;
  a.ax2grf_on = 0;
  a.tick_major = 24;
  a.tick_minor = 16;
  a.hname = 36;
  for (int i = 0; i < kAxisSlots; ++i) {
    a.ticks[i] = 2;
    a.label_dist[i] = 24;
    a.name_dist[i] = 30;
    a.axis_name[i][0] = '\0';
    a.axis_line_on[i] = 1;
    a.label_type[i] = 1;
    a.tick_side[i] = 0;
    a.label_digits[i] = -1;
    a.axis_log[i] = 0;
    a.label_format[i] = kLabelAuto;
    a.label_texts[i][0] = '\0';
  }
  // Sides 1 (lower X) and 4 (left Y) are complete; sides 2 and 3 get their
  // line and ticks only.
  const int parts[kAxisSides] = {4, 2, 2, 4};
  for (int i = 0; i < kAxisSides; ++i) a.axis_parts[i] = parts[i];
}
