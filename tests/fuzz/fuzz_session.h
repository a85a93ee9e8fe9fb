// What every fuzz input starts from: the library at level 0 with the
// settings of a fresh process, off-screen, printing nowhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_calls.h"

// Once per process: the off-screen desktop of `desktop_bits` per pixel (32,
// or 8 and 4 for a desktop of palettes), output to /dev/null, a scratch
// working directory for files a plot writes, and the fresh settings.
void fuzz_session_start(int desktop_bits = 32);

// What an input did: the names of the calls it made, and whether one of them
// read past the input's end.
struct FuzzRunTrace {
  std::vector<std::string> calls;
  bool read_past_end = false;
};

// Runs the calls an input asks for, then ends an open plot and puts the
// settings back, so that one input never depends on the one before.
void fuzz_session_run(const std::uint8_t* data, std::size_t size, const FuzzCall* calls,
                      std::size_t count, FuzzRunTrace* trace = nullptr);
