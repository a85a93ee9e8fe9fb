// Fields of the state record owned by the filled areas: the shading
// pattern that areas are filled with.
#pragma once

#include <cstdint>

// How an area is filled: solid, or with one or two sets of parallel hatch
// lines (the second at right angles to the first), or not at all.
struct ShadePattern {
  std::int32_t number;  // chosen with shdpat, 0..16; -1 after mypat
  std::int32_t solid;   // 1 = filled solid
  std::int32_t sets;    // sets of hatch lines, 0..2
  std::int32_t angle;   // degrees of the first set, counter-clockwise on the page
  std::int32_t space;   // plot units between the lines of a set
};

struct FillState {
  ShadePattern pattern;
  // The turn of the hatch set being drawn, read by the span routine.
  double hatch_cos;
  double hatch_sin;
};
