// Snapshots: the client area of a window as a PNG file, written on request
// or, with VELMOR_SNAPSHOT=FILE, when the program first waits for input with
// a window current (FILE, then FILE-2.png, FILE-3.png ... for later windows).
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/layer.h"

namespace velmor::win::detail {

bool write_png(const Surface& surface, const char* path) {
  if (!path || !*path || surface.width <= 0 || surface.height <= 0) return false;
  std::vector<png_byte> rgb(static_cast<std::size_t>(surface.width) * surface.height * 3);
  std::size_t i = 0;
  for (std::uint32_t pixel : surface.pixels) {
    rgb[i++] = static_cast<png_byte>(pixel >> 16);
    rgb[i++] = static_cast<png_byte>(pixel >> 8);
    rgb[i++] = static_cast<png_byte>(pixel);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.width);
  image.height = static_cast<png_uint_32>(surface.height);
  image.format = PNG_FORMAT_RGB;
  int ok = png_image_write_to_file(&image, path, 0, rgb.data(), surface.width * 3, nullptr);
  png_image_free(&image);
  return ok != 0;
}

namespace {

// "out.png" -> "out-2.png"; a name without an extension gets "-2.png".
std::string numbered_path(const std::string& path, int number) {
  std::size_t slash = path.find_last_of('/');
  std::size_t dot = path.find_last_of('.');
  std::string suffix(1, '-');
  suffix += std::to_string(number);
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
      dot == (slash == std::string::npos ? 0 : slash + 1))
    return path + suffix + ".png";
  return path.substr(0, dot) + suffix + path.substr(dot);
}

}  // namespace

void snapshot_on_wait_locked(LayerState& st) {
  const char* file = std::getenv("VELMOR_SNAPSHOT");
  if (!file || !*file) return;
  WindowPtr current = newest_window_locked(st, 0);
  if (!current || current->handle == st.last_snapshot_window) return;
  st.last_snapshot_window = current->handle;
  int number = ++st.snapshots_written;
  std::string path;
  bool written = false;
  try {
    path = number == 1 ? std::string(file) : numbered_path(file, number);
    written = write_png(*current->surface, path.c_str());
  } catch (...) {
  }
  if (!written)
    std::fprintf(stderr, "velmor: cannot write the snapshot \"%s\"\n",
                 path.empty() ? file : path.c_str());
}

}  // namespace velmor::win::detail
