// The by-reference twins of the public header: one for every plain entry
// point, each in the by-reference convention.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "support/public_header.h"

// Finding a known pair first guards the loop below, since an empty set of names would pass it
// without one comparison. Names lacking a twin are gathered into one string, so a single failure
// lists them together.
TEST(HeaderTwins, EveryPlainEntryPointHasItsByReferenceTwin) {
  const std::set<std::string> names = public_routines();
  ASSERT_TRUE(names.count("velini") && names.count("velini_")) << "declarations not recognised";
  std::string missing;
  for (const std::string& name : names)
    if (name.back() != '_' && names.count(name + "_") == 0) missing += " " + name;
  EXPECT_TRUE(missing.empty()) << "plain entry points without a by-reference twin:" << missing;
}

// A by-reference twin takes every argument by pointer and then one hidden
// size_t length for each text, as gfortran passes them.
TEST(HeaderTwins, ByReferenceTwinsPassPointersThenOneSizeTLengthPerText) {
  const std::string header = read_source_file("include/velmor.h");
  // Group 1 is a name ending in an underscore, group 2 the text up to the first closing
  // parenthesis.
  static const std::regex twin(R"(VELMOR_API\s+[\w\s\*]*?\b([a-z]\w*_)\s*\(([^)]*)\))");
  static const std::regex separator(R"(\s*,\s*)");
  std::set<std::string> seen;
  std::string wrong;
  for (std::sregex_iterator it(header.begin(), header.end(), twin), end; it != end; ++it) {
    seen.insert((*it)[1]);
    const std::string params = (*it)[2];
    int texts = 0, lengths = 0;
    bool order_kept = true;
    // The -1 selects the pieces between the commas instead of the commas. The iterators point into
    // params, which therefore has to be a named string that outlives the loop.
    for (std::sregex_token_iterator p(params.begin(), params.end(), separator, -1), e; p != e;
         ++p) {
      const std::string param = std::regex_replace(p->str(), std::regex(R"(^\s+|\s+$)"), "");
      if (param == "void" || param.empty()) continue;
      // A pointer that follows a length breaks the order. Thus (const char* s, int* n, size_t ls)
      // passes with one text and one length, while (const char* s, size_t ls, int* n) fails
      // although its counts agree.
      if (param.find('*') != std::string::npos) {
        if (lengths > 0) order_kept = false;
        if (std::regex_search(param, std::regex(R"(^(const\s+)?char\s*\*)"))) ++texts;
      } else if (param.rfind("size_t ", 0) == 0) {
        ++lengths;
      } else {
        order_kept = false;
      }
    }
    if (!order_kept || texts != lengths) wrong += " " + (*it)[1].str();
  }
  ASSERT_TRUE(seen.count("velini_") && seen.count("leglin_")) << "declarations not recognised";
  EXPECT_TRUE(wrong.empty()) << "by-reference twins whose arguments are not pointers followed by "
                                "one size_t length per text:"
                             << wrong;
}
