// Opening and closing the plot file of a file device: the file's name, its
// temporary twin, the drawing surface of a raster file and the writers.
#include "lib/file/file_device.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "lib/core/devices.h"
#include "lib/core/errmes.h"
#include "lib/core/page_scale.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/file/file_outcome.h"
#include "lib/file/output_file.h"
#include "lib/file/raster_writers.h"
#include "lib/file/vector_page.h"
#include "lib/window/window.h"

namespace {

constexpr int kFileError = 36;
constexpr int kNoMemory = 53;
constexpr int kNoWriter = 155;

// A raster format has its encoder; a vector format has none and is drawn
// through cairo.
// An encoder that reads the rows as it goes takes them straight from the
// drawing surface (write_rows); the others get the whole picture.
struct FileFormat {
  int device;
  const char* extension;
  bool (*write_raster)(std::FILE*, const RasterImage&);
  bool (*write_rows)(std::FILE*, const RasterRows&) = nullptr;
  bool vector() const { return write_raster == nullptr; }
};

constexpr FileFormat kFormats[] = {
    {601, "tif", write_tiff_file},
    {604, "png", write_png_file, write_png_rows},
    {605, "ppm", write_ppm_file},
    {606, "bmp", write_bmp_file},
    {607, "gif", write_gif_file},
    {511, "pdf", nullptr},
    {503, "eps", nullptr},
    {504, "ps", nullptr},
    {801, "svg", nullptr},
};

const FileFormat* format_of(int device) {
  for (const FileFormat& f : kFormats)
    if (f.device == device) return &f;
  return nullptr;
}

void target_name(const VelState* s, const FileFormat& f, char out[kFileNameMax + 1]) {
  if (s->file.setfil_called == 1) {
    qqcopy(out, s->file.setfil_name, kFileNameMax);
  } else {
    std::snprintf(out, kFileNameMax + 1, "velmor.%s", f.extension);
  }
}

std::pair<int, int> page_as_seen(const CoreState& c) {
  if (c.page_swapped == 1) return {c.nypage, c.nxpage};
  return {c.nxpage, c.nypage};
}

// Drops the plot file of a velini that cannot go on.
void fail_open(VelState* s, int warning) {
  CoreState& c = s->core;
  output_abandon(c.plot_file, s->file.temp_name);
  c.plot_file = nullptr;
  s->file.writing = 0;
  if (warning == kFileError) {
    warnc1(s, kFileError, c.plot_file_name);
  } else {
    warnin(s, warning);
  }
  c.plot_file_name[0] = '\0';
  c.level = 0;
}

bool open_raster(VelState* s) {
  CoreState& c = s->core;
  if (!qqwmem(s, c.win_w, c.win_h, c.screen_mode, &c.color_depth)) {
    qqwmemcls(s);
    return false;
  }
  const auto [page_w, page_h] = page_as_seen(c);
  c.device_scale = page_scale(c, c.win_w, c.win_h, page_w, page_h);
  return true;
}

// The picture is read in one go (or row by row, by an encoder that can)
// and handed to the encoder; when the memory for either cannot be had, the
// file is not written. An encoder that fails does so for want of memory
// unless writing the file failed.
FileOutcome encode_raster(VelState* s, const FileFormat& f, std::FILE* file) {
  const CoreState& c = s->core;
  bool written = false;
  try {
    if (f.write_rows != nullptr) {
      const RasterRows rows{c.win_w, c.win_h, [s](int top, int count, std::uint8_t* rgb) {
                              return qqwpixelrows(s, top, count, rgb);
                            }};
      if (!qqwpixelsready(s, c.win_w, c.win_h)) return FileOutcome::NoMemory;
      written = f.write_rows(file, rows);
    } else {
      RasterImage image;
      image.width = c.win_w;
      image.height = c.win_h;
      image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
      if (!qqwpixels(s, image.rgb.data(), image.width, image.height)) return FileOutcome::NoMemory;
      written = f.write_raster(file, image);
    }
  } catch (const std::bad_alloc&) {
    return FileOutcome::NoMemory;
  }
  if (written) return FileOutcome::Complete;
  return std::ferror(file) != 0 ? FileOutcome::FileError : FileOutcome::NoMemory;
}

FileOutcome write_raster(VelState* s, const FileFormat& f, std::FILE* file) {
  const FileOutcome outcome = encode_raster(s, f, file);
  qqwmemcls(s);
  return outcome;
}

// A vector file draws in plot units: one device unit a plot unit. Window
// fonts are chosen and measured on a memory surface of one pixel.
bool open_vector(VelState* s) {
  CoreState& c = s->core;
  const auto [page_w, page_h] = page_as_seen(c);
  s->file.vector = vector_open(c.plot_file, c.device, page_w, page_h);
  int depth = 0;
  if (s->file.vector == nullptr || !qqwmem(s, 1, 1, c.screen_mode, &depth)) {
    qqwmemcls(s);
    if (s->file.vector != nullptr) vector_close(std::exchange(s->file.vector, nullptr));
    return false;
  }
  c.color_depth = depth;
  c.device_scale = 1.0;
  // The page starts in the background colour, as a window does.
  const double v = c.screen_mode == 2 ? 1.0 : 0.0;
  vector_rectangle(s->file.vector, 0, 0, page_w, page_h, v, v, v);
  return true;
}

FileOutcome write_vector(VelState* s) {
  qqwmemcls(s);
  return vector_close(std::exchange(s->file.vector, nullptr));
}

}  // namespace

