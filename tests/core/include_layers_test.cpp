// Which way the includes of the source tree run: the core holds what every
// subsystem uses and includes of the others only their state records; the
// run routines and the entry points sit above everything else; the
// window-system layer and the shared conversion know nothing of the library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

bool starts_with(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

bool ends_with(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool is_upper_folder(const std::string& include) {
  return starts_with(include, "lib/run/") || starts_with(include, "lib/binding/");
}

struct LayerRule {
  const char* folder;
  // True when a file of the folder may include the quoted header.
  std::function<bool(const std::string&)> allowed;
};

const LayerRule kRules[] = {
    {"lib/core",
     [](const std::string& inc) {
       return !starts_with(inc, "lib/") || starts_with(inc, "lib/core/") || ends_with(inc, "_state.h");
     }},
    {"lib/draw", [](const std::string& inc) { return !is_upper_folder(inc); }},
    {"lib/text", [](const std::string& inc) { return !is_upper_folder(inc); }},
    {"lib/axes", [](const std::string& inc) { return !is_upper_folder(inc); }},
    {"lib/legend", [](const std::string& inc) { return !is_upper_folder(inc); }},
    {"lib/window", [](const std::string& inc) { return !is_upper_folder(inc); }},
    {"lib/file", [](const std::string& inc) { return !is_upper_folder(inc); }},
    {"lib/run", [](const std::string& inc) { return !starts_with(inc, "lib/binding/"); }},
    {"platform", [](const std::string& inc) { return !starts_with(inc, "lib/"); }},
    {"common",
     [](const std::string& inc) { return !starts_with(inc, "lib/") && !starts_with(inc, "platform/"); }},
};

TEST(IncludeLayers, EveryFolderIncludesOnlyWhatLiesBelowIt) {
  const fs::path root = VELMOR_TEST_SOURCE_DIR;
  const std::regex quoted_include(R"(^\s*#\s*include\s*"([^"]+)\")");
  for (const LayerRule& rule : kRules) {
    const fs::path folder = root / rule.folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        std::smatch m;
        if (std::regex_search(line, m, quoted_include)) {
          EXPECT_TRUE(rule.allowed(m[1].str()))
              << fs::relative(e.path(), root).string() << ":" << number << " includes " << m[1];
        }
      }
    }
  }
}

}  // namespace
