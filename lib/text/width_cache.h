// Width tables of window fonts measured in this process. A font made from
// the same request measures the same under the same coding, so a table is
// measured once and copied at every later creation of its font (the
// program's plots create the same few fonts again and again). Threads that
// plot at once share the tables under a lock.
#pragma once

#include <cstdint>

#include "platform/win.h"

// Copies the table of the font and coding into widths; false when it has
// not been measured.
bool cached_widths(const velmor::win::LOGFONTA& font, std::int32_t coding, std::int16_t* widths);

// Keeps a table measured in full.
void keep_widths(const velmor::win::LOGFONTA& font, std::int32_t coding,
                 const std::int16_t* widths);