const char* file_extension(int device) {
  const FileFormat* f = format_of(device);
  return f != nullptr ? f->extension : nullptr;
}

void veli02(VelState* s) {
  CoreState& c = s->core;
  const FileFormat* f = format_of(c.device);
  if (f == nullptr) {
    qqserr(s, "File format not available");
    warnc1(s, kNoWriter, c.file_format_name);
    return;
  }
  target_name(s, *f, c.plot_file_name);
  qqmutex(0);
  c.plot_file = output_begin(c.plot_file_name, s->file.temp_name, sizeof s->file.temp_name);
  qqmutex(1);
  if (c.plot_file == nullptr) {
    if (errno == ENOMEM) {
      warnin(s, kNoMemory);
    } else {
      warnc1(s, kFileError, c.plot_file_name);
    }
    c.plot_file_name[0] = '\0';
    c.level = 0;
    return;
  }
  s->file.writing = 1;
  qqsrls(RecordPart::plot_file, qqfdrop);
  if (!(f->vector() ? open_vector(s) : open_raster(s))) fail_open(s, kNoMemory);
}

void qqfdrop(VelState* s) {
  if (s->file.writing == 0) return;
  s->file.writing = 0;
  if (s->file.vector != nullptr) vector_close(std::exchange(s->file.vector, nullptr));
  output_abandon(std::exchange(s->core.plot_file, nullptr), s->file.temp_name);
  s->core.plot_file_name[0] = '\0';
}

int qqfcls(VelState* s) {
  CoreState& c = s->core;
  if (s->file.writing == 0) return 0;
  s->file.writing = 0;
  const FileFormat* f = format_of(c.device);
  std::FILE* file = std::exchange(c.plot_file, nullptr);
  FileOutcome outcome = FileOutcome::FileError;
  if (f != nullptr) outcome = f->vector() ? write_vector(s) : write_raster(s, *f, file);
  if (outcome == FileOutcome::Complete) {
    if (!output_commit(file, s->file.temp_name, c.plot_file_name)) outcome = FileOutcome::FileError;
  } else {
    output_abandon(file, s->file.temp_name);
  }
  // The old file of the name stays as it was.
  if (outcome == FileOutcome::NoMemory) warnin(s, kNoMemory);
  if (outcome == FileOutcome::FileError) warnc1(s, kFileError, c.plot_file_name);
  return 1;
}
