// The guide's links into itself, the reference and the gallery lead to
// headings that are there, so that a renamed section or example shows.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "support/public_header.h"

namespace {

// The anchor a Markdown page gives a heading: lower case, without the
// punctuation, blanks turned into hyphens.
std::string anchor_of(const std::string& heading) {
  std::string anchor;
  for (const unsigned char c : heading) {
    if (std::isalnum(c) || c == '-' || c == '_') {
      anchor += static_cast<char>(std::tolower(c));
    } else if (c == ' ') {
      anchor += '-';
    }
  }
  return anchor;
}

std::set<std::string> anchors_of(const std::string& page) {
  const std::string text = read_source_file("docs/" + page);
  static const std::regex heading(R"((?:^|\n)#+ ([^\n]+))");
  std::set<std::string> anchors;
  for (std::sregex_iterator it(text.begin(), text.end(), heading), end; it != end; ++it)
    anchors.insert(anchor_of((*it)[1]));
  return anchors;
}

}  // namespace

TEST(GuideLinks, EveryAnchorOfTheGuideIsAHeading) {
  const std::string guide = read_source_file("docs/guide.md");
  std::map<std::string, std::set<std::string>> pages;
  for (const char* page : {"guide.md", "reference.md", "gallery.md"}) pages[page] = anchors_of(page);
  ASSERT_TRUE(pages["guide.md"].count("warnings") && pages["gallery.md"].count("filled-areas"))
      << "headings not recognised";
  static const std::regex link(R"(\]\(((?:guide|reference|gallery)\.md)?#([^)\s]+)\))");
  int links = 0;
  for (std::sregex_iterator it(guide.begin(), guide.end(), link), end; it != end; ++it, ++links) {
    const std::string page = (*it)[1].matched ? (*it)[1].str() : "guide.md";
    EXPECT_EQ(pages[page].count((*it)[2]), 1u) << "docs/guide.md links to " << page << "#" << (*it)[2]
                                               << ", which has no such heading";
  }
  EXPECT_GT(links, 0) << "links not recognised";
}
