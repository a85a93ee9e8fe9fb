// Fields of the state record owned by the legend.
#pragma once

#include <cstdint>

inline constexpr int kLegendLines = 30;
inline constexpr int kLegendTitleMax = 80;

// The dash pattern of one legend line: its length and up to ten elements.
struct LegendDash {
  std::int32_t count;
  std::int32_t lengths[10];
};

struct LegendState {
  // ---- legend pattern table; entry k (1..30) is element k - 1 ----
  std::int32_t legpat_type[kLegendLines];
  LegendDash legpat_dash[kLegendLines];
  std::int32_t legpat_thick[kLegendLines];
  std::int32_t legpat_symbol[kLegendLines];
  std::int32_t legpat_colour[kLegendLines];
  std::int32_t legpat_symclr[kLegendLines];
  std::int32_t legpat_pattern[kLegendLines];
  std::int32_t legend_curves;
  std::int32_t legpat_used;

  // ---- legend definition ----
};
