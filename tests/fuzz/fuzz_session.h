// What every fuzz input starts from: the library at level 0 with the
// settings of a fresh process, off-screen, printing nowhere.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fuzz_calls.h"

// Once per process: the off-screen desktop, output to /dev/null, a scratch
// working directory for files a plot writes, and the fresh settings.
void fuzz_session_start();

// Runs the calls an input asks for, then ends an open plot and puts the
// settings back, so that one input never depends on the one before.
void fuzz_session_run(const std::uint8_t* data, std::size_t size, const FuzzCall* calls,
                      std::size_t count);
