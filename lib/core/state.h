// The state record: one plain, zero-filled record per calling thread that
// holds every setting and all run-time state of the library, split into
// sub-records by the subsystem that owns the fields.
#pragma once

#include "lib/axes/axes_state.h"
#include "lib/bars/bar_state.h"
#include "lib/contour/contour_state.h"
#include "lib/core/core_state.h"
#include "lib/draw/draw_state.h"
#include "lib/errorbars/errorbar_state.h"
#include "lib/file/file_state.h"
#include "lib/fill/fill_state.h"
#include "lib/image/image_state.h"
#include "lib/legend/legend_state.h"
#include "lib/surface/surface_state.h"
#include "lib/text/text_state.h"
#include "lib/threed/threed_state.h"
#include "lib/window/window_state.h"

struct VelState {
  CoreState core;
  DrawState draw;
  AxesState axes;
  TextState text;
  LegendState legend;
  WindowState window;
  FileState file;
  FillState fill;
  ErrorBarState errorbars;
  BarState bars;
  ContourState contour;
  ImageState image;
  ThreedState threed;
  SurfaceState surface;
};
