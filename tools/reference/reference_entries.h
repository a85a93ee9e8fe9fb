// The reference entries of the public routines, as read from the files
// lib/<folder>/reference.md. The shape of a file (the reader refuses others):
//
//   # Title of the subsystem
//   Optional paragraphs about the subsystem.
//
//   ## name
//   The summary: one paragraph, starting on the line after the heading.
//
//       void name(int nx, const char* copt);        <- C synopsis, as in velmor.h
//       call name(nx, copt)                         <- Fortran call (or "n = name(x)")
//
//   | Argument | Meaning |                          <- only when there are arguments:
//   |---|---|                                         every argument of the synopsis,
//   | nx | ... (unit; range) |                        in order, one or more a row
//   | copt | ... |                                    ("xa, xe")
//
//   Level: 1, 2, 3. Default: ... Warnings: 2, 13.   <- one paragraph; Level is
//                                                      "any" or levels 0 to 3 and
//                                                      perhaps a note in (...),
//                                                      Warnings "none" or numbers
//   Free paragraphs, lists, tables and indented code (an example) up to the
//   next "## " heading.
#pragma once

#include <string>
#include <vector>

namespace reference {

struct Argument {
  std::string names;  // "nx" or "xa, xe"
  std::string meaning;
};

struct Entry {
  std::string name;
  std::string file;
  int line = 0;
  std::string summary;
  std::string c_synopsis;
  std::string fortran_call;
  std::vector<Argument> arguments;
  std::string levels;
  std::string default_text;
  std::vector<int> warnings;
  std::vector<std::string> body;  // the free part, line by line
};

struct Subsystem {
  std::string folder;  // "axes" for lib/axes/reference.md
  std::string title;
  std::vector<std::string> intro;
  std::vector<Entry> entries;
};

// Reads one file; every fault of shape is appended to errors as
// "FILE:LINE: what is wrong".
Subsystem read_subsystem(const std::string& path, const std::string& folder,
                         std::vector<std::string>& errors);

// The parameter names of a C declaration "void f(int a, const char* b);".
std::vector<std::string> parameter_names(const std::string& declaration);

// The arguments of a Fortran call "call f(a, b)" or "n = f(a)".
std::vector<std::string> call_arguments(const std::string& call);

}  // namespace reference
