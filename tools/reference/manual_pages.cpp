/*
 * Turns the parsed reference into roff sources, held in a map from file name to contents that the
 * caller writes to disk. The names of all entries are gathered first, then one overview page and a
 * page for each entry are put together section by section in string streams. Prose passes through
 * write_blocks, which splits Markdown into paragraphs, code, lists and tables, and from there line
 * by line through inline_roff, which sets fonts and escapes what roff would take as its own.
 * Nothing is kept between calls apart from a compiled pattern.
 */
#include <regex>
#include <set>
#include <sstream>

#include "reference_outputs.h"

namespace reference {

namespace {

// The cast to unsigned char matters: toupper is undefined for the negative values a plain char may
// hold.
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Plain text as roff reads it: backslashes escaped, a leading dot or quote
// kept from becoming a request.
std::string escape(const std::string& text, bool code) {
  std::string out;
  for (const char c : text) {
    // "\e" prints a backslash. In code a hyphen becomes "\-", which prints as a minus sign and
    // gives no place to break the line; in prose it stays a hyphen.
    if (c == '\\') out += "\\e";
    else if (c == '-' && code) out += "\\-";
    else out += c;
  }
  // Roff looks for requests only at the start of a line, so only the first character is tested,
  // and callers must pass one line at a time. "\&" has no width and does not show.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// Markdown inline marks as roff fonts: `code` and **strong** bold, *em*
// italic; links show their text; "\|" of table cells is a bar.
std::string inline_roff(const std::string& text) {
  // Links go first so that marks inside their text are still converted: "[`plot`](#plot)" becomes
  // "`plot`" and then "\fBplot\fR".
  std::string plain = std::regex_replace(text, std::regex(R"(\[([^\]]*)\]\([^)]*\))"), "$1");
  plain = std::regex_replace(plain, std::regex(R"(\\\|)"), "|");
  std::string out;
  // One pass from left to right. Code is tried before the stars, so a star between backticks stays
  // literal. Marked text is escaped but not scanned again, so marks do not nest. A mark without
  // its closing partner falls through and is printed as a character.
  for (size_t i = 0; i < plain.size();) {
    if (plain[i] == '`') {
      const auto end = plain.find('`', i + 1);
      if (end != std::string::npos) {
        out += "\\fB" + escape(plain.substr(i + 1, end - i - 1), true) + "\\fR";
        i = end + 1;
        continue;
      }
    }
    const bool strong = plain.compare(i, 2, "**") == 0;
    // "**" has to be tested before "*", which it also begins with. A single star followed by a
    // blank, as in "a * b", is a plain character.
    if (strong || (plain[i] == '*' && i + 1 < plain.size() && plain[i + 1] != ' ')) {
      const std::string mark = strong ? "**" : "*";
      const auto end = plain.find(mark, i + mark.size());
      if (end != std::string::npos) {
        out += (strong ? "\\fB" : "\\fI") + escape(plain.substr(i + mark.size(), end - i - mark.size()), false) +
               "\\fR";
        i = end + mark.size();
        continue;
      }
    }
    out += escape(std::string(1, plain[i]), false);
    ++i;
  }
  if (out.rfind("\\&", 0) != 0 && !out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Needs a row that begins with a bar, as write_blocks ensures; the closing bar is optional. "| a |
// b \| c |" gives the cells "a" and "b \| c": the escaped bar does not split, and keeps its
// backslash for inline_roff to remove.
std::vector<std::string> table_cells(const std::string& row) {
  std::vector<std::string> cells;
  std::string inner = trim(row);
  inner = inner.substr(1, inner.size() - (inner.back() == '|' ? 2 : 1));
  std::string cell;
  for (size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] == '\\' && i + 1 < inner.size() && inner[i + 1] == '|') {
      cell += "\\|";
      ++i;
    } else if (inner[i] == '|') {
      cells.push_back(trim(cell));
      cell.clear();
    } else {
      cell += inner[i];
    }
  }
  cells.push_back(trim(cell));
  return cells;
}

// The heading row sets the number of columns; shorter rows are filled with empty cells and surplus
// cells are dropped. Two columns give the tbl formats "lb lbx" for the heading and "l lx." for the
// rows after it, where x widens the last column to the line and the dot ends the formats. T{ and
// T} make each cell a text block, so long text wraps.
void write_table(std::ostream& out, const std::vector<std::string>& rows) {
  const size_t columns = table_cells(rows[0]).size();
  out << ".TS\ntab(@);\n";
  for (size_t c = 0; c < columns; ++c) out << (c ? " " : "") << (c + 1 == columns ? "lbx" : "lb");
  out << "\n";
  for (size_t c = 0; c < columns; ++c) out << (c ? " " : "") << (c + 1 == columns ? "lx" : "l");
  out << ".\n";
  for (size_t r = 0; r < rows.size(); ++r) {
    if (r == 1) continue;  // the |---| line
    const std::vector<std::string> cells = table_cells(rows[r]);
    for (size_t c = 0; c < columns; ++c)
      out << (c ? "@" : "") << "T{\n" << inline_roff(c < cells.size() ? cells[c] : "") << "\nT}";
    out << "\n";
  }
  out << ".TE\n";
}

// Markdown blocks as roff: paragraphs, indented code, "- " lists, tables.
void write_blocks(std::ostream& out, const std::vector<std::string>& lines) {
  // Each branch must move i on by itself, past the whole block it has read.
  for (size_t i = 0; i < lines.size();) {
    const std::string& line = lines[i];
    if (trim(line).empty()) {
      ++i;
    } else if (line.rfind("    ", 0) == 0) {
      out << ".PP\n.RS 4\n.nf\n";
      while (i < lines.size() && (lines[i].rfind("    ", 0) == 0 || trim(lines[i]).empty())) {
        // A blank line is kept only when indented code follows directly, so blank lines at the end
        // of a block vanish and a run of them inside it shrinks to one.
        if (!trim(lines[i]).empty() || (i + 1 < lines.size() && lines[i + 1].rfind("    ", 0) == 0))
          out << (trim(lines[i]).empty() ? std::string() : escape(lines[i].substr(4), true)) << "\n";
        ++i;
      }
      out << ".fi\n.RE\n";
    } else if (line.rfind("|", 0) == 0) {
      std::vector<std::string> rows;
      while (i < lines.size() && lines[i].rfind("|", 0) == 0) rows.push_back(lines[i++]);
      write_table(out, rows);
    } else if (line.rfind("- ", 0) == 0) {
      out << ".IP \\(bu 2\n" << inline_roff(line.substr(2)) << "\n";
      // Lines indented by two blanks or more continue the item, so code or a nested list inside an
      // item is set as its running text.
      for (++i; i < lines.size() && lines[i].rfind("  ", 0) == 0 && !trim(lines[i]).empty(); ++i)
        out << inline_roff(trim(lines[i])) << "\n";
    } else {
      out << ".PP\n";
      // A paragraph also ends where code, a table or a list begins, without a blank line between.
      for (; i < lines.size() && !trim(lines[i]).empty() && lines[i].rfind("    ", 0) != 0 &&
             lines[i].rfind("|", 0) != 0 && lines[i].rfind("- ", 0) != 0;
           ++i)
        out << inline_roff(trim(lines[i])) << "\n";
    }
  }
}

// "Draws a line. Uses the pen." gives "Draws a line". The final dot is dropped because the NAME
// line has none, and overview_page adds its own. Backticks and stars are removed beforehand, so no
// font changes get into the text.
std::string first_sentence(const std::string& summary) {
  const auto end = summary.find(". ");
  std::string sentence = summary.substr(0, end == std::string::npos ? summary.size() : end);
  if (!sentence.empty() && sentence.back() == '.') sentence.pop_back();
  return inline_roff(std::regex_replace(sentence, std::regex("[`*]"), ""));
}

std::string header(const std::string& name, const std::string& version) {
  // The first line, '\" t, tells man to run the tbl preprocessor, which the tables need; it works
  // only as the very first line of the page.
  return "'\\\" t\n.TH " + upper(name) + " 3 \"\" \"VELMOR " + version + "\" \"VELMOR reference\"\n";
}

// The entry's own synopsis, or its declaration in velmor.h where that differs
// only in spacing; the by-reference twin as velmor.h declares it.
void write_synopsis(std::ostream& out, const Entry& entry, const Reference& reference) {
  out << ".SH SYNOPSIS\n.nf\n.B #include <velmor.h>\n.PP\n" << escape(entry.c_synopsis, true) << "\n";
  // The twin is the routine's name with an underscore. Its declaration was stored without the
  // semicolon, which is put back here; a routine without a twin gets no second line.
  const auto twin = reference.declarations.find(entry.name + "_");
  if (twin != reference.declarations.end()) out << escape(twin->second + ";", true) << "\n";
  out << ".fi\n.PP\nFrom Fortran (by reference):\n.PP\n.RS 4\n.nf\n"
      << escape(entry.fortran_call, true) << "\n.fi\n.RE\n";
}

// The names of the other entries that the text mentions as `name`.
std::set<std::string> mentioned(const Entry& entry, const std::set<std::string>& entries) {
  std::string text = entry.summary;
  for (const Argument& argument : entry.arguments) text += " " + argument.meaning;
  for (const std::string& line : entry.body) text += " " + line;
  text += " " + entry.default_text;
  std::set<std::string> names;
  // The whole code span must be a lower-case name, so `plot(x)` does not count as a mention. The
  // set then gives the names once and in alphabetical order.
  static const std::regex code(R"(`([a-z][a-z0-9_]*)`)");
  for (std::sregex_iterator it(text.begin(), text.end(), code), end; it != end; ++it)
    if (entries.count((*it)[1]) && (*it)[1] != entry.name) names.insert((*it)[1]);
  return names;
}

std::string routine_page(const Entry& entry, const Reference& reference, const std::set<std::string>& entries,
                         const std::string& version) {
  std::ostringstream out;
  out << header(entry.name, version) << ".SH NAME\n" << entry.name;
  if (reference.declarations.count(entry.name + "_")) out << ", " << entry.name << "_";
  out << " \\- " << first_sentence(entry.summary) << "\n";
  write_synopsis(out, entry, reference);
  out << ".SH DESCRIPTION\n";
  // The empty string ends the summary's paragraph, so the body begins a new one. The first body
  // line starting with "Example" fills example, and from then on all later lines go there too,
  // whatever they start with.
  std::vector<std::string> description{entry.summary, ""}, example;
  for (const std::string& line : entry.body)
    (example.empty() && line.rfind("Example", 0) != 0 ? description : example).push_back(line);
  write_blocks(out, description);
  if (!entry.arguments.empty()) {
    out << ".SH ARGUMENTS\n";
    for (const Argument& argument : entry.arguments)
      out << ".TP\n.I \"" << argument.names << "\"\n" << inline_roff(argument.meaning) << "\n";
  }
  out << ".SH LEVELS\n" << (entry.levels == "any" ? "Any level." : inline_roff(entry.levels) + ".")
      << "\n.SH DEFAULT\n" << inline_roff(entry.default_text) << "\n.SH WARNINGS\n";
  if (entry.warnings.empty()) out << "None.\n";
  for (size_t i = 0; i < entry.warnings.size(); ++i)
    out << entry.warnings[i] << (i + 1 < entry.warnings.size() ? ", " : ".\n");
  if (!entry.warnings.empty()) out << "The guide's table of warnings says what each means.\n";
  if (!example.empty()) {
    out << ".SH EXAMPLE\n";
    write_blocks(out, example);
  }
  // The comma is written before each further name, so it ends the line of the one before it, and
  // the last name has none.
  out << ".SH SEE ALSO\n.BR velmor (3)";
  for (const std::string& other : mentioned(entry, entries)) out << ",\n.BR " << other << " (3)";
  out << "\n";
  return out.str();
}

std::string overview_page(const Reference& reference, const std::string& version) {
  std::ostringstream out;
  out << header("velmor", version) << ".SH NAME\nvelmor \\- a scientific plotting library with a procedural C API\n"
      << ".SH SYNOPSIS\n.nf\n.B #include <velmor.h>\n.fi\n.PP\n"
      << "cc plot.c $(pkg-config \\-\\-cflags \\-\\-libs velmor)\n.SH DESCRIPTION\n";
  write_blocks(out, reference.overview);
  out << ".SH ROUTINES\nEach routine has a page of its own; its by-reference twin, the name with an underscore, "
         "is described on the same page.\n";
  for (const Subsystem& subsystem : reference.subsystems) {
    out << ".SS " << inline_roff(subsystem.title) << "\n";
    for (const Entry& entry : subsystem.entries)
      out << ".TP\n.BR " << entry.name << " (3)\n" << first_sentence(entry.summary) << ".\n";
  }
  out << ".SH SEE ALSO\nThe guide to the library's concepts and its table of warnings, guide.md, and the "
         "whole reference on one page, reference.md, are installed under share/doc/velmor/docs.\n";
  return out.str();
}

}  // namespace

std::map<std::string, std::string> manual_pages(const Reference& reference, const std::string& version) {
  // Must be complete before the first page is made, as a routine may mention one from a later
  // subsystem.
  std::set<std::string> entries;
  for (const Subsystem& subsystem : reference.subsystems)
    for (const Entry& entry : subsystem.entries) entries.insert(entry.name);
  std::map<std::string, std::string> pages;
  pages["velmor.3"] = overview_page(reference, version);
  for (const Subsystem& subsystem : reference.subsystems)
    for (const Entry& entry : subsystem.entries) {
      pages[entry.name + ".3"] = routine_page(entry, reference, entries, version);
      // The twin's page only sends man to the routine's own page. The path in .so is relative to
      // the manual root, so the pages have to be installed in a folder named man3.
      if (reference.declarations.count(entry.name + "_")) pages[entry.name + "_.3"] = ".so man3/" + entry.name + ".3\n";
    }
  return pages;
}

}  // namespace reference
