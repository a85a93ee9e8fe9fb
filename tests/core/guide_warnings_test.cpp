// The guide's table of warnings has a row for every number the library can
// give and for every number a reference entry names, no row of a number
// nobody gives, and the texts of its rows are the ones the library prints.
// The numbers are read from the calls in lib/: a number written at the call,
// a named constant of the file, or a parameter of a routine that passes its
// caller's number on, followed to the callers of that routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "lib/core/errmes.h"
#include "support/public_header.h"

namespace {

namespace fs = std::filesystem;

struct SourceFile {
  std::string path;  // relative to the source tree
  std::string text;  // line comments blanked, so that no example in a comment counts
};

std::vector<SourceFile> library_sources() {
  std::vector<SourceFile> files;
  static const std::regex line_comment(R"(//[^\n]*)");
  for (const auto& file : fs::recursive_directory_iterator(fs::path(VELMOR_TEST_SOURCE_DIR) / "lib")) {
    const std::string ext = file.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string relative = fs::relative(file.path(), VELMOR_TEST_SOURCE_DIR).string();
    files.push_back({relative, std::regex_replace(read_source_file(relative), line_comment, "")});
  }
  return files;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

int line_at(const std::string& text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

// The arguments of the call whose opening parenthesis is at open, split at
// the commas outside nested parentheses.
std::vector<std::string> call_arguments(const std::string& text, std::size_t open) {
  std::vector<std::string> arguments(1);
  int depth = 0;
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    if (c == ')' && depth-- == 0) break;
    if (c == ',' && depth == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += c;
    }
  }
  for (std::string& a : arguments) a = trimmed(a);
  return arguments;
}

struct WarningCall {
  std::string where;  // "lib/...cpp:LINE"
  std::string file_text;
  std::size_t offset;
  std::string argument;
};

class WarningNumbers {
 public:
  explicit WarningNumbers(std::vector<SourceFile> files) : files_(std::move(files)) {
    static const std::regex call(R"(\b(warnin|warni1|warnc1|qqerror)\s*\()");
    for (const SourceFile& f : files_) {
      for (std::sregex_iterator it(f.text.begin(), f.text.end(), call), end; it != end; ++it) {
        const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
        const std::vector<std::string> args = call_arguments(f.text, open);
        // Declarations and definitions name the parameter's type.
        if (args.size() < 2 || !std::regex_match(args[0], std::regex(R"(\w+)"))) continue;
        resolve({f.path + ":" + std::to_string(line_at(f.text, open)), f.text, open, args[1]}, 0);
      }
    }
  }
  const std::map<int, std::string>& given() const { return given_; }
  const std::vector<std::string>& unresolved() const { return unresolved_; }

 private:
  void resolve(const WarningCall& c, int depth) {
    static const std::regex literal(R"(\d+)");
    if (std::regex_match(c.argument, literal)) {
      given_.emplace(std::stoi(c.argument), c.where);
      return;
    }
    if (std::optional<int> value = named_constant(c.file_text, c.argument)) {
      given_.emplace(*value, c.where);
      return;
    }
    if (depth < 4 && std::regex_match(c.argument, std::regex(R"(\w+)")) && follow_callers(c, depth)) return;
    unresolved_.push_back(c.where + ": " + c.argument);
  }

  static std::optional<int> named_constant(const std::string& text, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(R"(\bconstexpr\s+int\s+)" + name + R"(\s*=\s*(\d+)\s*;)")))
      return std::nullopt;
    return std::stoi(m[1]);
  }

