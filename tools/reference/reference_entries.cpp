/*
 * Parses one reference Markdown file into a Subsystem: a title, intro lines and a list of entries.
 * A single cursor, Reader::at, moves forward through the lines in memory, and the entry readers
 * share it, so each must leave it where the next expects to start. Within an entry the order is
 * fixed: heading, summary, synopsis, argument table, level line, body. The synopsis has to come
 * before the table because the table is checked against the parameter names taken from it. Faults
 * are appended to the caller's list and reading mostly carries on, so one run can report several.
 */
#include "reference_entries.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace reference {

namespace {

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Splits at commas and trims each item; empty items vanish, so "a, ,b" gives two.
std::vector<std::string> split_list(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');)
    if (!trim(item).empty()) items.push_back(trim(item));
  return items;
}

std::vector<std::string> read_lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // trim() strips only spaces and tabs, so a carriage return left here would keep an empty line
    // from counting as blank.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Walks the lines of one file and reports faults with their line numbers.
struct Reader {
  const std::vector<std::string>& lines;
  const std::string& path;
  std::vector<std::string>& errors;
  // Zero-based; equals lines.size() at the end of the file. Messages add one.
  size_t at = 0;

  bool done() const { return at >= lines.size(); }
  // Call only when done() is false, since the index is not checked.
  const std::string& current() const { return lines[at]; }
  bool blank() const { return !done() && trim(current()).empty(); }
  bool heading() const { return !done() && current().rfind("## ", 0) == 0; }
  void fail(const std::string& what) {
    errors.push_back(path + ":" + std::to_string(at + 1) + ": " + what);
  }
  void skip_blank() {
    while (blank()) ++at;
  }
  // The lines up to the next blank line or heading, joined by spaces.
  std::string paragraph() {
    std::string text;
    while (!done() && !blank() && !heading()) {
      text += (text.empty() ? "" : " ") + trim(current());
      ++at;
    }
    return text;
  }
  // The end of the file is not a blank line, so it fails here too. On failure the cursor stays
  // put.
  bool expect_blank(const std::string& after) {
    if (blank()) {
      skip_blank();
      return true;
    }
    fail("a blank line must follow " + after);
    return false;
  }
};

// Separators must be a comma and one space: "1, 2 (note)" passes, "1,2" does not.
bool valid_levels(const std::string& levels) {
  static const std::regex shape(R"((any|[0-3](, [0-3])*)( \([^()]+\))?)");
  return std::regex_match(levels, shape);
}

// "Level: 1, 2. Default: ... Warnings: 2, 13."
void read_level_line(Reader& r, Entry& entry) {
  const std::string text = r.paragraph();
  const auto default_at = text.find(". Default: ");
  const auto warnings_at = text.rfind(" Warnings: ");
  // The prefix test comes first, so back() is never called on an empty paragraph.
  if (text.rfind("Level: ", 0) != 0 || default_at == std::string::npos ||
      warnings_at == std::string::npos || warnings_at < default_at || text.back() != '.') {
    r.fail("expected \"Level: ... Default: ... Warnings: ....\" in the entry of " + entry.name);
    return;
  }
  // For "Level: 1, 2. Default: none. Warnings: 2, 13." default_at is 11 and warnings_at 27: the
  // levels are the 4 characters from 7, "1, 2", and the default is "none." with its period. The 12
  // below also drops the final period, leaving "2, 13".
  entry.levels = text.substr(7, default_at - 7);
  entry.default_text = trim(text.substr(default_at + 11, warnings_at - default_at - 11));
  const std::string warnings = text.substr(warnings_at + 11, text.size() - warnings_at - 12);
  if (!valid_levels(entry.levels)) r.fail("levels must be \"any\" or a list of 0 to 3, with a note in parentheses or none");
  if (entry.default_text.empty()) r.fail("the default of " + entry.name + " is empty");
  if (warnings == "none") return;
  for (const std::string& number : split_list(warnings)) {
    // The limit of three digits also keeps std::stoi from throwing.
    if (!std::regex_match(number, std::regex(R"(\d{1,3})"))) {
      r.fail("warnings must be \"none\" or numbers, not \"" + number + "\"");
      return;
    }
    entry.warnings.push_back(std::stoi(number));
  }
}

void read_arguments(Reader& r, Entry& entry) {
  const std::vector<std::string> wanted = parameter_names(entry.c_synopsis);
  // Without parameters no table is expected, and the cursor stays where it is for the level line.
  if (wanted.empty()) return;
  if (r.done() || trim(r.current()) != "| Argument | Meaning |" || r.at + 1 >= r.lines.size() ||
      trim(r.lines[r.at + 1]) != "|---|---|") {
    r.fail("the arguments of " + entry.name + " need a table \"| Argument | Meaning |\"");
    return;
  }
  r.at += 2;
  std::vector<std::string> seen;
  while (!r.done() && r.current().rfind("| ", 0) == 0) {
    const std::string row = trim(r.current());
    const auto middle = row.find(" | ");
    if (middle == std::string::npos || row.size() < 4 || row.substr(row.size() - 2) != " |") {
      r.fail("an argument row is \"| names | meaning |\"");
    } else {
      // In "| nx | count |" middle is 4, so the names are the 2 characters from 2 and the meaning
      // the 5 from 7. Later " | " separators stay in the meaning.
      Argument argument{trim(row.substr(2, middle - 2)),
                        trim(row.substr(middle + 3, row.size() - middle - 5))};
      for (const std::string& name : split_list(argument.names)) seen.push_back(name);
      entry.arguments.push_back(argument);
    }
    ++r.at;
  }
  // Comparing whole vectors catches missing, extra, repeated and misordered names; a row "xa, xe"
  // counts as two.
  if (seen != wanted) r.fail("the argument table of " + entry.name + " must name the synopsis's arguments in order");
  r.expect_blank("the argument table");
}

void read_synopsis(Reader& r, Entry& entry) {
  for (std::string* line : {&entry.c_synopsis, &entry.fortran_call}) {
    if (r.done() || r.current().rfind("    ", 0) != 0 || trim(r.current()).empty()) {
      r.fail("the entry of " + entry.name + " needs its C synopsis and Fortran call, indented by four");
      return;
    }
    *line = trim(r.current());
    ++r.at;
  }
  // The class before the name excludes parentheses, so the captured word is the one right before
  // the first "(".
  static const std::regex c_shape(R"([a-z][\w\s\*]*\b(\w+)\s*\(.*\);)");
  std::smatch c_match;
  if (!std::regex_match(entry.c_synopsis, c_match, c_shape) || c_match[1] != entry.name)
    r.fail("the C synopsis must declare " + entry.name);
  static const std::regex call_shape(R"((call |\w+ = )(\w+)\(.*\))");
  std::smatch call_match;
  if (!std::regex_match(entry.fortran_call, call_match, call_shape) || call_match[2] != entry.name)
    r.fail("the Fortran line must be \"call " + entry.name + "(...)\" or \"v = " + entry.name + "(...)\"");
  else if (call_arguments(entry.fortran_call).size() != parameter_names(entry.c_synopsis).size())
    r.fail("the Fortran call of " + entry.name + " must have as many arguments as the C synopsis");
  r.expect_blank("the synopsis");
}

// The cursor must be on a heading. At least that line is consumed, so the loop in read_subsystem
// always ends.
Entry read_entry(Reader& r) {
  Entry entry;
  entry.name = trim(r.current().substr(3));
  entry.file = r.path;
  entry.line = static_cast<int>(r.at + 1);
  if (!std::regex_match(entry.name, std::regex(R"([a-z][a-z0-9_]*)")))
    r.fail("an entry's heading is \"## name\"");
  ++r.at;
  entry.summary = r.paragraph();
  if (entry.summary.empty()) r.fail("the summary of " + entry.name + " must follow its heading");
  r.expect_blank("the summary");
  read_synopsis(r, entry);
  read_arguments(r, entry);
  read_level_line(r, entry);
  while (!r.done() && !r.heading()) {
    if (r.current().rfind("#", 0) == 0) r.fail("only \"## name\" headings may stand in an entry");
    // Kept untrimmed, because indentation marks example code.
    entry.body.push_back(r.current());
    ++r.at;
  }
  while (!entry.body.empty() && trim(entry.body.back()).empty()) entry.body.pop_back();
  while (!entry.body.empty() && trim(entry.body.front()).empty()) entry.body.erase(entry.body.begin());
  return entry;
}

}  // namespace

