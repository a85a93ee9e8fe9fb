// Every plain entry point of the public header has a by-reference twin.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string header_text() {
  std::ifstream in(std::string(VELMOR_TEST_SOURCE_DIR) + "/include/velmor.h");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> declared_names(const std::string& header) {
  static const std::regex declaration(R"(VELMOR_API\s+[A-Za-z_][\w\s\*]*?\b([a-z]\w*)\s*\()");
  std::set<std::string> names;
  for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it)
    names.insert((*it)[1]);
  return names;
}

}  // namespace

TEST(HeaderTwins, EveryPlainEntryPointHasItsByReferenceTwin) {
  const std::string header = header_text();
  ASSERT_FALSE(header.empty()) << "include/velmor.h not found";
  const std::set<std::string> names = declared_names(header);
  ASSERT_TRUE(names.count("velini") && names.count("velini_")) << "declarations not recognised";
  std::vector<std::string> missing;
  for (const std::string& name : names)
    if (name.back() != '_' && names.count(name + "_") == 0) missing.push_back(name);
  std::string list;
  for (const std::string& name : missing) list += " " + name;
  EXPECT_TRUE(missing.empty()) << "plain entry points without a by-reference twin:" << list;
}
