// The vertical metrics a Windows font mapper gives a scalable font: the pixel
// size chosen for a requested height and the ascent, descent and leadings of
// the character cell, computed from the font's own tables. Pure functions of
// the table values, so they are checked without any font file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmor::win::text {

// One entry of a VDMX group: the hinted extent of the font at one size.
struct VdmxRecord {
  int ppem = 0;  // yPelHeight
  int y_max = 0;
  int y_min = 0;
};

// The values of the OS/2, hhea and VDMX tables the metrics come from.
struct FaceTables {
  int units_per_em = 0;
  int win_ascent = 0;   // OS/2 usWinAscent
  int win_descent = 0;  // OS/2 usWinDescent
  int hhea_ascender = 0;
  int hhea_descender = 0;  // negative below the base line
  int hhea_line_gap = 0;
  std::vector<VdmxRecord> vdmx;  // the group for a 1:1 aspect, by rising size
};

struct WinMetrics {
  int ppem = 0;  // em height in pixels
  int ascent = 0;
  int descent = 0;
  int height = 0;  // ascent + descent
  int internal_leading = 0;
  int external_leading = 0;
};

// lfHeight > 0 asks for the cell height, < 0 for the em height; 0 is not
// accepted here (the caller substitutes its default size first). The tables
// must have units_per_em > 0.
WinMetrics compute_win_metrics(const FaceTables& tables, int lf_height);

// Font units to pixels at ppem, rounded to the nearest pixel.
int scale_units(int units, int ppem, int units_per_em);

// The records of the VDMX group that serves a 1:1 aspect ratio, from the raw
// table; empty when there is none or the table is malformed.
std::vector<VdmxRecord> parse_vdmx(const std::uint8_t* data, std::size_t size);

}  // namespace velmor::win::text
