// Fields of the state record owned by the legend.
#pragma once

#include <cstdint>

inline constexpr int kLegendLines = 30;
inline constexpr int kLegendTitleMax = 80;
inline constexpr int kLegendEntryMax = 80;  // characters per entry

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
  std::int32_t legend_init;  // 1 after legini
  std::int32_t legend_nlin;  // entries, 1..30
  std::int32_t legend_nmax;  // characters per entry in the caller's buffer, 1..80
  char legend_title[kLegendTitleMax + 1];
  std::int32_t legend_auto;  // 1: placed by the position code, 0: at legpos_x, legpos_y
  std::int32_t legpos_x;
  std::int32_t legpos_y;
  std::int32_t legend_maxlen;      // widest entry text of the last width computation
  std::int32_t legend_title_wide;  // the title was found wider than the entries
  char legend_defined[kLegendLines];  // '1' at k - 1 when legpat defined entry k
  // The pattern table has been given its first contents (no line, no
  // symbol, no shading, the current colour); set once per record.
  std::int32_t legpat_started;
};
