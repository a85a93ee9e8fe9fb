// The legend as the rest of the library uses it.
#pragma once

#include <cstdint>
#include <limits>

struct VelState;

// Stores the legend defaults; called by resall at every velini.
void legend_defaults(VelState* s);

// The fixed proportions of a legend at the current settings: character
// height h, line distance d = h x linesp and frame thickness f.
struct LegendMetrics {
  std::int64_t h;
  double d;
  std::int64_t f;
};
LegendMetrics legend_metrics(const VelState* s);

// The caller provides nlin x nmax bytes of legend buffer, which no routine
// can check; a null buffer gives warning 17.
bool legend_buffer_ok(VelState* s, const char* buffer);

// Width and height of the legend box in plot units at the current height,
// line spacing and frame; the width computation also updates
// legend_maxlen and legend_title_wide.
std::int32_t qqlegw(VelState* s, const char* buffer);
std::int32_t qqlegh(const VelState* s);

// Text of entry k (1-based): its nmax bytes of the buffer up to the first
// zero byte, terminated; text holds at least nmax + 1 bytes.
void qqlegt(const VelState* s, const char* buffer, int k, char* text);

// A computed plot position or length held in the 32-bit range.
inline std::int32_t legend_clamp(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < lo ? lo : v > hi ? hi : v);
}
