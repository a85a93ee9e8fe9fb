// Defaults of the legend, restored at every velini.
#include "lib/legend/legend.h"

#include "lib/core/state.h"

namespace {

// The pattern table is never cleared; its first contents, given once per
// record, are samples without line, symbol or shading in the colour that
// is current when the legend is drawn (colour -1).
void start_pattern_table(LegendState& g) {
  for (int i = 0; i < kLegendLines; ++i) {
    g.legpat_type[i] = -1;
    g.legpat_dash[i] = LegendDash{1, {1}};
    g.legpat_thick[i] = 1;
    g.legpat_symbol[i] = -1;
    g.legpat_colour[i] = -1;
    g.legpat_symclr[i] = -1;
    g.legpat_pattern[i] = -1;
  }
  g.legpat_started = 1;
}

}  // namespace

void legend_defaults(VelState* s) {
  LegendState& g = s->legend;
  if (g.legpat_started == 0) start_pattern_table(g);
  g.legend_curves = 0;
}
