// Fields of the state record owned by the library core: level and routine
// name, messages and protocol, page and device selection, termination.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int kRoutineNameMax = 20;
inline constexpr int kUserErrTextMax = 80;
inline constexpr int kFileNameMax = 256;
inline constexpr int kWindowSlots = 8;

struct CoreState {
  // level and routine
  std::int32_t level;
  char routine_name[kRoutineNameMax + 1];
  double pi;
  double deg2rad;
  double eps;

  // messages, warnings and protocol
  std::int32_t warning_count;
  std::int32_t msg_unit;
  std::FILE* msg_stream;
  std::FILE* err_stream;
  std::uint8_t warnings_on;
  std::uint8_t protocol_mode;
  std::uint8_t errdev_file;
  std::uint8_t errdev_mode;
  std::uint8_t errfil_named;
  std::uint8_t errfil_open;
  std::uint8_t errfil_failed;  // 1: the file could not be opened; no new try until velfin
  char errfil_name[kFileNameMax + 1];
  char user_errtext[kUserErrTextMax + 1];

  // device and page
  std::int32_t device;
  char file_format_name[5];
  std::uint8_t metafl_called;
  char page_format_name[5];
  double page_width;
  double page_height;
  double scale_factor;
  double page_scale_limit;
  std::uint8_t no_scale_limit;
  std::uint8_t page_swapped;
  std::int32_t nxpage;
  std::int32_t nypage;
  std::int32_t win_mode;  // 0 = no window call, 1 = position and size, 2 = size only
  std::int32_t window_args[4];
  std::int32_t win_x;
  std::int32_t win_y;
  std::int32_t win_w;
  std::int32_t win_h;
  std::uint8_t scrmod;
  std::int32_t screen_mode;
  std::int32_t screen_mode_prev;
  std::int32_t x11mod;
  std::int32_t color_depth;
  std::int32_t win_slot;
  double device_scale;
  double win_scales[kWindowSlots];
  std::int16_t win_geometry[kWindowSlots][4];
  std::int32_t win_pages[kWindowSlots][2];
  std::int32_t widget_mode;
  std::uint8_t finish_mode;
  std::uint8_t finish_keys;
  std::int32_t finish_delay;
  std::uint8_t callback_language;
  std::FILE* plot_file;  // file devices; null for the window
  char plot_file_name[kFileNameMax + 1];

  // termination
  std::int32_t finished;
};
