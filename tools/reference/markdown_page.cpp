/*
 * Builds the one-page Markdown reference as a string: overview, linked contents, then the
 * subsystems with their entries in the order given. The contents link to headings written later,
 * and anchor makes the link targets from the same titles and names. The caller both compares and
 * writes the result, so it depends on nothing but the reference passed in.
 */
#include <sstream>

#include "reference_outputs.h"

namespace reference {

// Has to agree with how the Markdown viewer names headings, or the links lead nowhere. Blanks
// become hyphens one by one and other punctuation is dropped: "Axes & ticks" gives "axes--ticks".
std::string anchor(const std::string& heading) {
  std::string slug;
  for (const char c : heading) {
    if (c == ' ') slug += '-';
    else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
      slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return slug;
}

namespace {

void write_lines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << line << "\n";
}

void write_contents(std::ostream& out, const Reference& reference) {
  out << "## Contents\n\n";
  for (const Subsystem& subsystem : reference.subsystems) {
    out << "- [" << subsystem.title << "](#" << anchor(subsystem.title) << "):";
    const char* separator = " ";
    for (const Entry& entry : subsystem.entries) {
      out << separator << "[`" << entry.name << "`](#" << anchor(entry.name) << ")";
      separator = ", ";
    }
    out << "\n";
  }
  out << "\n";
}

// Brings its own final dot in both cases, so write_entry adds none.
std::string warning_list(const std::vector<int>& warnings) {
  if (warnings.empty()) return "none.";
  std::string text;
  for (const int number : warnings) text += (text.empty() ? "" : ", ") + std::to_string(number);
  return text + " (see the [table of warnings](guide.md#warnings)).";
}

void write_entry(std::ostream& out, const Entry& entry) {
  out << "### " << entry.name << "\n\n" << entry.summary << "\n\n";
  // Four blanks make these lines a code block, which needs the blank line written before it.
  out << "    " << entry.c_synopsis << "\n    " << entry.fortran_call << "\n\n";
  // Cells are copied as they are, so a bar inside a meaning must already be written "\|".
  if (!entry.arguments.empty()) {
    out << "| Argument | Meaning |\n|---|---|\n";
    for (const Argument& argument : entry.arguments)
      out << "| " << argument.names << " | " << argument.meaning << " |\n";
    out << "\n";
  }
  out << "**Level:** " << entry.levels << ". **Default:** " << entry.default_text
      << " **Warnings:** " << warning_list(entry.warnings) << "\n\n";
  if (!entry.body.empty()) {
    write_lines(out, entry.body);
    out << "\n";
  }
}

}  // namespace

std::string markdown_page(const Reference& reference) {
  std::ostringstream out;
  out << "# VELMOR reference\n\n"
      << "<!-- Made by tools/reference from the files lib/*/reference.md: edit those and run\n"
      << "     `cmake --build build --target update_reference` to write this page anew. -->\n\n";
  write_lines(out, reference.overview);
  out << "\n";
  write_contents(out, reference);
  for (const Subsystem& subsystem : reference.subsystems) {
    out << "## " << subsystem.title << "\n\n";
    if (!subsystem.intro.empty()) {
      write_lines(out, subsystem.intro);
      out << "\n";
    }
    for (const Entry& entry : subsystem.entries) write_entry(out, entry);
  }
  // Blocks end with a blank line, which would be left over at the end of the page. Newlines are
  // dropped until just one remains.
  std::string page = out.str();
  while (page.size() > 1 && page[page.size() - 2] == '\n') page.pop_back();
  return page;
}

}  // namespace reference
