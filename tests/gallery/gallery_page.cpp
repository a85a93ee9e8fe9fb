/*
 * Builds the whole gallery page as one string and writes no file itself. Examples without a
 * twin_of get a contents entry and a section, in list order; the others appear only as extra
 * source blocks in the section of the example they name. The sources are read anew on each call.
 */
#include "gallery_page.h"

#include <cctype>

#include "support/public_header.h"

namespace {

// The anchor a Markdown renderer gives a heading.
std::string anchor(const std::string& title) {
  std::string a;
  for (const char c : title) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_') a += static_cast<char>(std::tolower(u));
    // Characters other than letters, digits, hyphens, underscores and spaces are dropped: "Bars (2
    // sets)" becomes "bars-2-sets".
    if (c == ' ') a += '-';
  }
  return a;
}

std::string language(const std::string& source) {
  // The length test comes first because size() - 4 would wrap around for a shorter path.
  return source.size() > 4 && source.compare(source.size() - 4, 4, ".f90") == 0 ? "fortran" : "c";
}

std::string source_block(const GalleryExample& e) {
  std::string text = read_source_file(e.source);
  // The closing fence must start a line of its own, even when the source lacks a final newline.
  if (!text.empty() && text.back() != '\n') text += '\n';
  return "[`" + e.source + "`](../" + e.source + ")\n\n```" + language(e.source) + "\n" + text +
         "```\n";
}

}  // namespace

std::string gallery_page(const std::vector<GalleryExample>& examples) {
  std::string page =
      "# Gallery\n\n"
      "<!-- Written by the gallery test from examples/ (VELMOR_UPDATE_PICTURES=1):\n"
      "     edit the examples, not this page. -->\n\n"
      "Short programs to start from, in `examples/`. The build runs each one\n"
      "off-screen (`VELMOR_DISPLAY=headless`) and keeps its picture, and a test\n"
      "compares that picture with the one shown here. Programs that draw into a\n"
      "window show the window's picture; in a real window they wait for the right\n"
      "mouse button at the end. How to add an example: "
      "[examples/README.md](../examples/README.md).\n\n";
  for (const GalleryExample& e : examples)
    if (e.twin_of.empty()) page += "- [" + e.title + "](#" + anchor(e.title) + ")\n";
  for (const GalleryExample& e : examples) {
    if (!e.twin_of.empty()) continue;
    // The blank line after the second cell's tag ends the HTML block, so that Markdown renders the
    // fenced source inside the table.
    page += "\n## " + e.title + "\n\n<table><tr>\n<td valign=\"top\"><img src=\"gallery/" +
            e.name + ".png\" width=\"400\" alt=\"" + e.title + "\"></td>\n<td valign=\"top\">\n\n";
    page += source_block(e);
    for (const GalleryExample& twin : examples)
      if (twin.twin_of == e.name) page += "\nThe same plot in " +
                                          std::string(language(twin.source) == "fortran"
                                                          ? "Fortran"
                                                          : "C") +
                                          ":\n\n" + source_block(twin);
    page += "\n</td></tr></table>\n";
  }
  return page;
}
