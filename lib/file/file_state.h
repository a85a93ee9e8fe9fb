// Fields of the state record owned by the file devices: the name chosen with
// setfil and the plot file being written.
#pragma once

#include <cstdint>

#include "lib/core/core_state.h"

struct VectorPage;

// Room for the temporary name: the target plus ".unfinished-" and a suffix.
inline constexpr int kTempNameMax = kFileNameMax + 32;

struct FileState {
  char setfil_name[kFileNameMax + 1];
  std::uint8_t setfil_called;
  // The plot file of the current plot is written to a file without a name,
  // or where there is none to temp_name beside its target
  // (core.plot_file_name), and put under the target's name by velfin.
  char temp_name[kTempNameMax + 1];
  std::uint8_t writing;
  VectorPage* vector;  // the cairo page of a vector file, else null
};
