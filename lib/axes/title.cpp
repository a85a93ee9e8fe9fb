// The title: up to four lines centred over the X axis above the axis system,
// optionally underlined.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "common/convert.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/draw/line.h"
#include "lib/text/text.h"
#include "velmor.h"

namespace {

int clamp_to_int(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Line k (1..4) at height h: centred over the X axis, line 4 lowest with its
// upper edge 3 h above the row just over the Y axis, each line with a smaller
// number h x linesp higher.
void draw_title_line(VelState* s, int k, int h) {
  const AxesState& a = s->axes;
  const char* text = a.title_line[k - 1];
  const std::int64_t w = nlmess(text);
  if (w <= 0) return;
  const std::int64_t length_x = a.axis_len[0];
  const int x = clamp_to_int((length_x - w) / 2 + a.axis_pos_x);
  const double top = static_cast<double>(a.axis_pos_y) - a.axis_len[1];
  const int y = jqqint(top - h * (4 - k) * s->text.linesp - 3.0 * h);
  dtext(s, text, x, y, 0, h);
  if (a.title_underline[k - 1] != '1') return;
  // The underline reaches half a character height beyond both ends.
  const int yu = jqqint(y + 1.2 * h);
  lineqq(s, clamp_to_int(std::int64_t{x} - h / 2), yu, clamp_to_int(x + w + h / 2), yu);
}

}  // namespace

void titlin(const char* cstr, int n) {
  VelState* s = chkini("titlin");
  if (s == nullptr) return;
  const std::int64_t line = std::llabs(static_cast<long long>(n));
  if (line < 1 || line > kTitleLines) {
    warni1(s, 2, clamp_to_int(line));
    return;
  }
  AxesState& a = s->axes;
  qqcopy(a.title_line[line - 1], cstr, kTitleLineMax);
  a.title_underline[line - 1] = n < 0 ? '1' : '0';
}

void htitle(int nhchar) {
  VelState* s = chkini("htitle");
  if (s == nullptr) return;
  if (jqqval(s, nhchar, 1, 10000) == 0) s->axes.htitle = nhchar;
}

void title(void) {
  VelState* s = jqqlev(2, 3, "title");
  if (s == nullptr) return;
  const int before = s->text.height;
  const int own = s->axes.htitle;
  const bool change = own != 0 && own != before;
  if (change) qqheight(s, own);
  for (int k = 1; k <= kTitleLines; ++k) draw_title_line(s, k, s->text.height);
  if (change) qqheight(s, before);
}
