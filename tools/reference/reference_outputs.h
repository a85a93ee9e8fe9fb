// The two products of the reference entries: the one-page reference in
// Markdown and the section-3 manual pages.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "reference_entries.h"

namespace reference {

struct Reference {
  std::vector<std::string> overview;  // paragraphs about the library, Markdown lines
  std::vector<Subsystem> subsystems;  // in the order of the page
  // The declarations of velmor.h by routine name, on one line each.
  std::map<std::string, std::string> declarations;
};

std::string markdown_page(const Reference& reference);

// File name ("graf.3") and contents of every manual page: velmor.3, one page
// a routine, and for each by-reference twin a page that sources its routine's.
std::map<std::string, std::string> manual_pages(const Reference& reference, const std::string& version);

// "Axis systems and curves" -> "axis-systems-and-curves", as Markdown viewers
// make the anchors of headings.
std::string anchor(const std::string& heading);

}  // namespace reference
