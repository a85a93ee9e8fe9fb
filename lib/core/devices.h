// Which path a device code takes: the window device, the raster files drawn
// on the window device's memory surface, the vector files drawn through
// cairo, or a format without a writer.
#pragma once

#include "lib/core/core_state.h"

// Device codes up to 100 are the window device.
inline bool window_device(const CoreState& c) { return c.device <= 100; }

// TIFF, PNG, PPM, BMP and GIF files.
inline bool raster_file_device(int code) { return code == 601 || (code >= 604 && code <= 607); }

// PDF, EPS, PostScript and SVG files.
inline bool vector_file_device(int code) {
  return code == 511 || code == 503 || code == 504 || code == 801;
}

// Devices that draw with the window device's operations on its surface:
// the windows and the raster files, so both give the same pixels.
inline bool surface_device(const CoreState& c) {
  return window_device(c) || raster_file_device(c.device);
}

// Devices whose pen commands and colours go to the window device's
// operations: the screen devices (codes up to 200) and the raster files.
inline bool screen_device(const CoreState& c) {
  return c.device <= 200 || raster_file_device(c.device);
}

// Devices that write a plot file.
inline bool file_writer_device(const CoreState& c) {
  return raster_file_device(c.device) || vector_file_device(c.device);
}
