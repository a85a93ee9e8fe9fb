// Every routine of the public header has its reference entry, beside the
// code that defines it, with the header's own declaration as its synopsis.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "support/public_header.h"

namespace {

// Where an entry was found, and its synopsis with whitespace already collapsed for the comparison
// with the header.
struct EntrySource {
  std::string folder;  // lib/<folder>/reference.md
  std::string synopsis;
};

// Turns each run of whitespace, line breaks included, into one blank. A declaration wrapped over
// two lines in the header then equals its one-line synopsis.
std::string one_line(const std::string& text) {
  return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// "## name" headings and the indented C synopsis that follows each.
std::map<std::string, EntrySource> reference_entries() {
  namespace fs = std::filesystem;
  std::map<std::string, EntrySource> entries;
  // The lazy skip after the heading stops at the first line that is indented by four blanks and
  // ends in a semicolon. Each heading therefore needs a synopsis of its own, written on a single
  // line.
  static const std::regex entry(R"((?:^|\n)## ([a-z]\w*)\n[\s\S]*?\n    (\S[^\n]*;)\n)");
  for (const auto& dir : fs::directory_iterator(fs::path(VELMOR_TEST_SOURCE_DIR) / "lib")) {
    const std::string folder = dir.path().filename().string();
    const std::string text = read_source_file("lib/" + folder + "/reference.md");
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it)
      entries[(*it)[1]] = {folder, one_line((*it)[2])};
  }
  return entries;
}

// The plain routine a by-reference twin belongs to, else the name itself.
std::string routine_of(const std::string& name, const std::set<std::string>& names) {
  // With both names declared, velini_ leads to velini, so the pair shares one entry. A name ending
  // in an underscore without a plain partner is returned unchanged and needs its own entry.
  if (name.back() == '_' && names.count(name.substr(0, name.size() - 1))) return name.substr(0, name.size() - 1);
  return name;
}

// The folders of lib/ whose sources define the routine.
std::set<std::string> defining_folders(const std::string& routine) {
  namespace fs = std::filesystem;
  // The opening brace after the parameter list tells a definition from a declaration, which ends
  // in a semicolon. The return type has to start the line and be one of the four listed; a routine
  // returning another type yields no folder, and the placement test then passes over it, so a new
  // return type belongs in this list.
  const std::regex definition("(^|\\n)(void|int|float|double)\\s+" + routine + "\\s*\\([^;{]*\\)\\s*\\{");
  std::set<std::string> folders;
  for (const auto& file : fs::recursive_directory_iterator(fs::path(VELMOR_TEST_SOURCE_DIR) / "lib")) {
    if (file.path().extension() != ".cpp") continue;
    const std::string relative = fs::relative(file.path(), VELMOR_TEST_SOURCE_DIR).string();
    // The folder is the direct parent of the source file, so lib/text/x.cpp counts as "text", the
    // same form as EntrySource::folder.
    if (std::regex_search(read_source_file(relative), definition))
      folders.insert(file.path().parent_path().filename().string());
  }
  return folders;
}

}  // namespace

// Checks both directions: from the header's names to the entries, with twins mapped to their plain
// routine, and from the entries back to the header.
TEST(ReferenceEntries, EveryRoutineOfTheHeaderHasOneAndNoEntryIsStray) {
  const std::set<std::string> names = public_routines();
  const std::map<std::string, EntrySource> entries = reference_entries();
  ASSERT_TRUE(names.count("velini") && entries.count("velini")) << "sources not recognised";
  for (const std::string& name : names)
    EXPECT_EQ(entries.count(routine_of(name, names)), 1u)
        << name << " needs an entry \"## " << routine_of(name, names) << "\" in a lib/*/reference.md";
  for (const auto& [name, source] : entries)
    EXPECT_EQ(names.count(name), 1u) << "lib/" << source.folder << "/reference.md has an entry of " << name
                                     << ", which include/velmor.h does not declare";
}

TEST(ReferenceEntries, EachSynopsisIsTheDeclarationOfTheHeader) {
  const std::string header = read_source_file("include/velmor.h");
  // Group 1 runs from the return type to the semicolon and is what the synopsis must equal; group
  // 2 is the routine name used as key.
  static const std::regex declaration(R"(VELMOR_API\s+([^;]*?\b([a-z]\w*)\s*\([^;]*\);))");
  std::map<std::string, std::string> declared;
  for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it)
    declared[(*it)[2]] = one_line((*it)[1]);
  for (const auto& [name, source] : reference_entries()) {
    if (declared.count(name) == 0) continue;  // a stray entry, reported above
    EXPECT_EQ(source.synopsis, declared[name]) << "the synopsis of " << name << " in lib/" << source.folder
                                               << "/reference.md is not its declaration in include/velmor.h";
  }
}

TEST(ReferenceEntries, EachEntryLiesBesideTheCodeOfItsRoutine) {
  for (const auto& [name, source] : reference_entries()) {
    const std::set<std::string> folders = defining_folders(name);
    if (folders.empty()) continue;  // declared but not defined: the linker says so
    // The folders form a set, so a routine defined in several folders passes when its entry lies
    // in one of them.
    EXPECT_EQ(folders.count(source.folder), 1u)
        << "the entry of " << name << " is in lib/" << source.folder << "/reference.md, but lib/"
        << *folders.begin() << "/ defines " << name << ": move the entry to lib/" << *folders.begin()
        << "/reference.md";
  }
}
