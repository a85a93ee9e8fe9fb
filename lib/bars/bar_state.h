// Fields of the state record owned by the bar graphs and histograms.
#pragma once

#include <cstdint>

struct BarState {
  std::int32_t horizontal;      // 0: bars stand on the X axis, 1: they lie along the Y axis
  double width;                 // of a bar (a whole group) in user units; 0 = automatic
  std::int32_t group_size;      // bars side by side at one position, 1..100
  double group_gap;             // fraction of a group member's width left empty, 0..0.9
  std::int32_t group_member;    // the member the next bar call draws, 0..group_size - 1
  std::int32_t outline_colour;  // colour value of the outlines; -1 = no outline
  std::int32_t histogram_mode;  // 0: bars, 1: a step outline, 2: only counted
};