  // The routine defined last before the call whose parameter "int name"
  // the call passes on: every call of that routine gives its argument there.
  bool follow_callers(const WarningCall& c, int depth) {
    static const std::regex definition(R"(\b(\w+)\s*\(([^()]*)\)\s*\{)");
    std::string routine;
    std::size_t position = 0;
    const auto before = c.file_text.begin() + static_cast<long>(c.offset);
    for (std::sregex_iterator it(c.file_text.begin(), before, definition), end; it != end; ++it) {
      const std::vector<std::string> params =
          call_arguments(c.file_text, static_cast<std::size_t>(it->position(2) - 1));
      for (std::size_t i = 0; i < params.size(); ++i) {
        if (std::regex_match(params[i], std::regex(R"(int\s+)" + c.argument))) {
          routine = (*it)[1];
          position = i;
        }
      }
    }
    if (routine.empty()) return false;
    const std::regex call(R"(\b)" + routine + R"(\s*\()");
    bool found = false;
    for (const SourceFile& f : files_) {
      for (std::sregex_iterator it(f.text.begin(), f.text.end(), call), end; it != end; ++it) {
        const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
        const std::vector<std::string> args = call_arguments(f.text, open);
        if (args.size() <= position || std::regex_match(args[position], std::regex(R"(int\s+\w+)"))) continue;
        found = true;
        resolve({f.path + ":" + std::to_string(line_at(f.text, open)), f.text, open, args[position]}, depth + 1);
      }
    }
    return found;
  }

  std::vector<SourceFile> files_;
  std::map<int, std::string> given_;  // number -> one place that gives it
  std::vector<std::string> unresolved_;
};

// Number -> text of the rows of the guide's table of warnings.
std::map<int, std::string> guide_rows() {
  const std::string guide = read_source_file("docs/guide.md");
  const auto section = guide.find("\n## Warnings\n");
  std::map<int, std::string> rows;
  if (section == std::string::npos) return rows;
  const auto next = guide.find("\n## ", section + 1);
  const std::string table = guide.substr(section, next == std::string::npos ? std::string::npos : next - section);
  static const std::regex row(R"(\n\| (\d+) \| ([^|\n]*) \|)");
  for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it)
    rows[std::stoi((*it)[1])] = trimmed((*it)[2]);
  return rows;
}

// Number -> reference file of the numbers the entries' "Warnings:" name.
std::map<int, std::string> reference_numbers() {
  std::map<int, std::string> numbers;
  static const std::regex list(R"(\bWarnings: ([0-9, ]+)\.)");
  for (const auto& dir : fs::directory_iterator(fs::path(VELMOR_TEST_SOURCE_DIR) / "lib")) {
    const std::string path = "lib/" + dir.path().filename().string() + "/reference.md";
    const std::string text = read_source_file(path);
    for (std::sregex_iterator it(text.begin(), text.end(), list), end; it != end; ++it) {
      const std::string items = (*it)[1];
      static const std::regex number(R"(\d+)");
      for (std::sregex_iterator n(items.begin(), items.end(), number), none; n != none; ++n)
        numbers.emplace(std::stoi(n->str()), path);
    }
  }
  return numbers;
}

}  // namespace

TEST(GuideWarnings, EveryNumberGivenOrNamedHasARowAndEveryRowIsGiven) {
  const WarningNumbers numbers(library_sources());
  const std::map<int, std::string> rows = guide_rows();
  const std::map<int, std::string> named = reference_numbers();
  ASSERT_TRUE(numbers.given().count(3) && rows.count(3) && named.count(3)) << "sources not recognised";
  for (const std::string& call : numbers.unresolved())
    ADD_FAILURE() << call << ": the warning's number is no literal, no constexpr int of the file and no "
                     "parameter passed on by a routine's callers";
  for (const auto& [number, where] : numbers.given())
    EXPECT_EQ(rows.count(number), 1u) << where << " gives warning " << number
                                      << ", which has no row in the table of docs/guide.md";
  for (const auto& [number, where] : named)
    EXPECT_EQ(rows.count(number), 1u) << where << " names warning " << number
                                      << ", which has no row in the table of docs/guide.md";
  for (const auto& [number, text] : rows)
    EXPECT_EQ(numbers.given().count(number), 1u)
        << "docs/guide.md has a row of warning " << number << ", which nothing in lib/ gives";
}

TEST(GuideWarnings, RowsOfTheLibrarysOwnTextsQuoteThem) {
  for (const auto& [number, text] : guide_rows()) {
    const std::string own = errmes(nullptr, number);
    if (own == " ") continue;  // a text the giving routine sets itself
    EXPECT_EQ(text, own) << "the row of warning " << number << " in docs/guide.md";
  }
}
