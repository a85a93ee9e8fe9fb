// Line patterns: the predefined line types, user patterns and the phase.
#include "lib/draw/linestyle.h"

#include "velmor.h"

#include "lib/core/convert.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"

namespace {

constexpr int kLineTypes = 8;
constexpr int kMaxTypeElements = 4;

// Only the first count elements are used; the rest are zero-filled and not read.
struct LineType {
  int count;
  int elements[kMaxTypeElements];
};

constexpr LineType kLineTypeTable[kLineTypes] = {
    {1, {1}},                 // solid
    {2, {1, 10}},             // dot
    {2, {10, 10}},            // dash
    {4, {30, 15, 10, 15}},    // chain dash
    {4, {1, 15, 15, 15}},     // chain dot
    {2, {20, 15}},            // medium dash
    {2, {1, 20}},             // long dot
    {2, {30, 20}},            // long dash
};

void select_type(const char* routine, int n) {
  VelState* s = jqqlev(1, 3, routine);
  if (s != nullptr) qqltyp(s, n);
}

}  // namespace

// pattern_index counts from 1, so index 1 goes with pattern[0]. A gap flag of 0 makes the pattern
// begin with a drawn element.
void inityp(VelState* s) {
  DrawState& d = s->draw;
  d.pattern_gap = 0;
  d.pattern_index = 1;
  d.pattern_rest = d.pattern[0];
}

// Even passes give positive offsets and odd ones negative: pass 4 gives 2, pass 5 gives -(4 / 2) =
// -2, and pass 1 gives 0.
int jqqoff(int pass) { return pass % 2 == 0 ? pass / 2 : -((pass - 1) / 2); }

void qqlpat(VelState* s, const int* lengths, int n) {
  if (jqqval(s, n, 1, kPatternMax) != 0) return;
  if (lengths == nullptr) {  // a caller's missing array: nothing to copy
    warnin(s, 2);
    return;
  }
  // The lengths are all checked before the first is stored, so a bad entry leaves the old pattern
  // whole. A pattern of zeros would keep the walk in connqq from using up a segment.
  for (int i = 0; i < n; ++i) {
    if (jqqval(s, lengths[i], 1, 0) != 0) return;
  }
  DrawState& d = s->draw;
  for (int i = 0; i < n; ++i) d.pattern[i] = lengths[i];
  d.pattern_len = n;
  // Must follow the copy, since inityp loads pattern[0] as the length left in the first element.
  inityp(s);
}

void qqltyp(VelState* s, int n) {
  if (jqqval(s, n, 0, kLineTypes - 1) != 0) return;
  s->draw.line_type = n;
  const LineType& type = kLineTypeTable[n];
  int lengths[kMaxTypeElements];
  for (int i = 0; i < type.count; ++i) {
    // A length that converts to 0 becomes 1, because qqlpat refuses anything below 1.
    const int length = jqquni(s, type.elements[i]);
    lengths[i] = length == 0 ? 1 : length;
  }
  qqlpat(s, lengths, type.count);
}

void lintyp(int ntyp) { select_type("lintyp", ntyp); }
void solid(void) { select_type("solid", 0); }
void dot(void) { select_type("dot", 1); }
void dash(void) { select_type("dash", 2); }
void chndsh(void) { select_type("chndsh", 3); }
void chndot(void) { select_type("chndot", 4); }
void dashm(void) { select_type("dashm", 5); }
void dotl(void) { select_type("dotl", 6); }
void dashl(void) { select_type("dashl", 7); }

void myline(const int* nray, int n) { qqlpat(chkini("myline"), nray, n); }
