// Measuring the legend box: the width over the entry texts and the title,
// the height over the lines, the title and the frame.
#include <algorithm>
#include <cstdint>

#include "lib/core/convert.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/legend/legend.h"
#include "lib/text/text.h"
#include "velmor.h"

namespace {

bool title_blank(const VelState* s) { return trmlen(s->legend.legend_title) == 0; }

// The measuring routines need a legend definition; without one they give
// warning 15 and the result 0.
VelState* measuring_record(const char* routine) {
  VelState* s = jqqlev(1, 3, routine);
  if (s == nullptr) return nullptr;
  if (s->legend.legend_init != 1) {
    warnin(s, 15);
    return nullptr;
  }
  return s;
}

}  // namespace

LegendMetrics legend_metrics(const VelState* s) {
  const std::int64_t h = s->text.height;
  return {h, static_cast<double>(h) * s->text.linesp, s->draw.frame};
}

std::int32_t qqlegw(VelState* s, const char* buffer) {
  LegendState& g = s->legend;
  const LegendMetrics m = legend_metrics(s);
  char text[kLegendEntryMax + 1];
  std::int32_t longest = 0;
  for (int k = 1; k <= g.legend_nlin; ++k) {
    qqlegt(s, buffer, k, text);
    longest = std::max(longest, nlmess(text));
  }
  g.legend_maxlen = longest;

  // Margins of half a line distance on both sides, the sample of 4 h and
  // the gap of h before the text.
  std::int64_t w = std::int64_t{jqqint(longest + m.d)} + jqqint(5.0 * static_cast<double>(m.h));
  const std::int32_t title = nlmess(g.legend_title);
  if (title > w) {
    w = jqqint(title + m.d);
    g.legend_title_wide = 1;
  }
  if (m.f > 0) w += 2 * m.f;
  return legend_clamp(w);
}

std::int32_t qqlegh(const VelState* s) {
  const LegendMetrics m = legend_metrics(s);
  double extra = m.f > 0 ? 2.0 * static_cast<double>(m.f) : 0.0;
  if (!title_blank(s)) extra += 1.5 * m.d;
  const double lines = static_cast<double>(s->legend.legend_nlin);
  return jqqint(static_cast<double>(m.h) + lines * m.d + extra + 0.5);
}

int nxlegn(const char* cbuf) {
  VelState* s = measuring_record("nxlegn");
  if (s == nullptr) return 0;
  if (!legend_buffer_ok(s, cbuf)) return 0;
  return qqlegw(s, cbuf);
}

int nylegn(const char*) {
  VelState* s = measuring_record("nylegn");
  return s != nullptr ? qqlegh(s) : 0;
}
