// The Fortran module declares every by-reference routine of velmor.h, and
// gfortran calls each one exactly as the header declares it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/public_header.h"

namespace {

// The routines the module's interfaces declare, in lower case.
std::set<std::string> module_routines() {
  const std::string module = read_source_file("fortran/velmor.f90");
  static const std::regex start(
      R"(^\s*(?:subroutine|(?:integer|real|double\s+precision)\s+function)\s+(\w+)\s*\()",
      std::regex::icase | std::regex::multiline);
  std::set<std::string> names;
  for (std::sregex_iterator it(module.begin(), module.end(), start), end; it != end; ++it) {
    std::string name = (*it)[1];
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    names.insert(name);
  }
  return names;
}

std::string joined(const std::vector<std::string>& types) {
  std::string text;
  for (const std::string& t : types) text += (text.empty() ? "" : ", ") + t;
  return "(" + text + ")";
}

}  // namespace

TEST(FortranModule, DeclaresEveryByReferenceRoutine) {
  const std::set<std::string> declared = module_routines();
  ASSERT_TRUE(declared.count("graf") && declared.count("legend")) << "interfaces not recognised";
  std::string missing, unknown;
  std::set<std::string> twins;
  for (const std::string& name : public_routines())
    if (name.back() == '_') twins.insert(name.substr(0, name.size() - 1));
  for (const std::string& name : twins)
    if (declared.count(name) == 0) missing += " " + name;
  for (const std::string& name : declared)
    if (twins.count(name) == 0) unknown += " " + name;
  EXPECT_TRUE(missing.empty())
      << "fortran/velmor.f90 has no interface of:" << missing
      << "\nAdd one per routine to its interface block, in its subsystem's section: "
         "\"subroutine name(args)\" (or \"integer function name(args)\"), each argument "
         "declared integer, double precision or character(len=*), intent(in) where velmor.h "
         "declares it const, intent(inout) else, arrays with (*).";
  EXPECT_TRUE(unknown.empty()) << "fortran/velmor.f90 declares routines velmor.h has no "
                                  "by-reference twin of:"
                               << unknown;
}

// gfortran's own C prototypes of the interfaces (written by the build) must
// be the header's declarations: the same result, every argument as the same
// pointer, and the hidden lengths as size_t after them.
TEST(FortranModule, GfortranCallsEachRoutineAsTheHeaderDeclaresIt) {
  const std::string path = std::string(VELMOR_TEST_BIN_DIR) + "/../fortran/velmor_prototypes.h";
  std::ifstream in(path);
  if (!in) GTEST_SKIP() << "built without a Fortran compiler (no " << path << ")";
  std::stringstream text;
  text << in.rdbuf();
  const auto from_fortran = declarations_in(text.str());
  const auto from_header = declarations_in(read_source_file("include/velmor.h"));
  ASSERT_TRUE(from_fortran.count("graf_") && from_header.count("graf_"))
      << "declarations not recognised";
  std::string wrong;
  for (const auto& [name, fortran] : from_fortran) {
    const auto header = from_header.find(name);
    if (header == from_header.end()) continue;  // the names are the test above
    if (header->second.result != fortran.result ||
        header->second.parameters != fortran.parameters)
      wrong += "\n  " + name + ": velmor.h " + header->second.result + " " +
               joined(header->second.parameters) + ", the module " + fortran.result + " " +
               joined(fortran.parameters);
  }
  EXPECT_TRUE(wrong.empty()) << "interfaces of fortran/velmor.f90 that differ from velmor.h:"
                             << wrong;
}
