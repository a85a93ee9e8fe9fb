// The single-byte code page that the "A" text calls use for the ANSI
// character set: 0x00-0x7F and 0xA0-0xFF are Latin-1, 0x80-0x9F hold the
// typographic characters (euro sign, quotes, dashes), with the five unassigned
// bytes mapped to the control codes of the same value.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win.h"

namespace velmor::win::text {

char32_t cp1252_to_unicode(unsigned char byte);

// The character a byte of an "A" call stands for under the given character
// set: the ANSI and default sets go through code page 1252, the others take
// the byte as its own code.
char32_t byte_to_unicode(unsigned char byte, BYTE charset);

// The characters of the first `count` bytes of an "A" string, or of the
// first `count` UTF-16 units of a "W" string: a surrogate pair is one
// character above U+FFFF, a surrogate without its partner stands as it is.
void decode_bytes(const char* text, int count, BYTE charset, std::vector<char32_t>& out);
void decode_units(const WCHAR* text, int count, std::vector<char32_t>& out);

}  // namespace velmor::win::text
