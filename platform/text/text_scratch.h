// Buffers that the text calls of a thread use again from call to call, so
// that drawing or measuring a character allocates nothing once they have
// grown. They are held in a thread-specific key rather than a thread_local
// object: registering such an object's destructor on its first use ends the
// process when that runs out of memory.
#pragma once

#include <vector>

#include "platform/text/face_cache.h"

namespace velmor::win::text {

struct TextScratch {
  std::vector<char32_t> chars;
  std::vector<int> advances;
  std::vector<RunGlyph> run;
};

// The calling thread's buffers, made on first use and freed when the thread
// ends; null when they cannot be had (the caller then uses its own).
TextScratch* thread_text_scratch();

}  // namespace velmor::win::text
