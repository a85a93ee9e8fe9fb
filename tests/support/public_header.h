// Reading the public header and source files of the tree in tests that check
// that every entry point is served.
#pragma once

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// A routine of include/velmor.h as declared: its result type and the types
// of its parameters, without the parameter names, spaced as "const char*".
struct RoutineDeclaration {
  std::string result;
  std::vector<std::string> parameters;
};

// "const char *cdev" and "const char* cdev" both give "const char*"; "void"
// alone gives no parameter.
inline std::vector<std::string> parameter_types(const std::string& list) {
  std::vector<std::string> types;
  static const std::regex separator(R"(\s*,\s*)");
  for (std::sregex_token_iterator p(list.begin(), list.end(), separator, -1), e; p != e; ++p) {
    std::string t = std::regex_replace(p->str(), std::regex(R"(\s+)"), " ");
    t = std::regex_replace(t, std::regex(R"(^ | $)"), "");
    t = std::regex_replace(t, std::regex(R"( ?\* ?)"), "* ");
    t = std::regex_replace(t, std::regex(R"(^(.*[\* ])\w+$)"), "$1");
    t = std::regex_replace(t, std::regex(R"( $)"), "");
    if (!t.empty() && t != "void") types.push_back(t);
  }
  return types;
}

// The declarations of a text of C prototypes, by routine name.
inline std::map<std::string, RoutineDeclaration> declarations_in(const std::string& text) {
  static const std::regex declaration(
      R"((?:VELMOR_API\s+)?\b(void|int|float|double)\s+([a-z]\w*)\s*\(([^)]*)\)\s*;)");
  std::map<std::string, RoutineDeclaration> found;
  for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
    found[(*it)[2]] = RoutineDeclaration{(*it)[1], parameter_types((*it)[3])};
  return found;
}
