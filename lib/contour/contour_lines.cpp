// Contour lines: each level's lines traced as polylines in the current
// line style, in the current colour or the level's colour of the colour
// table, optionally labelled with the level in a gap cut into the line.
#include <climits>
#include <vector>

#include "lib/axes/axis_system.h"
#include "lib/contour/contour.h"
#include "lib/contour/contour_labels.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/image/image.h"
#include "velmor.h"

namespace {

// The plot coordinates of a line, in room kept from line to line.
struct PlotPoints {
  std::vector<double> x, y;
};

void draw_polyline(VelState* s, const Polyline& p, double level, PlotPoints& room) {
  const int n = static_cast<int>(p.x.size());
  if (n < 2) return;
  std::vector<double>& px = room.x;
  std::vector<double>& py = room.y;
  px.resize(p.x.size());
  py.resize(p.y.size());
  qqrel2_points(s, p.x.data(), p.y.data(), n, px.data(), py.data());
  if (s->contour.labels != 0) {
    labelled_line(s, px, py, level);
    return;
  }
  strtqq(s, px[0], py[0]);
  connqq_points(s, px.data() + 1, py.data() + 1, n - 1);
}

void lines(VelState* s, const Grid& g, const double* levels, int n) {
  const int saved = s->draw.current_colour;
  const ValueRange r = plot_range(s, own_range(levels, n));
  const LevelCrossings crossings = level_crossings(g, levels, n);
  EdgeMarks marks(g);
  PlotPoints room;
  sclpax(s, 0);
  for (int k = 0; k < n; ++k) {
    if (s->contour.table_colours != 0) qqsclr(s, scale_colour(s, levels[k], r));
    for (const Polyline& p : trace_crossings(g, levels[k], crossings.edges[k], marks))
      draw_polyline(s, p, levels[k], room);
    qqstrk(s);
  }
  sclpax(s, 1);
  if (s->contour.table_colours != 0) qqsclr(s, saved);
}

}  // namespace

void conlin(const double* xray, int nx, const double* yray, int ny, const double* zmat,
            const double* zlev, int nlev) {
  contour_routine("conlin", Grid{xray, nx, yray, ny, zmat}, zlev, nlev,
                  LevelRule{1, INT_MAX, finite_values}, lines);
}

void conclr(const char* copt) {
  contour_option("conclr", "CURR+TABL", copt, &ContourState::table_colours);
}

void conlab(const char* copt) {
  contour_option("conlab", "NONE+LEVE", copt, &ContourState::labels);
}