// Takes the last word of each parameter: "const char* copt" gives "copt", and a lone "void" gives
// nothing.
std::vector<std::string> parameter_names(const std::string& declaration) {
  const auto open = declaration.find('(');
  const auto close = declaration.rfind(')');
  std::vector<std::string> names;
  if (open == std::string::npos || close == std::string::npos || close < open) return names;
  static const std::regex last_word(R"((\w+)\s*$)");
  for (const std::string& parameter : split_list(declaration.substr(open + 1, close - open - 1))) {
    std::smatch match;
    if (parameter != "void" && std::regex_search(parameter, match, last_word)) names.push_back(match[1]);
  }
  return names;
}

std::vector<std::string> call_arguments(const std::string& call) {
  const auto open = call.find('(');
  const auto close = call.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  return split_list(call.substr(open + 1, close - open - 1));
}

Subsystem read_subsystem(const std::string& path, const std::string& folder,
                         std::vector<std::string>& errors) {
  const std::vector<std::string> lines = read_lines(path);
  // The Reader holds references, so lines, path and errors must outlive it.
  Reader r{lines, path, errors};
  Subsystem subsystem;
  subsystem.folder = folder;
  if (r.done() || r.current().rfind("# ", 0) != 0) {
    r.fail("the file starts with \"# Title of the subsystem\"");
    return subsystem;
  }
  subsystem.title = trim(r.current().substr(2));
  ++r.at;
  while (!r.done() && !r.heading()) subsystem.intro.push_back(lines[r.at++]);
  // Only blank lines at the two ends go; those between paragraphs stay.
  while (!subsystem.intro.empty() && trim(subsystem.intro.front()).empty())
    subsystem.intro.erase(subsystem.intro.begin());
  while (!subsystem.intro.empty() && trim(subsystem.intro.back()).empty()) subsystem.intro.pop_back();
  while (!r.done()) subsystem.entries.push_back(read_entry(r));
  return subsystem;
}

}  // namespace reference
