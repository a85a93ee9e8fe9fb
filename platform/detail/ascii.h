// Blanks and letter case of names (face names, class names) as the window
// system treats them: only ASCII blanks and the ASCII letters A-Z count, so
// the bytes of a UTF-8 name stay as they are whatever locale the program set.
#pragma once

#include <string>
#include <string_view>

namespace velmor::win::detail {

constexpr bool ascii_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string_view ascii_trimmed(std::string_view s) {
  while (!s.empty() && ascii_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && ascii_blank(s.back())) s.remove_suffix(1);
  return s;
}

inline std::string ascii_lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

}  // namespace velmor::win::detail
