// Selecting a colour table: its entries, the colours behind the colour
// keywords, the end indices and the exchange for a white screen background.
#include <cstdint>
#include <utility>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/devices.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

// Positions of WHITE and BLACK in named_colours.
constexpr int kWhite = 0;
constexpr int kBlack = 8;

// WHITE, RED, GREEN, YELLOW, BLUE, ORANGE, CYAN, MAGENTA, BLACK.
constexpr std::int32_t kColourSet[9] = {
    true_colour(255, 255, 255), true_colour(255, 0, 0),   true_colour(0, 255, 0),
    true_colour(255, 255, 0),   true_colour(0, 0, 255),   true_colour(255, 128, 0),
    true_colour(0, 255, 255),   true_colour(255, 0, 255), true_colour(0, 0, 0),
};
constexpr int kGreyLevels[9] = {255, 230, 185, 150, 95, 215, 175, 110, 0};

bool is_grey(int id) { return id == kTableGrey || id == kTableRgre; }
bool is_reversed(int id) { return id == kTableRrai || id == kTableRspe || id == kTableRgre; }
// The tables on which black would vanish on the normal black background.
bool black_is_white(int id) { return id == kTableSmal || is_grey(id); }

void set_named_colours(DrawState& d, int id, int color_depth) {
  for (int i = 0; i < 9; ++i) {
    const int v = kGreyLevels[i];
    d.named_colours[i] = is_grey(id) ? true_colour(v, v, v) : kColourSet[i];
  }
  if (black_is_white(id)) d.named_colours[kBlack] = d.named_colours[kWhite];
  if (is_reversed(id) && color_depth <= 8) std::swap(d.named_colours[kWhite], d.named_colours[kBlack]);
}

void set_end_indices(DrawState& d, int id, int color_depth) {
  d.fore_colour = 255;
  d.back_colour = 0;
  d.colour_lo = 0;
  d.colour_hi = 255;
  if (id == kTableSmal) {
    d.colour_hi = 9;
    d.fore_colour = 1;
  } else if (id == kTableVga) {
    d.colour_hi = 15;
    d.fore_colour = 15;
  } else if (is_reversed(id) && color_depth > 8) {
    d.fore_colour = 0;
    d.back_colour = 255;
  }
  d.colour_min = d.colour_lo + 1;
  d.colour_max = d.colour_hi - 1;
}

// White background: the background entry 0 and the foreground entry change
// places, and the keyword WHITE draws black.
void exchange_for_white_background(DrawState& d, int id) {
  const int k = id == kTableSmal ? 1 : id == kTableVga ? 15 : 255;
  std::swap(d.colour_table[0], d.colour_table[k]);
  std::swap(d.colour_lo, d.colour_hi);
  if (black_is_white(id)) {
    d.named_colours[kWhite] = true_colour(0, 0, 0);
    d.named_colours[kBlack] = true_colour(0, 0, 0);
  } else {
    std::swap(d.named_colours[kWhite], d.named_colours[kBlack]);
  }
}

}  // namespace

void qqsvlt(VelState* s, int id) {
  if (id < kTableSmal || id > kTableTemp) return;
  const int device = s->core.device;
  if (device >= 301 && device <= 400) id = kTableSmal;
  DrawState& d = s->draw;
  d.colour_table_id = id;
  set_named_colours(d, id, s->core.color_depth);
  fill_colour_table(id, d.colour_table);
  set_end_indices(d, id, s->core.color_depth);
  if (s->core.screen_mode == 2 && (surface_device(s->core) || vector_file_device(device)))
    exchange_for_white_background(d, id);
  shwvlt(s);
  qqsclr(s, d.fore_colour);
}

void shwvlt(VelState* s) {
  if (screen_device(s->core)) qqwvlt(s, s->draw.colour_table_id, s->draw.colour_table);
}

void setvlt(const char* ctab) {
  VelState* s = jqqlev(1, 3, "setvlt");
  if (s == nullptr) return;
  const int position =
      jqqind(s, "SMAL+RAIN+SPEC+GREY+RRAI+RSPE+RGRE+VGA +TEMP", 9, ctab != nullptr ? ctab : "");
  if (position == 0) return;
  qqsvlt(s, position - 1);
}
