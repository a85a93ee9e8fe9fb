// Reading the public header and source files of the tree in tests that check
// that every entry point is served.
#pragma once

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

inline std::string read_source_file(const std::string& relative_path) {
  std::ifstream in(std::string(VELMOR_TEST_SOURCE_DIR) + "/" + relative_path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names of the routines that include/velmor.h declares.
inline std::set<std::string> public_routines() {
  const std::string header = read_source_file("include/velmor.h");
  static const std::regex declaration(R"(VELMOR_API\s+[A-Za-z_][\w\s\*]*?\b([a-z]\w*)\s*\()");
  std::set<std::string> names;
  for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it)
    names.insert((*it)[1]);
  return names;
}
