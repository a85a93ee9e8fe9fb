// Every plain entry point of the public header has a by-reference twin.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/public_header.h"

TEST(HeaderTwins, EveryPlainEntryPointHasItsByReferenceTwin) {
  const std::set<std::string> names = public_routines();
  ASSERT_TRUE(names.count("velini") && names.count("velini_")) << "declarations not recognised";
  std::string missing;
  for (const std::string& name : names)
    if (name.back() != '_' && names.count(name + "_") == 0) missing += " " + name;
  EXPECT_TRUE(missing.empty()) << "plain entry points without a by-reference twin:" << missing;
}
