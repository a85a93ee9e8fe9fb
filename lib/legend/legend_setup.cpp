// Defining a legend: the buffer and its entries, the title, the position,
// the sample patterns and the frame colour.
#include <cstdint>
#include <cstring>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/draw/linestyle.h"
#include "lib/legend/legend.h"
#include "velmor.h"

namespace {

// Every routine but legini needs a legend definition (warning 15 otherwise).
bool defined(VelState* s) {
  if (s->legend.legend_init == 1) return true;
  warnin(s, 15);
  return false;
}

// The dash pattern of line type n, selected for a moment; the caller's
// pattern and its phase are put back exactly as they were.
LegendDash dash_of_type(VelState* s, int n) {
  // Only the pattern, its length, index, rest and gap, and the line type are written back from
  // this copy; anything else that qqltyp changed in s->draw would stay changed.
  const DrawState saved = s->draw;
  qqltyp(s, n);
  LegendDash dash{};
  dash.count = s->draw.pattern_len;
  for (int i = 0; i < dash.count; ++i) dash.lengths[i] = s->draw.pattern[i];
  DrawState& d = s->draw;
  std::memcpy(d.pattern, saved.pattern, sizeof d.pattern);
  d.pattern_len = saved.pattern_len;
  d.pattern_index = saved.pattern_index;
  d.pattern_rest = saved.pattern_rest;
  d.pattern_gap = saved.pattern_gap;
  d.line_type = saved.line_type;
  return dash;
}

}  // namespace

// Nothing is written until all the checks have passed, so a rejected call leaves an earlier legend
// as it was.
void legini(char* cbuf, int nlin, int nmax) {
  VelState* s = jqqlev(1, 3, "legini");
  if (s == nullptr) return;
  if (jqqval(s, nlin, 1, kLegendLines) != 0) return;
  if (jqqval(s, nmax, 1, kLegendEntryMax) != 0) return;
  if (!legend_buffer_ok(s, cbuf)) return;
  cbuf[0] = '\0';
  LegendState& g = s->legend;
  g.legend_nlin = nlin;
  g.legend_nmax = nmax;
  g.legend_init = 1;
  g.legend_maxlen = 0;
  g.legpat_used = 0;
  // The legend is placed by its position code until legpos is called. A legpos made before legini
  // is undone here.
  g.legend_auto = 1;
  std::strcpy(g.legend_title, "Legende");
  // Only the marks are cleared; the pattern table keeps its old contents, which count again once
  // legpat marks the entry.
  std::memset(g.legend_defined, ' ', sizeof g.legend_defined);
  g.legend_title_wide = 0;
}

// The buffer is a row of fixed slots of legend_nmax characters, padded with blanks and with no
// terminator between them. With legend_nmax 20, entry 3 starts at offset 40, and a text of 3
// characters is followed by 17 blanks.
void leglin(char* cbuf, const char* cstr, int nlin) {
  VelState* s = jqqlev(1, 3, "leglin");
  if (s == nullptr || !defined(s)) return;
  const LegendState& g = s->legend;
  if (jqqval(s, nlin, 1, g.legend_nlin) != 0) return;
  const char* text = cstr != nullptr ? cstr : "";
  const int n = trmlen(text);
  // A text too long for its slot is refused, not cut, because it would run into the next entry.
  if (n > g.legend_nmax) {
    warnc1(s, 16, text);
    return;
  }
  if (!legend_buffer_ok(s, cbuf)) return;
  char* entry = cbuf + static_cast<std::ptrdiff_t>(nlin - 1) * g.legend_nmax;
  std::memcpy(entry, text, static_cast<std::size_t>(n));
  std::memset(entry + n, ' ', static_cast<std::size_t>(g.legend_nmax - n));
  qqlegw(s, cbuf);
}

void legtit(const char* ctitle) {
  VelState* s = chkini("legtit");
  if (!defined(s)) return;
  qqcopy(s->legend.legend_title, ctitle != nullptr ? ctitle : "", kLegendTitleMax);
}

void legpos(int nx, int ny) {
  VelState* s = chkini("legpos");
  if (!defined(s)) return;
  LegendState& g = s->legend;
  g.legpos_x = nx;
  g.legpos_y = ny;
  g.legend_auto = 0;
}

void legpat(int ityp, int ithk, int isym, int iclr, int ipat, int ilin) {
  VelState* s = chkini("legpat");
  if (!defined(s)) return;
  // Every argument is checked, so that each bad one is reported.
  int bad = jqqval(s, ityp, -1, 7);
  bad += jqqval(s, ithk, 1, 0);
  bad += jqqval(s, isym, -1, 21);
  bad += jqqval(s, iclr, -1, -2);
  // The entry is checked against the table size, not legend_nlin, so patterns may be set for
  // entries the legend does not have.
  bad += jqqval(s, ilin, 1, kLegendLines);
  if (bad != 0) return;

  LegendState& g = s->legend;
  const int i = ilin - 1;
  g.legpat_used = 1;
  g.legend_defined[i] = '1';
  g.legpat_type[i] = ityp;
  // With type -1 the dash of an earlier call stays in the table, so legpat_dash means something
  // only for a type of 0 or more.
  if (ityp >= 0) g.legpat_dash[i] = dash_of_type(s, ityp);
  g.legpat_symbol[i] = isym;
  g.legpat_thick[i] = ithk;
  g.legpat_symclr[i] = -1;
  // Colour -1 is resolved now: a later change of the current colour does not reach this entry.
  g.legpat_colour[i] = iclr == -1 ? s->draw.current_colour : iclr;
  g.legpat_pattern[i] = ipat;
}

// Unlike the legend routines above, this needs no legini. A value that fails the check leaves the
// former frame colour.
void frmclr(int nclr) {
  VelState* s = chkini("frmclr");
  if (jqqval(s, nclr, -1, -2) == 0) s->draw.frmclr = nclr;
}
