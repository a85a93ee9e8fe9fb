// The report of an axis with more labels or ticks than are drawn.
#include "lib/axes/axis_draw.h"
#include "lib/axes/number_labels.h"
#include "lib/core/errmes.h"
#include "lib/core/state.h"

namespace {

constexpr int kMarksCut = 181;
static_assert(kMaxMarks == 10000, "the text of the report names the number");

}  // namespace

void report_marks_cut(VelState* s, int axis) {
  std::uint8_t& reported = s->axes.marks_cut_reported[axis];
  if (reported != 0) return;
  reported = 1;
  qqserr(s, "Too many labels or ticks, only the first 10000 drawn");
  warnc1(s, kMarksCut, axis == kAxisX ? "X" : axis == kAxisY ? "Y" : "Z");
}
