#include "platform/text/win_metrics.h"

#include <algorithm>

#include "common/convert.h"

namespace velmor::win::text {
namespace {

struct Extent {
  int ascent;  // font units above the base line
  int descent;  // font units below it (positive)
};

// usWinAscent/usWinDescent, or the hhea values when the OS/2 pair is empty
// (fonts without an OS/2 table report zeros there).
Extent design_extent(const FaceTables& t) {
  if (t.win_ascent + t.win_descent > 0) return {t.win_ascent, t.win_descent};
  return {t.hhea_ascender, -t.hhea_descender};
}

// Largest ppem whose rounded cell does not exceed the requested height.
int ppem_for_cell(int cell, int units, int units_per_em) {
  int ppem = nintqq(static_cast<double>(units_per_em) * cell / units);
  while (ppem > 1 && scale_units(units, ppem, units_per_em) > cell) --ppem;
  return std::max(ppem, 1);
}

// The VDMX record for a cell height: the one of that height, else the
// largest one below it. A height beyond the table's last record is outside
// the sizes it covers and gets none.
const VdmxRecord* vdmx_for_cell(const std::vector<VdmxRecord>& records, int cell) {
  if (records.empty() || cell > records.back().y_max - records.back().y_min) return nullptr;
  const VdmxRecord* best = nullptr;
  for (const VdmxRecord& r : records) {
    int h = r.y_max - r.y_min;
    if (h <= cell && (!best || h >= best->y_max - best->y_min)) best = &r;
  }
  return best;
}

const VdmxRecord* vdmx_for_ppem(const std::vector<VdmxRecord>& records, int ppem) {
  for (const VdmxRecord& r : records)
    if (r.ppem == ppem) return &r;
  return nullptr;
}

}  // namespace

int scale_units(int units, int ppem, int units_per_em) {
  return nintqq(static_cast<double>(units) * ppem / units_per_em);
}

WinMetrics compute_win_metrics(const FaceTables& t, int lf_height) {
  const Extent e = design_extent(t);
  const int units = std::max(e.ascent + e.descent, 1);
  const int upem = t.units_per_em;
  WinMetrics m;

  const VdmxRecord* record = nullptr;
  if (lf_height > 0) {
    record = vdmx_for_cell(t.vdmx, lf_height);
    m.ppem = record ? record->ppem : ppem_for_cell(lf_height, units, upem);
  } else {
    m.ppem = std::max(-lf_height, 1);
    record = vdmx_for_ppem(t.vdmx, m.ppem);
  }

  if (record) {
    m.ascent = record->y_max;
    m.descent = -record->y_min;
  } else {
    // The cell is the rounded design extent; the descent takes what the
    // rounded ascent leaves, so the cell never exceeds what the size allows.
    int cell = scale_units(units, m.ppem, upem);
    m.ascent = scale_units(e.ascent, m.ppem, upem);
    m.descent = std::max(cell - m.ascent, 0);
  }
  m.height = m.ascent + m.descent;
  m.internal_leading = scale_units(units - upem, m.ppem, upem);
  int gap = t.hhea_line_gap - (units - (t.hhea_ascender - t.hhea_descender));
  m.external_leading = std::max(0, scale_units(gap, m.ppem, upem));
  return m;
}

namespace {

struct Reader {
  const std::uint8_t* data;
  std::size_t size;
  bool has(std::size_t offset, std::size_t length) const {
    return offset <= size && length <= size - offset;
  }
  int u8(std::size_t at) const { return data[at]; }
  int u16(std::size_t at) const { return (data[at] << 8) | data[at + 1]; }
  int s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
};

// A ratio range serves a 1:1 device when it is the catch-all (all zeros) or
// its y range, relative to x, contains 1.
bool serves_square_pixels(int x_ratio, int y_start, int y_end) {
  if (x_ratio == 0 && y_start == 0 && y_end == 0) return true;
  return x_ratio > 0 && y_start <= x_ratio && x_ratio <= y_end;
}

}  // namespace

std::vector<VdmxRecord> parse_vdmx(const std::uint8_t* data, std::size_t size) {
  Reader r{data, size};
  if (!data || !r.has(0, 6)) return {};
  const int ratios = r.u16(4);
  const std::size_t ratio_base = 6;
  const std::size_t offset_base = ratio_base + 4 * static_cast<std::size_t>(ratios);
  if (!r.has(ratio_base, 6 * static_cast<std::size_t>(ratios))) return {};
  for (int i = 0; i < ratios; ++i) {
    std::size_t at = ratio_base + 4 * static_cast<std::size_t>(i);
    if (!serves_square_pixels(r.u8(at + 1), r.u8(at + 2), r.u8(at + 3))) continue;
    std::size_t group = static_cast<std::size_t>(r.u16(offset_base + 2 * static_cast<std::size_t>(i)));
    if (!r.has(group, 4)) return {};
    const std::size_t count = static_cast<std::size_t>(r.u16(group));
    if (!r.has(group + 4, 6 * count)) return {};
    std::vector<VdmxRecord> records;
    records.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
      std::size_t e = group + 4 + 6 * k;
      VdmxRecord record{r.u16(e), r.s16(e + 2), r.s16(e + 4)};
      if (record.ppem > 0 && record.y_max >= record.y_min) records.push_back(record);
    }
    std::sort(records.begin(), records.end(),
              [](const VdmxRecord& a, const VdmxRecord& b) { return a.ppem < b.ppem; });
    return records;
  }
  return {};
}

}  // namespace velmor::win::text
