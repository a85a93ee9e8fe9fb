// Defaults of curves and the title, restored at every velini.
#include "lib/axes/curves.h"
#include "lib/core/state.h"

void curve_title_defaults(VelState* s) {
  AxesState& a = s->axes;
  a.curve_thick = 1;
  a.legend_curve_no = 1;
  a.legend_record = 1;
  a.curve_marker = -1;
  a.curve_marker_step = 1;
  a.curve_line_on = 1;
  for (int k = 0; k < kTitleLines; ++k) {
    a.title_line[k][0] = '\0';
    a.title_underline[k] = '0';
  }
  a.htitle = 0;
}
