// Fields of the state record owned by the drawing pipeline: point buffer and
// pen, clipping window, line pattern, colours and symbols.
#pragma once

#include <cstdint>

inline constexpr int kPointBufferSize = 100;
inline constexpr int kPatternMax = 10;
inline constexpr int kColourTableSize = 256;

// The direction of one segment of a line, worked out from its parts along x
// and (upwards) y.
struct SegmentDirection {
  double dx, dyu;  // the parts it was worked out from
  double sn, cs;   // sine and cosine of its angle
};

// The directions of the segments of a line drawn in several passes: every
// pass walks the same segments, so the first pass that needs their
// directions keeps them for the later ones, which then skip the angle and
// its sine and cosine.
struct DirectionMemo {
  SegmentDirection* entries;
  std::int64_t size;
  std::int64_t next;    // the segment the pass is at
  std::int64_t filled;  // entries worked out so far
};

struct PolygonRoom;

struct DrawState {
  // plot coordinates and point buffer
  std::int32_t plot_shift_x;
  std::int32_t plot_shift_y;
  double pen_x;
  double pen_y;
  double buf_x[kPointBufferSize];
  double buf_y[kPointBufferSize];
  std::int32_t buf_count;
  double line_offset;
  std::int32_t move_pending;
  std::uint8_t stroking;
  std::int32_t vector_count;
  std::int32_t frame;
  std::int32_t frmclr;
  // Optional watcher of every pen command sent to the window device, in
  // device pixels (tests and tools); null by default.
  void (*pen_observer)(void* context, int x, int y, int pen);
  void* pen_observer_context;
  // Directions kept for the passes of a curve; null when none are kept.
  DirectionMemo* directions;
  // Room for the vertices of large polygons, kept from one fill to the next
  // until velfin; null until a fill asks for it.
  PolygonRoom* polygon_room;

  // clipping window (shifted plot units, inclusive edges)
  std::int32_t clip_xmin;
  std::int32_t clip_ymin;
  std::int32_t clip_xmax;
  std::int32_t clip_ymax;

  // line pattern; element i (1..10) is pattern[i - 1]
  std::int32_t pattern[kPatternMax];
  std::int32_t pattern_len;
  std::int32_t pattern_index;
  double pattern_rest;
  std::int32_t pattern_gap;
  std::int32_t line_type;

  // colours
  std::int32_t current_colour;
  std::int32_t colour_table[kColourTableSize];
  std::int32_t colour_table_id;
  std::int32_t named_colours[9];
  std::int32_t fore_colour;
  std::int32_t back_colour;
  std::int32_t colour_lo;
  std::int32_t colour_hi;
  std::int32_t colour_min;
  std::int32_t colour_max;

  // symbols
  std::int32_t symbol_height;
  std::int32_t symbol_max;

  // line width: a setting in plot units (0 = the thinnest line of the
  // device), the width in pixels it gives on the window and raster files
  // (lines of 2 pixels and more are drawn as filled polygons), and the pen
  // position of such a wide line in device pixels
  std::int32_t pen_width;
  std::int32_t wide_pixels;
  double wide_x;
  double wide_y;
  std::uint8_t wide_has_pen;
};
