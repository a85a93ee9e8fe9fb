// The fuzz harnesses must call every entry point of the public header, so a
// routine added later is fuzzed too.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "support/public_header.h"

namespace {

// Names listed as "name" at the start of an entry of a fuzz table.
std::set<std::string> table_entries(const std::string& file) {
  const std::string source = read_source_file("tests/fuzz/" + file);
  static const std::regex entry(R"re(\{"([a-z]\w*)",)re");
  std::set<std::string> names;
  for (std::sregex_iterator it(source.begin(), source.end(), entry), end; it != end; ++it)
    names.insert((*it)[1]);
  return names;
}

}  // namespace

TEST(FuzzTables, EveryEntryPointOfTheHeaderIsCalled) {
  const std::set<std::string> plain = table_entries("plain_calls.cpp");
  const std::set<std::string> by_reference = table_entries("byref_calls.cpp");
  const std::set<std::string> routines = public_routines();
  ASSERT_TRUE(routines.count("velini") && plain.count("velini")) << "sources not recognised";
  for (const std::string& name : routines) {
    const bool twin = name.back() == '_';
    EXPECT_EQ((twin ? by_reference : plain).count(name), 1u)
        << name << " is missing from tests/fuzz/" << (twin ? "byref" : "plain") << "_calls.cpp";
  }
}
