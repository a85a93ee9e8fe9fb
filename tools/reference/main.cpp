// Makes the library's reference from the entries kept beside the code, one
// file lib/<folder>/reference.md a subsystem (reference_entries.h gives the
// shape of an entry):
//
//   velmor_reference SOURCE_DIR [--page FILE] [--man DIR] [--version V] [--check FILE]
//
// --page writes the one-page reference (docs/reference.md in the sources),
// --man the section-3 manual pages, --check fails when FILE differs from the
// page the entries make. Faults of shape in the entries always fail.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>

#include "reference_entries.h"
#include "reference_outputs.h"

namespace fs = std::filesystem;

namespace {

// The subsystems in the order a reader meets them; folders not named here
// (new plot kinds) follow in alphabetical order.
const std::vector<std::string> kOrder = {"run", "core", "window", "file", "draw", "text", "axes", "legend"};

// A file that cannot be opened gives an empty string rather than an error. Binary mode keeps the
// bytes as they are, so comparing them with a made page is exact.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Lines come without their newline, but a carriage return before it would stay, as the text is
// read in binary.
std::vector<std::string> read_lines(const fs::path& path) {
  std::vector<std::string> lines;
  std::stringstream in(read_file(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> subsystem_folders(const fs::path& lib) {
  std::vector<std::string> folders;
  for (const auto& item : fs::directory_iterator(lib))
    if (fs::exists(item.path() / "reference.md")) folders.push_back(item.path().filename().string());
  // A folder missing from kOrder ranks at its end, 8, behind legend at 7. Such folders tie with
  // one another, and the comparison then falls back to the name.
  auto rank = [](const std::string& folder) {
    return std::find(kOrder.begin(), kOrder.end(), folder) - kOrder.begin();
  };
  std::sort(folders.begin(), folders.end(), [&](const std::string& a, const std::string& b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
  });
  return folders;
}

// Maps a routine's name to its declaration, without VELMOR_API and the semicolon and with runs of
// white space made one blank: "VELMOR_API void  plot_(int* n);" gives the key plot_ and the value
// "void plot_(int* n)". Only a semicolon ends a match, so a declaration may span lines. Names must
// begin with a lower-case letter to be found.
std::map<std::string, std::string> header_declarations(const fs::path& header) {
  const std::string text = read_file(header);
  static const std::regex declaration(R"(VELMOR_API\s+([^;]*?\b([a-z]\w*)\s*\([^;]*\)))");
  std::map<std::string, std::string> declarations;
  for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
    declarations[(*it)[2]] = std::regex_replace(std::string((*it)[1]), std::regex(R"(\s+)"), " ");
  return declarations;
}

bool write_if_changed(const fs::path& path, const std::string& contents) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // An unchanged file is not opened for writing, so its modification time stays and a build that
  // goes by times sees no change.
  if (fs::exists(path) && read_file(path) == contents) return true;
  std::ofstream out(path, std::ios::binary);
  out << contents;
  return static_cast<bool>(out);
}

// Also removes the .3 files in dir that are not in the map, so the page of a deleted entry does
// not linger. Foreign .3 files would go as well: dir must be kept for these pages alone.
bool write_manual_pages(const fs::path& dir, const std::map<std::string, std::string>& pages) {
  fs::create_directories(dir);
  for (const auto& item : fs::directory_iterator(dir))
    if (item.path().extension() == ".3" && !pages.count(item.path().filename().string())) fs::remove(item.path());
  bool written = true;
  // The call stands left of && so that the remaining pages are still written after one has failed.
  for (const auto& [file, contents] : pages) written = write_if_changed(dir / file, contents) && written;
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: velmor_reference SOURCE_DIR [--page FILE] [--man DIR] [--version V] [--check FILE]\n";
    return 2;
  }
  const fs::path source = argv[1];
  std::map<std::string, std::string> options;
  // Arguments are taken in pairs of flag and value. A last flag without a value is left out, and a
  // repeated flag keeps its last value.
  for (int i = 2; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];

  reference::Reference reference;
  reference.overview = read_lines(source / "tools/reference/overview.md");
  reference.declarations = header_declarations(source / "include/velmor.h");
  std::vector<std::string> errors;
  // Shared by all the folders, since their entries meet on one page and in one set of manual page
  // files, where a name can stand only once.
  std::set<std::string> seen;
  for (const std::string& folder : subsystem_folders(source / "lib")) {
    const fs::path file = source / "lib" / folder / "reference.md";
    reference.subsystems.push_back(reference::read_subsystem(file.string(), folder, errors));
    for (const reference::Entry& entry : reference.subsystems.back().entries)
      if (!seen.insert(entry.name).second)
        errors.push_back(entry.file + ":" + std::to_string(entry.line) + ": a second entry of " + entry.name);
    if (seen.count(reference::anchor(reference.subsystems.back().title)))
      errors.push_back(file.string() + ":1: the title's anchor is that of a routine");
  }
  // Faults are gathered from all the folders first, so one run reports them together, and no
  // output is written while there are any.
  for (const std::string& error : errors) std::cerr << error << "\n";
  if (!errors.empty()) return 1;

  const std::string page = reference::markdown_page(reference);
  // Stands before the writing, so a difference ends the run with the files on disk untouched. A
  // missing FILE reads as empty and so differs from the page, which is never empty.
  if (options.count("--check") && read_file(options["--check"]) != page) {
    std::cerr << options["--check"] << " is not the page that lib/*/reference.md make; write it anew with\n"
              << "  cmake --build BUILD --target update_reference\n";
    return 1;
  }
  if (options.count("--page") && !write_if_changed(options["--page"], page)) {
    std::cerr << "cannot write " << options["--page"] << "\n";
    return 1;
  }
  const std::string version = options.count("--version") ? options["--version"] : "";
  if (options.count("--man") && !write_manual_pages(options["--man"], reference::manual_pages(reference, version))) {
    std::cerr << "cannot write the manual pages into " << options["--man"] << "\n";
    return 1;
  }
  return 0;
}
